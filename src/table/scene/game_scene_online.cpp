// A table with an opponent on another device: the match's start, their moves, and its endings.
#include "economy/currency/currency_manager.h"
#include "platform/core/enums.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "services/analytics/analytics_manager.h"
#include "services/storage/game_access_layer.h"
#include "table/scene/game_scene_script.h"

namespace tarnwick {
namespace {

// In seconds, how long a guest waits for the other side's configuration.
constexpr float kConfigurationWait = 60;

GameConfiguration MatchConfiguration() {
  GameConfiguration configuration(GameType::Online);
  configuration.UpdateVariant(GameAccessLayer::GetCurrentGameVariant());
  return configuration;
}

}  // namespace

// A server makes the board and sends its configuration, a guest builds from the one it receives,
// and a player without a session gets the computer as opponent.
Routine GameSceneScript::StartOnlineGame() {
  co_await NextFrame();
  if (!CurrencyManager::IsJokerUnlocked()) DisplayJokerIntro();
  TarnwickNetworkManager* session = TarnwickNetworkManager::Instance();
  if (session && session->IsGameActive()) LinkSession(*session);

  if (!opponent_.IsLinked() || opponent_.IsServer()) {
    GameConfiguration configuration = MatchConfiguration();
    configuration.SetVariant(configuration.Variant());
    SetUpBoard(std::make_shared<GameBoard>(configuration));
    if (!opponent_.IsLinked()) HandOpponentToComputer();
  } else if (session->Configuration()) {
    // A linked opponent means that LinkSession ran, so session is not null here.
    SetUpBoard(std::make_shared<GameBoard>(*session->Configuration()));
  } else {
    ShowWaitingLabel(true);
    // The board is still null, so nothing that asks IsOnline() may be used. ConfigurationReceived
    // takes over from here.
    ArmAnyMoveTimer(kConfigurationWait);
    co_return;
  }
  opponent_.RecordFriendlyGame(board_->Variant());
  // Sent before StartGame, which may deal and send at once: the guest cannot play a move until it
  // has a board.
  if (opponent_.IsServer()) session->SendConfiguration(board_->Configuration());
  StartGame();
  AnalyticsManager::LogCreatedGame(board_->Configuration());
}

void GameSceneScript::LinkSession(TarnwickNetworkManager& session) {
  opponent_.Link(session, {.configurationReceived = On(&GameSceneScript::ConfigurationReceived),
                           .moveReceived = On(&GameSceneScript::MoveReceived),
                           .forfeitReceived = On(&GameSceneScript::ForfeitReceived),
                           .connectionLost = On(&GameSceneScript::ConnectionLost)});
}

void GameSceneScript::ShowWaitingLabel(bool waiting) {
  waitingLabel_->SetActive(waiting);
  // Without a board the table has no seats to show.
  gameView_->GetNode().SetOpacity(waiting ? 0 : 1);
}

// Does for a waiting guest what StartOnlineGame left undone. A move that came before the board was
// left untaken by MoveReceived, and ApplyCurrentStage picks it up.
void GameSceneScript::ConfigurationReceived() {
  DisarmMoveTimer();
  ShowWaitingLabel(false);
  SetUpBoard(std::make_shared<GameBoard>(*opponent_.Session().Configuration()));
  opponent_.RecordFriendlyGame(board_->Variant());
  AnalyticsManager::LogCreatedGame(board_->Configuration());
  ApplyCurrentStage();
}

// A move that arrives during a presentation stays with opponent_ until MoveCompleted runs the loop
// again.
void GameSceneScript::MoveReceived() {
  if (board_ && !moveInProgress_) ApplyPendingMove();
}

bool GameSceneScript::ApplyPendingMove() {
  const MovePtr move = opponent_.TakeMove();
  if (!move) return false;
  if (!opponent_.Accept(*board_, *move)) {
    Log::Warning("The opponent sent a {} that cannot be played", Enums::Name(move->moveType));
    DisplayDisconnectDialog();
    // True although nothing was played, so that ApplyCurrentStage stops instead of going on with
    // the turn.
    return true;
  }
  // The new hand has to be started before its deal is applied, as in DealCards.
  if (move->moveType == MoveType::Deal) board_->StartNewHand();
  ApplyAndPresent(move);
  return true;
}

void GameSceneScript::ForfeitReceived() {
  if (!board_) return ConnectionLost();
  board_->ForfeitForPlayer(OpponentSeat(), true);
  DisplayGameOverDialog();
}

// ApplyAndPresent undoes this when the next move comes: it stops the watch and hides the
// indicator.
void GameSceneScript::WaitForOpponent() {
  gameView_->DisplayWaitingIndicator();
  opponent_.Watch();
  GetEngine().AwaitStep();
}

// Goes on only if LoseConnection() returns true. During a presentation it leaves the rest to
// MoveCompleted, whose pass through the loop finds that the opponent has left.
void GameSceneScript::ConnectionLost() {
  if (!opponent_.LoseConnection()) return;
  Log::Info("Connection Lost");
  ShowWaitingLabel(false);
  if (!board_) {
    // The dialog loads a board, so one is made from the player's own variant.
    SetUpBoard(std::make_shared<GameBoard>(MatchConfiguration()));
    board_->ReplaceRemotePlayers();
    return DisplayDisconnectDialog();
  }
  // The turn loop plays out what has arrived, which may well be the end of the game.
  if (!moveInProgress_) ApplyCurrentStage();
}

void GameSceneScript::DisplayDisconnectDialog() {
  // Read while the session is still linked, since the next call closes it.
  const bool backgrounded = opponent_.Session().UserBackgrounded();
  CloseNetworkConnection();
  CloseSideMenu();
  CloseTurn();
  // While this handle is set, IsLocalTurn() is false and ApplyCurrentStage returns at once.
  disconnectDialog_ = DisconnectAlertDialog::Open(GetNode());
  disconnectDialog_->LoadGame(*board_, backgrounded);
  disconnectDialog_->AlertDone.connect(On(&GameSceneScript::DisconnectDialogDone));
}

void GameSceneScript::DisconnectDialogDone() {
  const OutcomeType outcome = disconnectDialog_->Outcome();
  AnalyticsManager::LogOnlineConnectionLost(Enums::Name(outcome));
  if (outcome == OutcomeType::Continue) {
    HandOpponentToComputer();
    ApplyCurrentStage();
  } else {
    opponent_.EndWithout(*board_, outcome);
    // A draw skips the result dialog and leaves gameOver_ false, so OnDestroy still pays if the
    // board stands at GameOver.
    outcome == OutcomeType::Draw ? ReturnToMain() : DisplayGameOverDialog();
  }
}

}  // namespace tarnwick
