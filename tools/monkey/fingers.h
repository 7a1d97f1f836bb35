// Gestures that take time, made without holding up the frames of this game or of another.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "support/headless/headless.h"

namespace tarnwick {

// Each gesture follows those that are still to be made. Points are on the canvas.
class Fingers {
 public:
  explicit Fingers(Headless& game) : game_(game) {}

  bool IsBusy() const { return !steps_.empty(); }
  // Before each frame.
  void Advance(float seconds);

  void Wait(float seconds);
  void Tap(Vec2 point);
  // Whatever is so called by then, if anything.
  void Tap(std::string what);
  // Both are down before either is lifted.
  void TapBoth(Vec2 first, Vec2 second);
  void Drag(Vec2 from, Vec2 to, float seconds);
  // For the wheel, keys and text.
  void Send(Input input);

 private:
  struct Step {
    float delay;
    std::function<void()> make;
  };

  void Touch(PointerInput::Phase phase, Vec2 point, int pointer = kMousePointer);

  Headless& game_;
  std::deque<Step> steps_;
};

}  // namespace tarnwick
