/*
 * Slides a panel in or out while a backdrop fades, one fixed step at a time. BumpIn and BumpOut
 * set the phase, the slide and the fade flags; OnFixedUpdate carries them on and calls Finish once
 * the panel has arrived and the fade is over. The panel's resting place is recorded in rest_
 * before its first move.
 */
#include "uikit/pop.h"

namespace tarnwick {

void Pop::OnEnable() {
  // A hide that was interrupted still has to report its end.
  if (phase_ == Phase::Hiding) return;
  phase_ = Phase::Idle;
  if (CheckOpacityGroup(Panel())) Panel().SetOpacity(0);
  const auto& backdrop = settings_.fadeBackdrop;
  if (backdrop && CheckOpacityGroup(*backdrop)) backdrop->SetOpacity(0);
  BeginAfter(EndOfFrame());
}

void Pop::Begin() {
  if (!rest_) rest_ = Panel().Offset();
  Panel().SetOffset(Beyond(settings_.scrollInDirection, -1));
  BumpIn();
}

void Pop::BumpIn() {
  // Until Begin or BumpOut has recorded the resting place there is nowhere to slide to, so an
  // earlier call does nothing.
  if (!rest_) return;
  SetPanelVisible(true);
  slide_.Begin(Panel().Offset(), *rest_);
  phase_ = Phase::Showing;
  fadingIn_ = true;
  fadingOut_ = false;
  AwaitSteps();
}

void Pop::BumpOut() {
  StopAllRoutines();
  if (!rest_) rest_ = Panel().Offset();
  slide_.Begin(Panel().Offset(), Beyond(settings_.scrollOutDirection, 1));
  phase_ = Phase::Hiding;
  fadingOut_ = true;
  AwaitSteps();
}

void Pop::OnFixedUpdate() {
  if (phase_ == Phase::Idle) return;
  StepBackdrop();
  if (!slide_.HasArrived(Panel())) {
    slide_.StepEased(Panel(), kBumpSpeed);
  } else if (!fadingIn_ && !fadingOut_) {
    Finish();
  }
  if (phase_ != Phase::Idle) AwaitSteps();
}

Vec2 Pop::Beyond(ScrollDirections direction, float sign) const {
  // With a parent 1000 high and a node 400 high the reach is 700. Leaving Up ends at 700, and
  // entering Up starts at -700, since the sign puts the start on the opposite side.
  const Vec2 reach = sign * (Panel().Parent()->Size() + GetNode().Size()) / 2.0f;
  switch (direction) {
    case ScrollDirections::Up:
      return {rest_->x, reach.y};
    case ScrollDirections::Down:
      return {rest_->x, -reach.y};
    case ScrollDirections::Left:
      return {-reach.x, rest_->y};
    case ScrollDirections::Right:
      return {reach.x, rest_->y};
    case ScrollDirections::None:
      break;
  }
  return *rest_;
}

void Pop::SetPanelVisible(bool visible) const {
  if (Panel().IsOpacityGroup()) Panel().SetOpacity(visible ? 1 : 0);
}

void Pop::StepBackdrop() {
  Node* backdrop = settings_.fadeBackdrop.Get();
  if (!backdrop || !backdrop->IsOpacityGroup()) {
    fadingIn_ = fadingOut_ = false;
  } else if (fadingIn_) {
    fadingIn_ = backdrop->Opacity() < 1;
    backdrop->SetOpacity(backdrop->Opacity() + PerStep(kFadeSpeed));
  } else if (fadingOut_) {
    fadingOut_ = backdrop->Opacity() > 0;
    backdrop->SetOpacity(backdrop->Opacity() - PerStep(kFadeSpeed));
  }
}

void Pop::Finish() {
  Panel().SetOffset(*rest_);
  // The phase turns Idle before either signal goes out, so a handler may call BumpIn or BumpOut
  // and the phase it sets stands.
  if (std::exchange(phase_, Phase::Idle) == Phase::Showing) return bumpInComplete();
  // Back at its rest position the panel would flash up in a dialog that outlives its hiding.
  SetPanelVisible(false);
  bumpOutComplete();
}

}  // namespace tarnwick
