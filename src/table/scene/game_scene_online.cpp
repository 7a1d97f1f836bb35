// A table with an opponent on another device: the match's start, their moves, and its endings.
#include <utility>

#include "economy/currency/currency_manager.h"
#include "platform/core/enums.h"
#include "platform/core/log.h"
#include "services/analytics/analytics_manager.h"
#include "services/storage/game_access_layer.h"
#include "services/storage/settings_access_layer.h"
#include "table/scene/game_scene_script.h"

namespace tarnwick {
namespace {

constexpr float kConfigurationWait = 60;

GameConfiguration MatchConfiguration() {
  GameConfiguration configuration(GameType::Online);
  configuration.UpdateVariant(GameAccessLayer::GetCurrentGameVariant());
  return configuration;
}

}  // namespace

Routine GameSceneScript::StartOnlineGame() {
  co_await NextFrame();
  if (!CurrencyManager::IsJokerUnlocked()) DisplayJokerIntro();
  TarnwickNetworkManager* session = TarnwickNetworkManager::Instance();
  if (session && session->IsGameActive()) LinkSession(*session);

  if (!networkSession_ || isServerPlayer_) {
    GameConfiguration configuration = MatchConfiguration();
    configuration.SetVariant(configuration.Variant());
    SetUpBoard(std::make_shared<GameBoard>(configuration));
    if (!networkSession_) HandOpponentToComputer();
  } else if (session->Configuration()) {
    SetUpBoard(std::make_shared<GameBoard>(*session->Configuration()));
  } else {
    ShowWaitingLabel(true);
    moveTimeLeft_ = kConfigurationWait;
    co_return;
  }
  RecordFriendlyGame();
  if (isServerPlayer_) session->SendConfiguration(board_->Configuration());
  StartGame();
  AnalyticsManager::LogCreatedGame(board_->Configuration());
}

void GameSceneScript::LinkSession(TarnwickNetworkManager& session) {
  networkSession_ = session;
  isServerPlayer_ = NetworkManager::IsServer();
  isConnectionActive_ = true;
  sessionCallbacks_ = {
      session.connectionLost.connect(On(&GameSceneScript::ConnectionLost)),
      session.opponentLeft.connect(On(&GameSceneScript::ConnectionLost)),
      session.configurationReceived.connect(On(&GameSceneScript::ConfigurationReceived)),
      session.moveReceived.connect(On(&GameSceneScript::MoveReceived)),
      session.forfeitReceived.connect(On(&GameSceneScript::ForfeitReceived))};
}

void GameSceneScript::ShowWaitingLabel(bool waiting) {
  waitingLabel_->SetActive(waiting);
  // Without a board the table has no seats to show.
  gameView_->GetNode().SetOpacity(waiting ? 0 : 1);
}

void GameSceneScript::ConfigurationReceived() {
  DisarmMoveTimer();
  ShowWaitingLabel(false);
  SetUpBoard(std::make_shared<GameBoard>(*networkSession_->Configuration()));
  RecordFriendlyGame();
  AnalyticsManager::LogCreatedGame(board_->Configuration());
  ApplyCurrentStage();
}

void GameSceneScript::RecordFriendlyGame() const {
  if (!networkSession_ || !networkSession_->IsFriendlyGame()) return;
  GameAccessLayer::RecordFriendlyGame(networkSession_->FriendlyGameName(), board_->Variant(),
                                      networkSession_->CreatedFriendlyGame());
}

void GameSceneScript::MoveReceived() {
  if (board_ && !moveInProgress_) ApplyPendingMove();
}

bool GameSceneScript::ApplyPendingMove() {
  const MovePtr move = networkSession_ ? networkSession_->GetPendingMove() : nullptr;
  if (!move) return false;
  if (!AllowsRemoteMove(*move)) {
    Log::Warning("The opponent sent a {} that cannot be played", Enums::Name(move->moveType));
    DisplayDisconnectDialog();
    return true;
  }
  if (move->moveType == MoveType::Deal) board_->StartNewHand();
  opponentUsedJoker_ |= move->moveType == MoveType::Joker;
  ApplyAndPresent(move);
  return true;
}

bool GameSceneScript::AllowsRemoteMove(const Move& move) const {
  if (!board_->CanApplyMove(move)) return false;
  if (move.moveType == MoveType::Deal) return !isServerPlayer_;
  if (move.moveType == MoveType::Joker && opponentUsedJoker_) return false;
  return move.player == OpponentSeat();
}

void GameSceneScript::ForfeitReceived() {
  if (!board_) return ConnectionLost();
  board_->ForfeitForPlayer(OpponentSeat(), true);
  DisplayGameOverDialog();
}

void GameSceneScript::WaitForOpponent() {
  gameView_->DisplayWaitingIndicator();
  if (isConnectionActive_) opponentWatch_.Start();
}

// Connected but silent holds the match as surely as gone, and ends it the same way.
void GameSceneScript::OpponentStalled() {
  Log::Info("The opponent has not moved for {} seconds", OpponentWatch::kPatience);
  ConnectionLost();
}

void GameSceneScript::ConnectionLost() {
  if (!std::exchange(isConnectionActive_, false)) return;
  Log::Info("Connection Lost");
  ShowWaitingLabel(false);
  if (!board_) {
    SetUpBoard(std::make_shared<GameBoard>(MatchConfiguration()));
    board_->ReplaceRemotePlayers();
    return DisplayDisconnectDialog();
  }
  // The turn loop plays out what has arrived, which may well be the end of the game.
  if (!moveInProgress_) ApplyCurrentStage();
}

void GameSceneScript::DisplayDisconnectDialog() {
  const bool backgrounded = networkSession_->UserBackgrounded();
  CloseNetworkConnection();
  CloseSideMenu();
  CloseTurn();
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
    EndWithoutOpponent(outcome);
    outcome == OutcomeType::Draw ? ReturnToMain() : DisplayGameOverDialog();
  }
}

void GameSceneScript::EndWithoutOpponent(OutcomeType ending) {
  if (ending == OutcomeType::Draw) {
    const int stake = CurrencyManager::ChipsBetForLevel(SettingsAccessLayer::GetOnlineBetLevel());
    CurrencyManager::AddChips(stake, true);
  } else {
    board_->ForfeitForPlayer(ending == OutcomeType::Win ? OpponentSeat() : board_->MyPlayerId(),
                             true);
  }
}

void GameSceneScript::CloseNetworkConnection() {
  opponentWatch_.Stop();
  for (sigc::connection& callback : sessionCallbacks_) callback.disconnect();
  networkSession_ = {};
  isConnectionActive_ = false;
  if (NetworkManager::InstanceExists()) NetworkManager::Instance()->LeaveGame();
}

}  // namespace tarnwick
