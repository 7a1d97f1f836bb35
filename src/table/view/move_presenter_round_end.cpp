// The end of a round: every hand face up, and what it won or cost each seat.
#include "services/audio/sound_manager.h"
#include "table/view/move_presenter.h"

namespace tarnwick {

Routine MovePresenter::Show(EndRoundMove end) const {
  table_.HideTurnButtons();
  // Comes before ShowLosses, because it clears each panel's markers and would wipe the losses just
  // shown.
  ShowHands(end);
  if (table_.Variant() == GameVariant::Banking) PayOutPot(end);
  ShowLosses(end);
  table_.ShowMessage(end.endType == EndRoundType::OutOfCards ? "Out of cards. Turn ends in draw."
                                                             : "Tap to continue...");
  // Nothing here waits; co_return is what makes the function a coroutine and so lets it return a
  // Routine.
  co_return;
}

void MovePresenter::ShowHands(const EndRoundMove& end) const {
  for (const PlayerInfo& player : table_.board->Players()) {
    const Seat& seat = table_.seats.at(player.id);
    // A Switch deal can end the round before the dealer has chosen.
    if (seat.rightDealHand && seat.rightDealHand->Count() > 0) {
      ResolveDealHands(player.id, HandSelectSource::Right);
    }
    seat.hand->RevealCards();

    ScoreView& panel = *seat.panel;
    panel.UpdateScore(player.score);
    panel.SetTokenCount(player.tokenCount, true);
    panel.ClearMessage();
    if (table_.Variant() == GameVariant::NoElimination) {
      panel.UpdateGameScore(player.gameScore);
    } else {
      panel.HideGameScore();
    }
    if (player.id < std::ssize(end.playerPoints))
      panel.SetPointsGained(end.playerPoints[player.id]);
  }
}

void MovePresenter::PayOutPot(const EndRoundMove& end) const {
  TokenFanController& pot = *table_.tokenFan;
  for (int seat = 0; seat < std::ssize(end.playerPoints); ++seat) {
    // Only a Mornel takes tokens from the seats here, one from each but the knocker.
    if (end.endType != EndRoundType::Mornel || seat == end.knockPlayerId) continue;
    if (TokenController* token = table_.seats.at(seat).panel->GetLastToken()) pot.Add(*token);
  }
  for (int seat = 0; seat < std::ssize(end.playerPoints); ++seat) {
    // The pot is topped up to what the seat wins, so that it cannot run dry in the loop: with 3
    // tokens in the pot and 4 won, one is added and four move. With 5 in the pot and 3 won the
    // difference is -2, so AddNewTokens has to take negative counts.
    const int winnings = end.playerPoints[seat];
    // A seat that anted its last token still pays for a Mornel, with one that nobody has seen.
    pot.AddNewTokens(winnings - pot.Count());
    ScoreView& panel = *table_.seats.at(seat).panel;
    for (int i = 0; i < winnings; ++i) panel.AddToken(*pot.RemoveLastToken());
    panel.RearrangeTokens(true);
  }
  // Shows the board's pot, not the number of tokens left in the fan.
  table_.UpdatePotLabel();
}

void MovePresenter::ShowLosses(const EndRoundMove& end) const {
  if (end.endType == EndRoundType::Knock) {
    SoundManager::PlaySound(Sounds::PieceMove);
    for (const int seat : end.lostPlayers)
      table_.seats.at(seat).panel->SetTokenLost(end.tokenCount);
  } else if (end.endType == EndRoundType::Mornel) {
    SoundManager::PlaySound(Sounds::Mornel);
    table_.seats.at(end.knockPlayerId).panel->SetMornelMessage();
    for (const PlayerInfo& player : table_.board->Players()) {
      // In Banking the seats that PayOutPot charged are marked, which is everyone but the knocker.
      // The other variants go by the player's own record of lost tokens.
      const bool paid = table_.Variant() == GameVariant::Banking ? player.id != end.knockPlayerId
                                                                 : player.lostTokenCount > 0;
      if (paid) table_.seats.at(player.id).panel->SetTokenLost(end.tokenCount);
    }
  }
}

}  // namespace tarnwick
