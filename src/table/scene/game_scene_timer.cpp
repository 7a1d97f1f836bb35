// What the table does as time passes: the online move timer, the move that is made for a player who
// lets it run out, and the watch on an opponent who stops moving.
#include "platform/engine/engine.h"
#include "table/scene/game_scene_script.h"

namespace tarnwick {

void GameSceneScript::ArmMoveTimer(float seconds) {
  if (IsOnline()) ArmAnyMoveTimer(seconds);
}

void GameSceneScript::ArmAnyMoveTimer(float seconds) {
  moveTimer_.Arm(seconds);
  GetEngine().AwaitStep();
}

void GameSceneScript::OnUpdate(float /*seconds*/) { moveTimer_.Show(); }

void GameSceneScript::OnFixedUpdate() {
  // Connected but silent holds the match as surely as gone, and ends it the same way.
  if (opponent_.Stalled(kFixedStep)) ConnectionLost();
  if (moveTimer_.Step(kFixedStep)) ApplyAutoMove();
  // Both count on the steps, which ask for no frames, and a still table has to keep their time.
  for (const std::optional<float> due :
       {moveTimer_.SecondsUntilChange(), opponent_.SecondsUntilStalled()}) {
    if (due) GetEngine().AwaitStep(*due);
  }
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
