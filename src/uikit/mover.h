// Moves its node by an offset, once or back and forth, and spins it.
#pragma once

#include <sigc++/sigc++.h>

#include "uikit/animation.h"

namespace tarnwick {

class Mover final : public Animation {
 public:
  struct Settings {
    bool useStartPosition = false;
    Vec2 startPosition{0};
    // From the start position.
    Vec2 endTarget{0};
    bool easeIn = false;
    bool bounce = false;
    // The seconds that one move takes.
    float moveSpeed = 0;
    // Degrees on each step.
    float rotateSpeed = 0;
  };

  explicit Mover(const Settings& settings) : settings_(settings) {}

  sigc::signal<void()> stoppedMoving;

 private:
  void OnEnable() override { Begin(); }
  void OnDisable() override { GetNode().SetOffset(start_); }
  void OnFixedUpdate() override;
  void Begin() override;

  void StepMove();

  Settings settings_;
  Vec2 start_{0};
  Slide slide_;
  bool moving_ = false;
};

}  // namespace tarnwick
