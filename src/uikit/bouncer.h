// Pulses its node's scale with a shrinking amplitude, rests, and starts again.
#pragma once

#include <sigc++/sigc++.h>

#include "uikit/animation.h"

namespace tarnwick {

class Bouncer final : public Animation {
 public:
  struct Settings {
    // In twentieths of the scale.
    Vec2 bounceMax{0};
    // Seconds between two flips, and between two series.
    float bounceSpeed = 0;
    float bounceRestartDelay = 0;
    bool randomBounceDelay = false;
    // One series only.
    bool burstBounce = false;
  };

  explicit Bouncer(const Settings& settings) : settings_(settings) {}

  sigc::signal<void()> StoppedMoving;

 private:
  enum class Phase { Idle, Bouncing, Resting };

  void OnEnable() override { BeginAfter(EndOfFrame()); }
  void OnDisable() override;
  void OnFixedUpdate() override;
  void Begin() override;

  void StepSeries();

  Settings settings_;
  Phase phase_ = Phase::Idle;
  Vec2 restScale_{1};
  Vec2 amplitude_{0};
  float untilFlip_ = 0;
  float untilRestart_ = 0;
};

}  // namespace tarnwick
