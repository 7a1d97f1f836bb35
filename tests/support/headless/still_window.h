// Runs a headless game as the desktop window's loop does, with its frame pacer, on the virtual
// clock and with no input: what a window that is left alone shows, and when it wakes.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/draw_list.h"
#include "support/headless/headless.h"

namespace tarnwick {

class FramePacer;

class StillWindow {
 public:
  explicit StillWindow(Headless& game);
  StillWindow(const StillWindow&) = delete;
  StillWindow& operator=(const StillWindow&) = delete;
  ~StillWindow();

  // Lets `seconds` pass, in frames or in the window's sleep.
  void Run(double seconds);
  // Runs until `done` holds, at most `patience` seconds: false if it never did.
  bool RunUntil(const std::function<bool()>& done, double patience);
  // The wait ends `seconds` after the last frame, unless it ended sooner, and by no input: as a
  // stopped process's does when it runs again.
  void WakeAfter(double seconds);
  bool SleepsUntilInput() const;
  // The engine's time at each frame that showed a change.
  const std::vector<double>& Changes() const { return changes_; }
  int Frames() const { return frames_; }

 private:
  using Moment = std::chrono::steady_clock::time_point;

  double SecondsToNextFrame() const;
  Moment Later(double seconds) const;
  // Runs the next frame and learns how long the window waits after it.
  void Step();

  Headless& game_;
  // The last frame's moment, and the moment that the window has reached.
  Moment now_;
  Moment at_;
  std::unique_ptr<FramePacer> pacer_;
  Moment nextFrame_;
  bool afterRest_ = false;
  int frames_ = 0;
  DrawList shown_;
  std::vector<double> changes_;
};

}  // namespace tarnwick
