/*
 * Turns drags, wheel notches and remaining speed into one scroll distance, from which OnLayout
 * places the content. On each update a held pointer comes first and only has its speed measured;
 * otherwise the content heads for the wheel's target, or else glides. A pull may take the distance
 * outside 0 to Range(), and Glide springs it back after release.
 */
#include "platform/engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/node.h"

namespace tarnwick {
namespace {

constexpr float kWheelStep = 220;
// The share of a pull beyond either end that the content follows.
constexpr float kStretch = 0.35f;
constexpr float kStopSpeed = 12;
// Rates of exponential approach, per second.
constexpr float kFriction = 3;
constexpr float kSpring = 14;
constexpr float kVelocityTracking = 20;

float Approach(float value, float target, float rate, float seconds) {
  const float next = std::lerp(target, value, std::exp(-rate * seconds));
  return std::abs(next - target) < 0.5f ? target : next;
}

}  // namespace

ScrollView::ScrollView(Axis axis, Node& content) : axis_(axis), content_(content) {}

float ScrollView::Range() const {
  const Vec2 excess = content_->Size() - GetNode().Size();
  return std::max(0.0f, axis_ == Axis::Horizontal ? excess.x : excess.y);
}

float ScrollView::NormalizedPosition() const { return Range() > 0 ? scroll_ / Range() : 0; }

void ScrollView::SetNormalizedPosition(float position) {
  scroll_ = position * Range();
  velocity_ = 0;
  wheelTarget_.reset();
}

void ScrollView::OnCreate() { GetNode().SetClips(true); }

void ScrollView::OnUpdate(float seconds) {
  // The drag speed below is divided by this time.
  if (seconds <= 0) return;
  if (pointer_) {
    // Smoothed over several frames, because this speed carries on as the glide after release.
    velocity_ = Approach(velocity_, (scroll_ - lastScroll_) / seconds, kVelocityTracking, seconds);
  } else if (wheelTarget_) {
    scroll_ = Approach(scroll_, *wheelTarget_, kSpring, seconds);
    if (scroll_ == *wheelTarget_) wheelTarget_.reset();
  } else {
    Glide(seconds);
  }
  // A glide outlasts the input that began it, so it asks for its frames.
  if (!pointer_ && (scroll_ != lastScroll_ || velocity_ != 0 || wheelTarget_)) {
    GetEngine().WakeIn(0);
  }
  lastScroll_ = scroll_;
}

void ScrollView::Glide(float seconds) {
  scroll_ += velocity_ * seconds;
  const bool beyondEnd = scroll_ != Clamped(scroll_);
  // Beyond an end the speed dies at a rate of 28 instead of 3, so that the spring soon prevails.
  velocity_ = Approach(velocity_, 0, beyondEnd ? 2 * kSpring : kFriction, seconds);
  if (std::abs(velocity_) < kStopSpeed) velocity_ = 0;
  if (beyondEnd) scroll_ = Approach(scroll_, Clamped(scroll_), kSpring, seconds);
}

void ScrollView::OnLayout() {
  const Vec2 size = content_->Size();
  const Vec2 centre = axis_ == Axis::Horizontal
                          ? Vec2(Range() / 2 - scroll_, 0)
                          : Vec2(0, (GetNode().Size().y - size.y) / 2 + scroll_);
  // The position is that of the pivot, so the centre is shifted by the pivot's distance from the
  // middle. A row 500 wide in a view of 300 has its centre at 100 when unscrolled, which lines up
  // the left edges at -150.
  content_->SetPosition(centre + (content_->Pivot() - 0.5f) * size);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (pointer_) return;
  pointer_ = event.pointerId;
  scrollAtPress_ = scroll_;
  velocity_ = 0;
  wheelTarget_.reset();
  DragBegan();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (pointer_ != event.pointerId) return;
  const float pulled = scrollAtPress_ + Along(event.pressPosition) - Along(event.position);
  // Within the range both ends of the lerp are equal and the content follows fully; a pull to -100
  // gives -35.
  scroll_ = std::lerp(Clamped(pulled), pulled, kStretch);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (pointer_ != event.pointerId) return;
  pointer_.reset();
  DragEnded();
}

void ScrollView::OnWheel(float notches) {
  if (pointer_) return;
  velocity_ = 0;
  // A further notch adds to the target still being approached, so two quick ones from 0 aim at 440
  // if the range allows.
  wheelTarget_ = Clamped(wheelTarget_.value_or(scroll_) + notches * kWheelStep);
  WheelTurned();
}

float ScrollView::Along(Vec2 point) const {
  const Vec2 local = GetNode().FromCanvas(point);
  // Negated because y grows upwards while a column runs down.
  return axis_ == Axis::Horizontal ? local.x : -local.y;
}

float ScrollView::Clamped(float scroll) const { return std::clamp(scroll, 0.0f, Range()); }

}  // namespace tarnwick
