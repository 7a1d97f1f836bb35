// Clearing the table, and laying it out anew as a board has it.
#include <optional>
#include <utility>

#include "table/view/game_view.h"

namespace tarnwick {
namespace {

constexpr float kNoScore = -1;

// Without a `side`, each card lies as the board says.
void Lay(const Table& table, CardFanController& fan, const CardCollection& cards,
         std::optional<CardState> side = {}) {
  // Cards enter at the fan's own position. One rearrangement after the loop is enough, and it must
  // come last because spacing depends on the number of cards.
  for (const CardPtr& card : cards) {
    table.AddCard(fan, card, fan.GetNode().Position(), side.value_or(card->currentState));
  }
  fan.RearrangeCards(false);
}

}  // namespace

void GameView::LoadGame(std::shared_ptr<GameBoard> board) {
  // A presentation still running would go on using card views that the cleanup below clears.
  StopAllRoutines();
  // The stopped routine never reaches its own reset, so PresentedMove would go on naming a move
  // that is over.
  presentedMove_.reset();
  CleanupGameState();
  table_.board = std::move(board);
  LoadGameState();
}

void GameView::CleanupGameState() {
  CloseTurn();
  // Otherwise a late tap would still finish a round that has been cleared away.
  showingRoundEnd_ = false;
  for (CardFanController* fan : table_.Fans()) fan->Clear();
  for (const Seat& seat : table_.seats) seat.panel->UpdateScore(kNoScore);
  table_.knockButton->ResetKnockState();
  table_.HideTurnButtons();
  table_.mornelWarning->SetActive(false);
}

void GameView::LoadGameState() {
  const GameBoard& board = *table_.board;
  table_.roundPanel->SetActive(board.Variant() == GameVariant::NoElimination);
  table_.UpdateRoundCounter();
  LoadMiddle();
  for (const PlayerInfo& player : board.Players()) LoadSeat(player);
  // Follows the loading of the seats, since LoadPlayer fills the same panels.
  if (board.HasKnock()) table_.seats.at(board.KnockPlayer()).panel->SetKnockMessage();
}

void GameView::LoadMiddle() {
  const GameBoard& board = *table_.board;
  Lay(table_, *table_.discardFan, board.DiscardPile(), CardState::FaceUp);
  if (board.Variant() == GameVariant::Switch) {
    // While the dealer is choosing, LoadSeat lays this hand at the dealer's seat; laying it here
    // too would show it twice.
    if (board.Stage() != GameStage::SelectHand) Lay(table_, *table_.leftFan, board.LeftHand());
    return Lay(table_, *table_.rightFan, board.RightHand());
  }
  Lay(table_, *table_.deckFan, board.Deck(), CardState::FaceDown);
  if (board.Variant() != GameVariant::Banking) return;

  Lay(table_, *table_.widowFan, board.Widow());
  table_.potPanel->SetActive(true);
  // The pot is added as a whole, so tokens from an earlier load must go first or they would be
  // counted twice.
  table_.tokenFan->Clear();
  table_.tokenFan->AddNewTokens(board.TokenPot());
  table_.tokenFan->RearrangeTokens(false);
  table_.UpdatePotLabel();
}

void GameView::LoadSeat(const PlayerInfo& player) {
  const GameBoard& board = *table_.board;
  const Seat& seat = table_.seats.at(player.id);
  const bool isLocal = table_.IsLocal(player.id);
  const CardState side = isLocal ? CardState::FaceUp : CardState::FaceDown;
  // The last dealer has two hands to choose from: the board's left hand and the dealer's own,
  // which lies on the right. Other players get their usual hand.
  if (board.Stage() == GameStage::SelectHand && player.id == board.State().lastDealer) {
    Lay(table_, *seat.leftDealHand, board.LeftHand(), side);
    Lay(table_, *seat.rightDealHand, player.hand, side);
  } else {
    Lay(table_, *seat.hand, player.hand, side);
  }

  ScoreView& panel = *seat.panel;
  panel.LoadPlayer(player, board.Variant());
  panel.SetTokenCount(player.tokenCount, false);
  if (!isLocal) panel.HideIfPlayerDone(true);
  // Opponents' scores are withheld by passing kNoScore in place of the real number.
  panel.UpdateScore(isLocal ? player.score : kNoScore);
  if (board.Variant() == GameVariant::NoElimination) panel.UpdateGameScore(player.gameScore);
}

}  // namespace tarnwick
