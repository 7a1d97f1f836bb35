// Setting a table up, and its turn loop.
#include "table/scene/game_scene_script.h"

#include <utility>

#include "economy/currency/currency_manager.h"
#include "platform/core/random.h"
#include "services/account/player_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/storage/game_access_layer.h"
#include "widgets/buttons.h"

namespace tarnwick {
namespace {

// The seconds that an online player has for a move, and for looking at a round's result.
constexpr float kMoveTime = 30;
constexpr float kRoundEndTime = 10;

}  // namespace

void GameSceneScript::OnStart() {
  gameView_->GameViewMoveCompleted.connect(On(&GameSceneScript::MoveCompleted));
  gameView_->AcceptsMove = [this](const Move& move) { return AllowsLocalMove(move); };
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
  WithTapSound(On(&GameSceneScript::MenuButtonClicked))();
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

// The order of the returns below is what keeps the two sides of a match in step.
void GameSceneScript::ApplyCurrentStage() {
  // A presentation that ends beneath the result or the disconnect dialog starts no further turn.
  if (gameOver_ || disconnectDialog_) return;
  CloseJokerControls();
  gameView_->HideWaitingIndicators();
  if (!IsLocalTurn() || board_->Stage() == GameStage::Completed) DisarmMoveTimer();

  // A round is settled before a waiting move is looked at. A move that came in with the round's
  // last one would otherwise be held against a board that has not settled, found unplayable, and
  // end the match as a forged move does.
  if (board_->Stage() == GameStage::EndRound) {
    LogFirstRound();
    MakeMove(this, board_->EndRoundMove());
    return ArmMoveTimer(kRoundEndTime);
  }
  // A finished game shows its result, not the disconnect dialog, when the opponent leaves it.
  if (board_->Stage() == GameStage::GameOver) return DisplayGameOverDialog();
  // What the opponent sent before the connection went is played out before the disconnect dialog
  // comes, so that the endings it offers are those of the board that both sides last shared.
  if (ApplyPendingMove()) return;
  if (opponent_.HasLeft()) return DisplayDisconnectDialog();
  ContinuePlay();
}

void GameSceneScript::ContinuePlay() {
  if (board_->Stage() == GameStage::Deal || board_->Stage() == GameStage::Completed) {
    return IsPowerupIntroDue() ? DealPowerupIntroCards() : DealCards();
  }
  const PlayerType mover = board_->CurrentPlayerType();
  if (mover == PlayerType::Player) OpenLocalTurn();
  if (mover == PlayerType::Remote) WaitForOpponent();
  if (mover == PlayerType::Phone) StartRoutine(ComputeComputerMove());
}

void GameSceneScript::OpenLocalTurn() {
  if (moveTimer_.HasRunOut()) return ApplyAutoMove();
  const GameStage stage = board_->Stage();
  if (!IsExchangingWidow() || !moveTimer_.IsArmed()) ArmMoveTimer(kMoveTime);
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

void GameSceneScript::CloseTurn() {
  DisarmMoveTimer();
  CloseJokerControls();
  gameView_->CloseTurn();
  gameView_->GetTable().HideTurnButtons();
  gameView_->HideWaitingIndicators();
}

Routine GameSceneScript::ComputeComputerMove() {
  // Under a guest's name it takes its time, as a person would.
  if (IsOnline() && NetworkManager::InstanceExists() &&
      NetworkManager::Instance()->IsBotOpponent()) {
    gameView_->DisplayWaitingIndicator();
    co_await Seconds(RandomRange(0.2f, 5.0f));
  }
  if (!gameOver_) computerPlayer_->ComputeMove();
}

}  // namespace tarnwick
