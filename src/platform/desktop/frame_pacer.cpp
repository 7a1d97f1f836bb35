#include "platform/desktop/frame_pacer.h"

#include <algorithm>
#include <thread>

#include "platform/desktop/sdl.h"

namespace tarnwick {
namespace {

// Longer than the pauses within a move.
constexpr std::chrono::milliseconds kTimeToRest{600};
// Fewer are clocks that tick.
constexpr int kChangesOfAMovement = 4;
// A still screen wakes no more often than this for what asks for every frame.
constexpr std::chrono::milliseconds kShortestRest{125};

}  // namespace

FramePacer::FramePacer(Moment start)
    : nextFrame_(start), lastActivity_(start), lastChange_(start) {}

void FramePacer::NoteFrame(bool hasChanged, Moment now) {
  if (hasChanged) lastChange_ = now;
  changesInARow_ = hasChanged ? changesInARow_ + 1 : 0;
  if (changesInARow_ >= kChangesOfAMovement) lastActivity_ = now;
}

FramePacer::Wait FramePacer::NextWait(Moment now, int frameRate, std::optional<Seconds> due,
                                      bool mayMove) {
  // The picture may change in the frames to come: something moves on the fixed steps, which asks
  // for no frames, or something asks for them.
  const bool mayChange = mayMove || (due && *due < Seconds(kShortestRest));
  // A change in a frame after a rest is what came due, such as a clock's next second. Unless more
  // may change, no frame has to follow to see that it stays.
  if (rested_ && changesInARow_ == 1 && !mayChange) changesInARow_ = 0;
  // Input or movement may have begun what shows only in later frames.
  const bool watches = mayChange && now - lastActivity_ <= kTimeToRest;
  rested_ = changesInARow_ == 0 && !watches;
  if (!rested_) {
    nextFrame_ =
        std::max(nextFrame_ + SteadyClock::duration(std::chrono::seconds(1)) / frameRate, now);
    return {nextFrame_, false};
  }
  nextFrame_ = now;
  if (!due) return {Moment::max(), true};
  const auto rest = std::chrono::ceil<SteadyClock::duration>(*due);
  // What asks for every frame and shows no change gets only a few a second. What asks for a moment,
  // such as a spinner's next spoke or a fixed step, gets it, and what shows changes its frames.
  if (*due > Seconds(0) || now - lastChange_ <= kTimeToRest) {
    const auto frame = SteadyClock::duration(std::chrono::seconds(1)) / frameRate;
    return {now + std::max(rest, frame), true};
  }
  return {now + std::max<SteadyClock::duration>(rest, kShortestRest), true};
}

void FramePacer::WaitForNextFrame(int frameRate, std::optional<Seconds> due, bool mayMove) {
  const Moment now = SteadyClock::now();
  const Wait wait = NextWait(now, frameRate, due, mayMove);
  if (!wait.endsAtInput) return std::this_thread::sleep_until(wait.until);
  if (wait.IsForever()) {
    SDL_WaitEvent(nullptr);
  } else {
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(wait.until - now);
    SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds.count()));
  }
  nextFrame_ = SteadyClock::now();
}

}  // namespace tarnwick
