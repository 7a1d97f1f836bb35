/*
 * Takes a node through an entry, a pause and an exit, with a slide and a fade running side by
 * side. Begin works out both ends from the rest offset and sets which parts take place;
 * OnFixedUpdate then steps them until none is left. The exit of each channel waits for the pause
 * and for the other channel's entry.
 */
#include "uikit/bump.h"

#include <cmath>

namespace tarnwick {

void Bump::OnEnable() {
  begun_ = active_ = false;
  if (GetNode().IsOpacityGroup()) GetNode().SetOpacity(0);
  BeginAfter(EndOfFrame());
}

void Bump::Begin() {
  // TriggerBumpOut may get here before the delayed call does; the later of the two changes
  // nothing.
  if (std::exchange(begun_, true)) return;
  Node& node = GetNode();
  // Kept from the first run, since a finished exit can leave the node elsewhere.
  if (!rest_) rest_ = node.Offset();
  const bool fades = CheckOpacityGroup(node);
  const bool leaves = !settings_.triggerBumpOut;
  fade_ = {fades && settings_.fadeIn > 0, fades && leaves && settings_.fadeOut > 0};
  slide_ = {!IsZero(settings_.bumpInOffset), leaves && !IsZero(settings_.bumpOutOffset)};

  const Vec2 entry = Displaced(settings_.bumpInOffset);
  const Vec2 exit = Displaced(settings_.bumpOutOffset);
  node.SetOffset(entry);
  if (fades) node.SetOpacity(fade_.entering ? 0 : settings_.defaultAlpha);
  way_.Begin(entry, slide_.entering ? *rest_ : exit);
  // Both slides go at the entry's speed, or at the exit's own when there is no entry.
  speed_ = Length((slide_.entering ? entry : exit) - *rest_) * PerStep(settings_.bumpSpeed);
  pause_ = StepsIn(settings_.bumpPause);
  active_ = IsEntering() || IsLeaving();
  if (active_) AwaitSteps();
}

void Bump::TriggerBumpOut() {
  Begin();
  fade_.leaving = GetNode().IsOpacityGroup() && settings_.fadeOut > 0;
  slide_.leaving = !IsZero(settings_.bumpOutOffset);
  pause_ = 0;
  active_ = true;
  AwaitSteps();
}

void Bump::OnFixedUpdate() {
  if (!active_) return;
  const bool wasEntering = IsEntering();
  const bool wasLeaving = IsLeaving();
  // Read before the steps, so the pause starts counting on the step after the first entry has
  // ended.
  const bool holding = (GetNode().IsOpacityGroup() && !fade_.entering) || !slide_.entering;
  StepFade();
  StepSlide();
  if (holding) --pause_;

  const bool left = wasLeaving && !IsLeaving();
  // Set before the signals, so that a handler can call TriggerBumpOut and keep the node moving.
  active_ = IsEntering() || IsLeaving();
  if (wasEntering && !IsEntering()) BumpInComplete();
  if (left) BumpOutComplete();
  if (active_) AwaitSteps();
  if (!active_ && settings_.deleteMe) DeleteThisObject();
}

Vec2 Bump::Displaced(Vec2 offset) const {
  if (!settings_.sourceScene) return *rest_ + offset;
  const Vec2 size = settings_.sourceScene->Size();
  // With a source 800 wide, an offset of (-5, 0) gives x = -800 and the rest y.
  return {offset.x == 0 ? rest_->x : std::copysign(size.x, offset.x),
          offset.y == 0 ? rest_->y : std::copysign(size.y, offset.y)};
}

void Bump::StepFade() {
  Node& node = GetNode();
  if (fade_.entering) {
    const float full = std::min(settings_.defaultAlpha, 1.0f);
    fade_.entering = node.Opacity() < full;
    node.SetOpacity(std::min(full, node.Opacity() + PerStep(settings_.fadeIn)));
  } else if (pause_ <= 0 && fade_.leaving && !slide_.entering) {
    fade_.leaving = node.Opacity() > 0;
    node.SetOpacity(node.Opacity() - PerStep(settings_.fadeOut));
  }
}

void Bump::StepSlide() {
  const bool mayLeave = pause_ <= 0 && slide_.leaving && !fade_.entering;
  if (!slide_.entering && !mayLeave) return;
  if (!way_.HasArrived(GetNode())) return Move();
  GetNode().SetOffset(way_.Target());
  (slide_.entering ? slide_.entering : slide_.leaving) = false;
  way_.Begin(way_.Target(), Displaced(settings_.bumpOutOffset));
}

void Bump::Move() {
  // A steady speed of 0 would never arrive, so it takes the eased path, which jumps to the target
  // when bumpSpeed is 0.
  if (settings_.noLerp && speed_ > 0) {
    way_.StepSteady(GetNode(), speed_);
  } else {
    way_.StepEased(GetNode(), settings_.bumpSpeed);
  }
}

}  // namespace tarnwick
