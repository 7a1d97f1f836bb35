#include "economy/currency/time_left.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "platform/engine/engine.h"

namespace tarnwick {
namespace {

// Just past the second, so that the text has changed when the frame comes.
constexpr std::chrono::milliseconds kPastTheSecond{1};

// A countdown on screen is the one thing that changes there while nothing moves.
void WakeForTheNextSecond(Ticks left) {
  Engine* engine = Runtime::Current().Find<Engine>();
  if (!engine || left <= Ticks::zero()) return;
  const auto untilTheSecond = left % std::chrono::seconds(1) + kPastTheSecond;
  engine->WakeIn(std::chrono::duration<double>(untilTheSecond).count());
}

}  // namespace

std::string TimeLeftUntil(Moment end) {
  const Ticks left = std::max(end - Now(), Ticks::zero());
  WakeForTheNextSecond(left);
  const std::chrono::hh_mm_ss shown(left);
  return fmt::format("{:02}:{:02}:{:02}", shown.hours().count(), shown.minutes().count(),
                     shown.seconds().count());
}

}  // namespace tarnwick
