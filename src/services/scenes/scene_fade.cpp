/*
 * Moves a progress value between 0 (clear) and 1 (opaque) each update and draws it as the veil's
 * alpha. SetClosing picks the direction, and Refresh brings veil and blocker into line after every
 * change.
 */
#include "services/scenes/scene_fade.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/node.h"

namespace tarnwick {
namespace {

// A scene's first frame is a long one, which must not swallow its fade-in.
constexpr float kLongestOpeningStep = 1.0f / 30;

}  // namespace

void SceneFade::OnCreate() {
  GetNode().Fill();
  veil_ = GetNode().AddComponent<Box>(BoxStyle{.fill = color_});
  blocker_ = GetNode().AddComponent<Blocker>();
  Refresh();
}

void SceneFade::SetClosing(bool closing) {
  closing_ = closing;
  SetVisible(true);
}

void SceneFade::SetVisible(bool visible) {
  visible_ = visible;
  Refresh();
}

float SceneFade::Opacity() const {
  // Eases both ends of the fade: progress 0.25 gives 0.0625 * 2.5, about 0.16.
  return visible_ ? progress_ * progress_ * (3 - 2 * progress_) : 0;
}

void SceneFade::OnUpdate(float seconds) {
  if (!visible_ || (!closing_ && progress_ == 0)) return;
  // With a 0.3 second fade, a first frame of 0.5 seconds opens it by only a ninth.
  const float step = closing_ ? seconds : -std::min(seconds, kLongestOpeningStep);
  progress_ = std::clamp(progress_ + step / seconds_, 0.0f, 1.0f);
  Refresh();
  if (progress_ != (closing_ ? 1.0f : 0.0f)) GetEngine().WakeIn(0);
}

void SceneFade::Refresh() {
  veil_->SetColor(kWhite.WithAlpha(Opacity()));
  veil_->SetEnabled(Opacity() > 0);
  blocker_->SetEnabled(visible_ && closing_);
  if (veil_->IsEnabled() || blocker_->IsEnabled()) GetNode().BringToFront();
}

}  // namespace tarnwick
