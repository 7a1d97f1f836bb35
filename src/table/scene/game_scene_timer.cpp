// What the table does as time passes: the online move timer, the move that is made for a player who
// lets it run out, and the watch on an opponent who stops moving.
#include "table/scene/game_scene_script.h"

namespace tarnwick {

void GameSceneScript::ArmMoveTimer(float seconds) {
  if (IsOnline()) moveTimer_.Arm(seconds);
}

void GameSceneScript::OnUpdate(float /*seconds*/) { moveTimer_.Show(); }

void GameSceneScript::OnFixedUpdate() {
  // Connected but silent holds the match as surely as gone, and ends it the same way.
  if (opponent_.Stalled(kFixedStep)) ConnectionLost();
  if (moveTimer_.Step(kFixedStep)) ApplyAutoMove();
}

void GameSceneScript::ApplyAutoMove() {
  if (!board_) return ConnectionLost();
  if (gameView_->IsShowingRoundEnd()) return gameView_->ApplyEndRoundTap();
  if (!IsLocalTurn()) return;
  gameView_->DisableTouch();
  if (board_->Stage() == GameStage::Widow) board_->EndWidowPicks();
  MakeMove(this, AutomaticMove(*board_));
}

}  // namespace tarnwick
