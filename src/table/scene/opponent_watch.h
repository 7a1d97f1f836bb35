// Notices an online opponent who stays connected and no longer moves. Their own move timer makes a
// move for them after 30 seconds, so a turn that runs well past that means their game has stopped.
#pragma once

#include <optional>

namespace tarnwick {

class OpponentWatch {
 public:
  // Their turn's time, and a grace for a slow connection.
  static constexpr float kPatience = 30 + 15;

  // From the moment that the table waits for the opponent, unless it already does.
  void Start() {
    if (!waited_) waited_ = 0;
  }
  void Stop() { waited_.reset(); }

  // True once, as the wait runs out.
  bool Step(float seconds) {
    if (!waited_) return false;
    *waited_ += seconds;
    if (*waited_ < kPatience) return false;
    waited_.reset();
    return true;
  }

 private:
  std::optional<float> waited_;
};

}  // namespace tarnwick
