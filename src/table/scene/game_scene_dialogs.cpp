// The side menu, the ways out of a game, and the challenge banner.
#include <utility>

#include "economy/challenges/challenge_manager.h"
#include "economy/challenges/challenge_notification.h"
#include "frontend/menu/game_menu_scene.h"
#include "platform/engine/engine.h"
#include "services/scenes/scene_names.h"
#include "services/storage/game_access_layer.h"
#include "table/dialogs/game_over_dialog.h"
#include "table/dialogs/table_alerts.h"
#include "table/scene/game_scene_script.h"

namespace tarnwick {

void GameSceneScript::DisplayChallengeNotification() {
  if (!ChallengeManager::ChallengesUnlocked()) return;
  const auto challenge = ChallengeManager::ActiveChallenge();
  if (!challenge || challenge->State() != ChallengeState::Active) return;
  auto& banner = ChallengeNotification::Open(GetNode());
  banner.AlertDone.connect([&banner] { banner.GetNode().Destroy(); });
}

void GameSceneScript::MenuButtonClicked() {
  if (!board_ || sideMenu_ || gameOver_) return;
  auto& menu = GameMenuScene::Open(GetNode());
  sideMenu_ = menu.GetNode();
  menu.LoadGameConfiguration(board_->Configuration());
  menu.DialogDone.connect(On(&GameSceneScript::CloseSideMenu));
  menu.ReturnToMain.connect(On(&GameSceneScript::LeaveSelected));
  menu.ForfeitSelected.connect(On(&GameSceneScript::DisplayForfeitDialog));
}

void GameSceneScript::CloseSideMenu() {
  if (sideMenu_) sideMenu_->Destroy();
}

void GameSceneScript::LeaveSelected() {
  CloseSideMenu();
  // A finished game is no longer saved, so its rewards are paid now or never.
  if (board_->Stage() == GameStage::GameOver) return DisplayGameOverDialog();
  ReturnToMain();
}

void GameSceneScript::DisplayForfeitDialog() {
  CloseSideMenu();
  ForfeitAlertDialog::Open(GetNode()).ForfeitAccepted.connect(
      On(&GameSceneScript::ForfeitAccepted));
}

void GameSceneScript::ForfeitAccepted() {
  // On a finished board the opponent would be paid for a game that may have been won here.
  const bool tellsOpponent = board_->Stage() != GameStage::GameOver;
  board_->ForfeitForPlayer(board_->MyPlayerId(), false);
  if (tellsOpponent) opponent_.SendForfeit();
  DisplayGameOverDialog();
}

void GameSceneScript::DisplayGameOverDialog() {
  if (std::exchange(gameOver_, true)) return;
  CloseSideMenu();
  CloseTurn();
  if (disconnectDialog_) disconnectDialog_->GetNode().Destroy();
  if (IsOnline()) CloseNetworkConnection();
  LogFirstRound();
  const GameConfiguration& game = board_->Configuration();
  if (game.IsSinglePlayer()) GameAccessLayer::ClearGameOfType(game.Type());

  auto& dialog = GameOverDialog::Open(GetNode());
  dialog.CloseEventHandler.connect(&GameSceneScript::ReturnToMain);
  dialog.LoadGame(*board_);
}

// A finished game is no longer saved, so it is paid even if its dialog never comes.
void GameSceneScript::PayUnclaimedGame() {
  if (!board_ || board_->Stage() != GameStage::GameOver || std::exchange(gameOver_, true)) return;
  GameOverDialog::PayUnseen(*board_);
}

void GameSceneScript::OnQuit() {
  if (disconnectDialog_) opponent_.EndWithout(*board_, disconnectDialog_->EndingOnOffer());
  PayUnclaimedGame();
}

void GameSceneScript::OnDestroy() {
  PayUnclaimedGame();
  // However the table ends, the opponent must not be left waiting at theirs.
  if (opponent_.IsLinked()) CloseNetworkConnection();
}

void GameSceneScript::ReturnToMain() { GetEngine().LoadScene(Scenes::kMainMenu); }

}  // namespace tarnwick
