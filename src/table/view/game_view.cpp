/*
 * Opens and closes the local player's turn and plays applied moves through the presenter. Touches
 * and the knock button raise a move through MoveHandler; ApplyMove then closes the turn, runs the
 * presentation as a routine and signals GameViewMoveCompleted when it is done. After the end of a
 * round that signal waits for ApplyEndRoundTap instead. OnCreate needs the table filled in,
 * because it keeps the seats and the message offset that later calls return to.
 */
#include "table/view/game_view.h"

#include <algorithm>
#include <utility>

#include "platform/engine/engine.h"
#include "services/build/system_info.h"
#include "services/storage/settings_access_layer.h"

namespace tarnwick {
namespace {

float SlideSeconds(GameSpeed speed) {
  if (speed == GameSpeed::Normal) return 0.8f;
  return speed == GameSpeed::Zippy ? 0.3f : 0.5f;
}

}  // namespace

void GameView::OnCreate() {
  // OrientViewForPlayer starts from this copy, so calling it repeatedly does not swap seats that
  // are already swapped.
  seatsAsLaidOut_ = table_.seats;
  messageOffset_ = table_.messagePanel->Offset();
  table_.hintButton->SetActive(SystemInfoManager::Platform() == PlatformType::Editor);
  highlights_ = GetNode().AddComponent<TableHighlights>(table_);
  // AcceptsMove is looked up at each call, so it can be bound or replaced after the view is
  // created.
  touch_ = GetNode().AddComponent<TableTouch>(
      table_, *highlights_, [this](const Move& move) { return AcceptsMove && AcceptsMove(move); });
  touch_->MoveMade.connect(On(&GameView::RaiseMove));
  touch_->RoundEndTapped.connect(On(&GameView::ApplyEndRoundTap));
  touch_->CardReturned.connect(On(&GameView::HighlightStage));
}

void GameView::OnStart() {
  SettingsAccessLayer::SettingsUpdated().connect(On(&GameView::OnSettingsUpdated));
  GetEngine().ScreenResized.connect(On(&GameView::OnScreenResized));
  // Applies the speed already in force; the connection above covers only updates from here on.
  OnSettingsUpdated();
}

void GameView::OnSettingsUpdated() {
  const float seconds = SlideSeconds(SettingsAccessLayer::GetSpeed());
  for (const Seat& seat : table_.seats) seat.hand->settings.duration = seconds;
  for (const auto& fan : {table_.deckFan, table_.discardFan}) {
    if (fan) fan->settings.duration = seconds;
  }
}

// The fans keep to the screen's edges, and their cards have to follow.
void GameView::OnScreenResized() {
  for (CardFanController* fan : table_.Fans()) fan->RearrangeCards(false);
}

void GameView::OrientViewForPlayer(int player, int /*serverPlayer*/, int playerCount) {
  const auto& [bottom, left, top, right] = seatsAsLaidOut_;
  if (playerCount != kOnlinePlayerCount) {
    table_.seats = seatsAsLaidOut_;
  } else if (player == 0) {
    table_.seats = {bottom, top, left, right};
  } else {
    // Seats are indexed by player id. For player 1, seat 0 becomes the top place and seat 1 the
    // bottom one, so the ids still match while the local player sits at the bottom.
    table_.seats = {top, bottom, left, right};
  }
  for (int seat = 0; seat < kOfflinePlayerCount; ++seat) {
    table_.seats[seat].panel->GetNode().SetActive(seat < playerCount);
  }
}

void GameView::OpenTurn() {
  const GameBoard& board = *table_.board;
  touch_->SetTouchEnabled(true);
  table_.UpdateCurrentPlayer(board.CurrentPlayerId());
  HighlightStage();
  // The button appears only if the board offers a knock now, and is reset first so that it does
  // not come up still pressed.
  if (board.KnockMove()) {
    table_.knockButton->ResetKnockState();
    table_.knockButton->GetNode().SetActive(true);
  }
}

void GameView::HighlightStage() {
  // This also runs when a card is returned in the middle of a turn, so it starts from no
  // highlights.
  highlights_->HideHighlights();
  const GameStage stage = table_.board->Stage();
  if (stage == GameStage::SelectHand) {
    highlights_->PresentHandSelectHighlights(0);
  } else if (stage != GameStage::Pick) {
    highlights_->PresentHandHighlight(0);
  } else if (table_.Variant() == GameVariant::Switch) {
    highlights_->ShowSwitchHighlights();
  } else {
    highlights_->ShowDeckHighlight();
    highlights_->ShowDiscardPileHighlight();
  }
  // In Banking the widow is lit in addition to the above: beside the deck and discard pile when
  // picking, beside the hand in the Widow stage.
  const bool mayPick = stage == GameStage::Pick || stage == GameStage::Widow;
  if (mayPick && table_.Variant() == GameVariant::Banking) highlights_->ShowWidowHighlight();
}

void GameView::EnablePickStage() {
  OpenTurn();
  if (table_.Variant() != GameVariant::Switch) return;
  table_.refreshLeftButtons->SetActive(!table_.board->HasRefreshed());
  table_.refreshRightButtons->SetActive(!table_.board->HasRefreshed());
  table_.switchButtons->SetActive(true);
}

void GameView::EnableDiscardStage() { OpenTurn(); }

void GameView::EnableWidowStage() { OpenTurn(); }

void GameView::EnableHandSelectStage() {
  OpenTurn();
  table_.ShowMessage("Select a Hand to Play With:");
  // Lifted clear of the marks that say where each hand came from.
  constexpr float kMarkRoom = 48;
  // Counted from the stored offset, not the current one, so opening the stage twice does not raise
  // the panel twice. CloseTurn puts it back.
  table_.messagePanel->SetOffset(messageOffset_ + Vec2(0, kMarkRoom));
  table_.handChoiceMarks->SetActive(true);
}

void GameView::KnockButtonClicked() {
  if (const MovePtr knock = table_.board->KnockMove()) RaiseMove(knock);
}

void GameView::CloseTurn() {
  DisableTouch();
  highlights_->HideHighlights();
  table_.messagePanel->SetActive(false);
  table_.messagePanel->SetOffset(messageOffset_);
  if (table_.handChoiceMarks) table_.handChoiceMarks->SetActive(false);
}

void GameView::ApplyMove(MovePtr move) {
  // Touch has to be off before the presentation starts, or the player could act on a table that is
  // changing.
  CloseTurn();
  // A deal lays out a new round, so the old cards go before its routine begins.
  if (move->moveType == MoveType::Deal) CleanupGameState();
  StartRoutine(PresentMove(std::move(move)));
}

Routine GameView::PresentMove(MovePtr move) {
  presentedMove_ = move;
  co_await presenter_.Present(move);
  // Reset before the completion signal: a listener may apply the next move at once, and a later
  // reset could wipe that one.
  presentedMove_.reset();
  if (move->moveType == MoveType::EndRound) {
    showingRoundEnd_ = true;
    // Touch comes back only for the tap that leads to ApplyEndRoundTap.
    touch_->SetTouchEnabled(true);
  } else {
    DiscardMoveCompleted();
  }
}

void GameView::ApplyEndRoundTap() {
  // A second tap, or one before the round's end is on show, stops here, so completion is signalled
  // once.
  if (!std::exchange(showingRoundEnd_, false)) return;
  CloseTurn();
  for (int i = 1; i < std::ssize(table_.seats); ++i) {
    const Seat& seat = table_.seats[i];
    seat.panel->HideIfPlayerDone(true);
    if (seat.panel->DeadPlayer()) seat.hand->Clear();
  }
  GameViewMoveCompleted();
}

Routine GameView::GatherAndClear(int seat) {
  // Clearing waits for the slide, which needs the cards still in their fans.
  co_await presenter_.GatherCards(seat);
  CleanupGameState();
}

void GameView::DisplayWaitingIndicator() {
  if (!table_.board) return;
  // A negative current player, as when nobody is on turn, falls back to seat 0.
  const int seat = std::max(0, table_.board->CurrentPlayerId());
  table_.UpdateCurrentPlayer(seat);
  table_.seats.at(seat).panel->UpdateWaitingIndicator(true);
}

void GameView::HideWaitingIndicators() {
  for (const Seat& seat : table_.seats) seat.panel->UpdateWaitingIndicator(false);
}

void GameView::UpdateMoveTimer(float timeLeft, bool active) {
  if (!table_.board) return;
  // The cast drops the fraction, so 9.8 seconds left is passed on as 9.
  table_.seats.at(table_.board->MyPlayerId())
      .panel->UpdateTimer(static_cast<int>(timeLeft), active);
}

void GameView::DisplayHint(const Move& move) {
  // This test comes first because the card is read through CardMove below. A card that is not in
  // the hand gives no hint.
  if (move.moveType != MoveType::Pick && move.moveType != MoveType::Discard) return;
  const CardFanController& hand = *table_.seats.at(move.player).hand;
  if (CardController* card = hand.ControllerForCard(*move.As<CardMove>()->card)) card->BounceUp();
}

}  // namespace tarnwick
