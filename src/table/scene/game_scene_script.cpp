// Setting a table up, and its turn loop.
#include "table/scene/game_scene_script.h"

#include <utility>

#include "economy/currency/currency_manager.h"
#include "services/account/player_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/storage/game_access_layer.h"

namespace tarnwick {

void GameSceneScript::OnStart() {
  gameView_->GameViewMoveCompleted.connect(On(&GameSceneScript::MoveCompleted));
  gameView_->MoveHandler.connect(On(&GameSceneScript::MakeLocalMove));
  CloseJokerControls();
  if (CurrencyManager::IsJokerUnlocked()) ShowJokerButton();

  if (GameAccessLayer::GetCurrentGame() == GameType::Online) {
    StartRoutine(StartOnlineGame());
  } else if (GameAccessLayer::GetLoadSavedGame() && GameAccessLayer::SavedGame()) {
    StartRoutine(LoadGame(GameAccessLayer::SavedGame()));
  } else {
    StartRoutine(StartNewGame());
  }
  DisplayChallengeNotification();
}

bool GameSceneScript::OnKey(Key key) {
  if (key != Key::Escape) return false;
  MenuButtonClicked();
  return true;
}

Routine GameSceneScript::StartNewGame() {
  co_await NextFrame();
  SetUpBoard(std::make_shared<GameBoard>(GameConfiguration()));
  board_->Save();
  AnalyticsManager::LogCreatedGame(board_->Configuration());
  StartGame();
}

Routine GameSceneScript::LoadGame(std::shared_ptr<GameBoard> savedGame) {
  co_await NextFrame();
  savedGame->SetName(PlayerManager::GetPlayerName(), 0);
  SetUpBoard(std::move(savedGame));
  ApplyCurrentStage();
}

Routine GameSceneScript::StartOnlineGame() {
  co_await NextFrame();
  if (!CurrencyManager::IsJokerUnlocked()) DisplayJokerIntro();
  GameConfiguration configuration(GameType::Online);
  configuration.SetVariant(GameAccessLayer::GetCurrentGameVariant());
  configuration.SetPlayerCount(kOnlinePlayerCount);
  SetUpBoard(std::make_shared<GameBoard>(configuration));
  HandOpponentToComputer();
  StartGame();
  AnalyticsManager::LogCreatedGame(board_->Configuration());
}

void GameSceneScript::SetUpBoard(std::shared_ptr<GameBoard> board) {
  board_ = std::move(board);
  gameView_->OrientViewForPlayer(board_->MyPlayerId(), 0, board_->Configuration().PlayerCount());
  gameView_->LoadGame(board_);
  computerPlayer_.emplace(*board_);
  computerPlayer_->MoveHandler.connect(On(&GameSceneScript::MakeMove));
}

void GameSceneScript::HandOpponentToComputer() {
  board_->Configuration().SetDifficulty(Difficulty::Hard);
  board_->ReplaceRemotePlayers();
}

void GameSceneScript::StartGame() {
  if (IsOnline()) AnalyticsManager::LogOnlineGameStarted(board_->Variant());
  ApplyCurrentStage();
}

void GameSceneScript::MoveCompleted() {
  moveInProgress_ = false;
  ApplyCurrentStage();
}

void GameSceneScript::ApplyCurrentStage() {
  CloseJokerControls();
  gameView_->HideWaitingIndicators();
  switch (board_->Stage()) {
    case GameStage::Deal:
    case GameStage::Completed:
      return IsPowerupIntroDue() ? DealPowerupIntroCards() : DealCards();
    case GameStage::EndRound:
      LogFirstRound();
      return MakeMove(this, board_->EndRoundMove());
    case GameStage::GameOver:
      return DisplayGameOverDialog();
    default:
      break;
  }
  const PlayerType mover = board_->CurrentPlayerType();
  if (mover == PlayerType::Player) OpenLocalTurn();
  if (mover == PlayerType::Remote) gameView_->DisplayWaitingIndicator();
  if (mover == PlayerType::Phone) ComputeComputerMove();
}

void GameSceneScript::OpenLocalTurn() {
  const GameStage stage = board_->Stage();
  if (stage == GameStage::Pick && IsPowerupIntroDue()) {
    StartRoutine(DisplayPowerupIntro());
  } else if (stage == GameStage::Pick) {
    jokerButton_->SetInteractable(board_->CanAddJoker(board_->CurrentPlayerId()));
    gameView_->EnablePickStage();
  } else if (stage == GameStage::Discard) {
    gameView_->EnableDiscardStage();
  } else if (stage == GameStage::SelectHand) {
    gameView_->EnableHandSelectStage();
  } else {
    gameView_->EnableWidowStage();
  }
}

void GameSceneScript::ComputeComputerMove() { computerPlayer_->ComputeMove(); }

}  // namespace tarnwick
