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
constexpr int kRestingFrameMilliseconds = 125;

}  // namespace

void FramePacer::NoteFrame(bool hasChanged) {
  changesInARow_ = hasChanged ? changesInARow_ + 1 : 0;
  if (changesInARow_ >= kChangesOfAMovement) lastActivity_ = SteadyClock::now();
}

void FramePacer::WaitForNextFrame(int frameRate) {
  const auto now = SteadyClock::now();
  if (changesInARow_ == 0 && now - lastActivity_ > kTimeToRest) {
    SDL_WaitEventTimeout(nullptr, kRestingFrameMilliseconds);
    nextFrame_ = SteadyClock::now();
    return;
  }
  nextFrame_ =
      std::max(nextFrame_ + SteadyClock::duration(std::chrono::seconds(1)) / frameRate, now);
  std::this_thread::sleep_until(nextFrame_);
}

}  // namespace tarnwick
