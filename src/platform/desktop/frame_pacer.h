// Decides how long the window's loop waits between two frames.
#pragma once

#include <chrono>
#include <optional>

namespace tarnwick {

// While something moves or the player is at work, frames come at the game's rate. A still screen
// sleeps until the engine has work due, such as a clock's next second, or until input comes; what
// shows a change at moments of its own, such as a spinner's spokes, gets a frame at each.
class FramePacer {
 public:
  using SteadyClock = std::chrono::steady_clock;
  using Moment = SteadyClock::time_point;
  using Seconds = std::chrono::duration<double>;

  // Until `until`; a wait that input may end stops at the first event.
  struct Wait {
    Moment until;
    bool endsAtInput = false;
    bool IsForever() const { return until == Moment::max(); }
  };

  explicit FramePacer(Moment start = SteadyClock::now());

  void NoteInput(Moment now) { lastActivity_ = now; }
  void NoteFrame(bool hasChanged, Moment now);
  // `due` is how soon the engine has work, none when only input would bring any. `mayMove` says
  // that something runs which could have begun to move in the last frame without asking for the
  // next one.
  Wait NextWait(Moment now, int frameRate, std::optional<Seconds> due, bool mayMove = true);
  // Whether the last wait was a rest, in which nothing was due.
  bool HasRested() const { return rested_; }

  // Waits as NextWait says.
  void WaitForNextFrame(int frameRate, std::optional<Seconds> due, bool mayMove);

 private:
  Moment nextFrame_;
  Moment lastActivity_;
  Moment lastChange_;
  int changesInARow_ = 0;
  bool rested_ = false;
};

}  // namespace tarnwick
