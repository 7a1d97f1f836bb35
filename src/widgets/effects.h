// The ways in which the game draws the eye and celebrates.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/engine/ui/view.h"

namespace tarnwick {

// For a call to action: swells gently twice when it is shown, a few seconds apart, and is
// then still, so that a screen left alone comes to rest. Disabling it ends that.
class Pulse final : public Component {
  void OnEnable() override { StartRoutine(Beat()); }
  void OnDisable() override;

  Routine Beat();
};

// Grows its node from nothing, with an overshoot, each time it is shown.
class PopIn final : public Component {
 public:
  explicit PopIn(float delay = 0) : delay_(delay) {}

 private:
  void OnEnable() override { StartRoutine(Grow()); }

  Routine Grow();

  float delay_;
};

// Throws pictures out from its centre once, each time it is shown: RewardBurst({"Particles/Coin"}).
View RewardBurst(std::initializer_list<std::string_view> pictures, int count = 26);
// One fall of confetti over its parent.
View Confetti();
// Still golden rays, to lay behind a reward.
View Halo(float size);

}  // namespace tarnwick
