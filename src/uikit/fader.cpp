/*
 * Loops the opacity of an overlay image laid on the node. OnCreate checks for a picture and a
 * fade, OnEnable builds the overlay, and Begin draws the times of each cycle afresh. OnFixedUpdate
 * plays the cycle and then starts another or, for a burst, deactivates the node.
 */
#include "uikit/fader.h"

#include <algorithm>

#include "platform/core/log.h"

namespace tarnwick {

void Fader::OnCreate() {
  if (!settings_.fadeSprite && !GetNode().Get<Image>()) {
    return Log::Warning("Pop: Missing Image on {}", GetNode().Name());
  }
  valid_ = settings_.fadeIn != 0 || settings_.fadeOut != 0;
}

void Fader::OnEnable() {
  if (!valid_) return;
  const auto* own = GetNode().Get<Image>();
  image_ = AddOverlayImage(GetNode(), "fader", settings_.faderMaterial);
  if (settings_.fadeSprite) {
    image_->SetSprite(settings_.fadeSprite);
    image_->GetNode().SetSize(settings_.fadeSprite->size);
  } else {
    // Relies on OnCreate, which leaves valid_ false when there is neither a sprite nor an image.
    image_->SetSprite(own->GetSprite());
    image_->SetFit(own->Fit());
  }
  image_->SetColor(settings_.colour.WithAlpha(0));
  Begin();
}

void Fader::OnDisable() {
  if (image_) image_->GetNode().Destroy();
}

void Fader::Begin() {
  opacity_ = 0;
  wait_ = StepsIn(settings_.fadeLoopDelay);
  rise_ = Varied(PerStep(settings_.fadeIn), settings_.randomFadeIn);
  hold_ = Varied(StepsIn(settings_.fadeDelay), settings_.randomFadeDelay);
  fall_ = Varied(PerStep(settings_.fadeOut), settings_.randomFadeOut);
  AwaitSteps();
}

void Fader::OnFixedUpdate() {
  if (!image_) return;
  const bool cycleEnded = !StepCycle();
  // Resets the opacity before it is shown, as the cycle ends below 0.
  if (cycleEnded) Begin();
  image_->SetColor(settings_.colour.WithAlpha(std::min(opacity_, 1.0f)));
  if (cycleEnded && settings_.burstFader) {
    fadeComplete();
    GetNode().SetActive(false);
  } else {
    AwaitSteps(wait_ > 0 ? wait_ : rise_ > 0 ? 1 : hold_ + 1);
  }
}

bool Fader::StepCycle() {
  if (wait_ > 0) {
    if (--wait_ <= 0 && rise_ == 0) opacity_ = settings_.colour.a;
  } else if (rise_ > 0) {
    opacity_ += rise_;
    if (opacity_ >= settings_.colour.a) rise_ = 0;
  } else if (RunsOut(hold_)) {
    opacity_ -= fall_;
  }
  // Exactly 0 still belongs to the cycle; with a fadeOut of 0 nothing is taken off and it never
  // ends.
  return opacity_ >= 0;
}

}  // namespace tarnwick
