/*
 * Runs a series of shrinking pulses on a node's scale, then rests or goes idle. Begin takes the
 * current scale as the rest scale, so both ways out of a series put that scale back. OnFixedUpdate
 * counts the steps between the phases.
 */
#include "uikit/bouncer.h"

#include <cmath>

namespace tarnwick {
namespace {

// An amplitude of 8 gives pulses of -6, 4.5 and so on, until 0.5 or less ends the series.
constexpr float kRebound = -0.75f;
constexpr float kSmallestAmplitude = 0.5f;
constexpr float kScalePerAmplitude = 0.05f;

}  // namespace

void Bouncer::Begin() {
  const float delay = settings_.bounceRestartDelay;
  restScale_ = GetNode().Scale();
  amplitude_ = settings_.bounceMax;
  untilFlip_ = StepsIn(settings_.bounceSpeed);
  // A random delay is cut to whole seconds: 3 gives 1 to 4.
  untilRestart_ = StepsIn(settings_.randomBounceDelay ? std::trunc(Varied(delay)) : delay);
  phase_ = Phase::Bouncing;
  AwaitSteps();
}

void Bouncer::OnDisable() {
  // The next series would otherwise take a pulse for the node's rest scale.
  if (std::exchange(phase_, Phase::Idle) == Phase::Bouncing) GetNode().SetScale(restScale_);
}

void Bouncer::OnFixedUpdate() {
  if (phase_ == Phase::Bouncing) {
    StepSeries();
  } else if (phase_ == Phase::Resting && RunsOut(untilRestart_)) {
    Begin();
  }
  // A series changes the scale only at each flip.
  if (phase_ == Phase::Bouncing) AwaitSteps(untilFlip_ + 1);
  // RunsOut tests before it lowers, so a count of 3 runs out on the fourth call.
  if (phase_ == Phase::Resting) AwaitSteps(untilRestart_ + 1);
}

void Bouncer::StepSeries() {
  if (Length(amplitude_) <= kSmallestAmplitude) {
    GetNode().SetScale(restScale_);
    phase_ = settings_.burstBounce ? Phase::Idle : Phase::Resting;
    if (settings_.burstBounce) StoppedMoving();
  } else if (RunsOut(untilFlip_)) {
    amplitude_ *= kRebound;
    untilFlip_ = StepsIn(settings_.bounceSpeed);
    GetNode().SetScale(restScale_ + amplitude_ * kScalePerAmplitude);
  }
}

}  // namespace tarnwick
