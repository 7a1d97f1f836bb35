// Decides how long the window's loop waits between two frames.
#pragma once

#include <chrono>

namespace tarnwick {

// While something moves or the player is at work, frames come at the game's rate. A screen on which
// at most a clock ticks gets a few frames a second, and one at once when there is input.
class FramePacer {
 public:
  void NoteInput() { lastActivity_ = SteadyClock::now(); }
  void NoteFrame(bool hasChanged);
  void WaitForNextFrame(int frameRate);

 private:
  using SteadyClock = std::chrono::steady_clock;

  SteadyClock::time_point nextFrame_ = SteadyClock::now();
  SteadyClock::time_point lastActivity_ = nextFrame_;
  int changesInARow_ = 0;
};

}  // namespace tarnwick
