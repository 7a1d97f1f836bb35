/*
 * Steps a node's offset and rotation, and on disabling puts the offset back to the start that
 * Begin recorded.
 */
#include "uikit/mover.h"

#include <cmath>

namespace tarnwick {

void Mover::Begin() {
  if (settings_.useStartPosition) GetNode().SetOffset(settings_.startPosition);
  start_ = GetNode().Offset();
  slide_.Begin(start_, start_ + settings_.endTarget);
  moving_ = !IsZero(settings_.endTarget) && settings_.moveSpeed != 0;
  if (moving_ || settings_.rotateSpeed != 0) AwaitSteps();
}

void Mover::OnFixedUpdate() {
  Node& node = GetNode();
  node.SetRotation(std::fmod(node.Rotation() + settings_.rotateSpeed, 360.0f));
  if (settings_.rotateSpeed != 0) AwaitSteps();
  if (!moving_) return;
  StepMove();
  if (moving_) AwaitSteps();
  // With a spin the node never comes to rest, so the signal is left out.
  if (!moving_ && settings_.rotateSpeed == 0) stoppedMoving();
}

void Mover::StepMove() {
  Node& node = GetNode();
  if (slide_.HasArrived(node)) {
    node.SetOffset(slide_.Target());
    // The ends change places, so a bouncing node heads back.
    slide_.Begin(slide_.Target(), slide_.From());
    moving_ = settings_.bounce;
  } else if (settings_.easeIn) {
    slide_.StepEased(node, settings_.moveSpeed);
  } else {
    // 60 units with a moveSpeed of 2 makes 30 units a second.
    slide_.StepSteady(node, Length(settings_.endTarget) * PerStep(settings_.moveSpeed));
  }
}

}  // namespace tarnwick
