/*
 * Drives the opacity of a picture and the scale of its node through states that advance in fixed
 * steps. Present, Show and Hide choose the state, Present after a delay, and OnFixedUpdate then
 * moves scale and alpha by precomputed amounts. Brightening passes into Pulse by itself, and
 * fading out ends in None, where stepping stops.
 */
#include "table/view/card_highlighter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/log.h"

namespace tarnwick {
namespace {

constexpr float kFlashSeconds = 0.2f;
constexpr float kOpaque = 255;
// Fifty steps of 5.1 fall just short of 255 in floats.
constexpr float kRounding = 0.001f;

}  // namespace

void CardHighlighter::Initialize() {
  // Clear may come before OnCreate, so both call this and only the first call works. Later changes
  // to the fade and pulse times are therefore not picked up.
  if (std::exchange(isInitialized_, true)) return;
  const auto pictures = GetNode().GetAll<Graphic>();
  if (pictures.empty()) {
    Log::Warning("Highlighter: Missing Highlighter Image on {}", GetNode().Name());
  } else {
    image_ = pictures.front();
  }
  SetAlpha(0);
  presentSpeed_ = settings.alphaHigh * kFixedStep / settings.presentTime;
  fadeSpeed_ = settings.alphaHigh * kFixedStep / settings.fadeTime;
  pulseSpeed_ = (settings.alphaHigh - settings.alphaLow) * kFixedStep / settings.pulseTime;
  InitializeScale();
}

void CardHighlighter::InitializeScale() {
  const Vec2 size = GetNode().Size();
  const float shorter = std::min(size.x, size.y);
  // Dividing by the size makes both sides grow by the same length. At 200 by 100 and a modifier of
  // 0.1, growth is (0.05, 0.1), which is 10 units each way.
  const Vec2 growth = settings.scaleModifier * (shorter > 0 ? shorter / size : Vec2(1));
  // Whatever scale the node has at this call becomes the one it rests at.
  scaleMinTarget_ = GetNode().Scale();
  scaleMaxTarget_ = scaleMinTarget_ + growth;
  scaleSpeed_ = growth * kFixedStep / settings.presentScaleTime;
}

void CardHighlighter::Present(float delay) {
  GetNode().SetActive(true);
  StartRoutine(PresentAfter(delay));
}

Routine CardHighlighter::PresentAfter(float delay) {
  co_await Seconds(delay);
  state_ = State::Present;
  InitializeScale();
}

void CardHighlighter::Show() {
  GetNode().SetActive(true);
  if (state_ != State::Pulse) state_ = State::FadeIn;
}

void CardHighlighter::Hide() {
  if (state_ != State::None) state_ = State::FadeOut;
}

void CardHighlighter::Flash() {
  Show();
  StartRoutine(HideAfter(kFlashSeconds));
}

Routine CardHighlighter::HideAfter(float delay) {
  co_await Seconds(delay);
  Hide();
}

void CardHighlighter::Clear() {
  Initialize();
  // A delayed Present or Hide left running would change the state again after the reset.
  StopAllRoutines();
  state_ = State::None;
  SetAlpha(0);
  GetNode().SetScale(scaleMinTarget_);
}

void CardHighlighter::OnFixedUpdate() {
  if (state_ == State::None) return;
  StepScale();
  StepAlpha();
}

void CardHighlighter::StepScale() {
  Vec2 scale = GetNode().Scale();
  if (state_ != State::Present) {
    if (scale.x <= scaleMinTarget_.x) return;
    // Outside Present the scale may only shrink back, even if the pop was cut short while growing.
    if (scaleSpeed_.x > 0) scaleSpeed_ = -scaleSpeed_;
  }
  scale += scaleSpeed_;
  if (scale.x >= scaleMaxTarget_.x) {
    scale = scaleMaxTarget_;
    scaleSpeed_ = -scaleSpeed_;
  } else if (scale.x < scaleMinTarget_.x) {
    // The speed stays negative here, so later steps are put back to the minimum too, and Present
    // pops once instead of looping.
    scale = scaleMinTarget_;
  }
  GetNode().SetScale(scale);
}

void CardHighlighter::StepAlpha() {
  switch (state_) {
    case State::Present:
      return Brighten(presentSpeed_);
    case State::FadeIn:
      return Brighten(fadeSpeed_);
    case State::Pulse:
      SetAlpha(std::clamp(currentAlpha_ + pulseSpeed_, settings.alphaLow, settings.alphaHigh));
      // The clamp lands exactly on a bound, which is what makes comparing floats for equality
      // work.
      if (currentAlpha_ == settings.alphaLow || currentAlpha_ == settings.alphaHigh) {
        pulseSpeed_ = -pulseSpeed_;
      }
      return;
    case State::FadeOut:
      SetAlpha(std::max(0.0f, currentAlpha_ - fadeSpeed_));
      if (currentAlpha_ == 0) state_ = State::None;
      return;
    case State::None:
    case State::Flash:
      return;
  }
}

void CardHighlighter::Brighten(float speed) {
  SetAlpha(currentAlpha_ + speed);
  if (currentAlpha_ + kRounding < settings.alphaHigh) return;
  SetAlpha(settings.alphaHigh);
  // A pulse starts from the top, whichever way an earlier one was heading when it was interrupted.
  pulseSpeed_ = -std::abs(pulseSpeed_);
  state_ = State::Pulse;
}

void CardHighlighter::SetAlpha(float alpha) {
  currentAlpha_ = alpha;
  if (image_) image_->SetColor(kWhite.WithAlpha(std::trunc(alpha) / kOpaque));
}

}  // namespace tarnwick
