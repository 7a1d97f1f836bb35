// The one road by which a move reaches the board and the table.
#include <utility>

#include "services/analytics/analytics_manager.h"
#include "table/dialogs/table_alerts.h"
#include "table/scene/game_scene_script.h"

namespace tarnwick {

bool GameSceneScript::IsLocalTurn() const {
  return board_ && !moveInProgress_ && !gameOver_ && !disconnectDialog_ &&
         board_->CurrentPlayerId() == board_->MyPlayerId();
}

bool GameSceneScript::IsExchangingWidow() const {
  return board_->Stage() == GameStage::Widow || board_->Stage() == GameStage::WidowDiscard;
}

bool GameSceneScript::AllowsLocalMove(const Move& move) const {
  return IsLocalTurn() && board_->CanApplyMove(move);
}

void GameSceneScript::MakeLocalMove(const void* sender, MovePtr move) {
  if (AllowsLocalMove(*move)) MakeMove(sender, std::move(move));
}

void GameSceneScript::MakeMove(const void* /*sender*/, MovePtr move) {
  // Set first, because a move that cannot be sent reports the lost connection at once.
  moveInProgress_ = true;
  opponent_.Send(*move);
  if (move->moveType == MoveType::Discard && move->player == board_->MyPlayerId()) LogFirstTurn();
  ApplyAndPresent(move);
}

void GameSceneScript::ApplyAndPresent(const MovePtr& move) {
  opponent_.StopWatching();
  CloseJokerControls();
  gameView_->HideWaitingIndicators();
  moveInProgress_ = true;
  board_->ApplyMove(move);
  // The turn's time runs on through a joker and through a widow exchange.
  if (move->moveType != MoveType::Joker && !IsExchangingWidow()) DisarmMoveTimer();
  gameView_->ApplyMove(move);
  // These two turn over cards that stay on the table, after the board has saved itself.
  if (move->moveType == MoveType::HandSelect || move->moveType == MoveType::Swap) board_->Save();
}

void GameSceneScript::DealCards() {
  if (opponent_.Deals()) return WaitForOpponent();
  board_->StartNewHand();
  MakeMove(this, board_->DealMove());
}

void GameSceneScript::DealPowerupIntroCards() {
  board_->StartNewHand();
  ApplyAndPresent(board_->PowerupIntroDealMove());
}

void GameSceneScript::SwapButtonTapped(HandSelectSource side) {
  if (IsLocalTurn()) MakeLocalMove(this, board_->CreateSwapMove(side));
}

void GameSceneScript::RefreshButtonTapped(HandSelectSource side) {
  if (!IsLocalTurn()) return;
  RefreshMoveAlert::Open(GetNode()).OptionSelected.connect(
      On(&GameSceneScript::RefreshSelected, side));
}

void GameSceneScript::RefreshSelected(bool faceUp, HandSelectSource side) {
  MakeLocalMove(this, board_->CreateRefreshMove(side, faceUp));
}

void GameSceneScript::HintButtonTapped() {
  if (!IsLocalTurn() || board_->Stage() != GameStage::Discard) return;
  GameConfiguration& configuration = board_->Configuration();
  const Difficulty chosen = configuration.Difficulty();
  configuration.SetDifficulty(Difficulty::Expert);
  const MovePtr hint = computerPlayer_->ComputeDiscardMove();
  configuration.SetDifficulty(chosen);
  gameView_->DisplayHint(*hint);
}

void GameSceneScript::LogFirstTurn() {
  if (board_->Configuration().Type() != GameType::Tutorial) return;
  if (!std::exchange(firstTurnLogged_, true)) AnalyticsManager::LogFTUEFirstTurnComplete();
}

void GameSceneScript::LogFirstRound() {
  if (board_->Configuration().Type() != GameType::Tutorial) return;
  LogFirstTurn();
  if (!std::exchange(firstRoundLogged_, true)) AnalyticsManager::LogFTUEFirstRoundComplete();
}

}  // namespace tarnwick
