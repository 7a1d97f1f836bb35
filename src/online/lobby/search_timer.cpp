/*
 * Counts a search down from 30 seconds and, on reaching 25, 20 and 10 left, draws whether to end
 * it with a computer opponent.
 */
#include "online/lobby/search_timer.h"

#include <array>

#include "platform/core/random.h"

namespace tarnwick {
namespace {

struct BotCheck {
  float secondsLeft;
  int percentChance;
};

constexpr std::array<BotCheck, 3> kBotChecks{{{25, 25}, {20, 35}, {10, 60}}};

}  // namespace

SearchTimer::Verdict SearchTimer::Step(float seconds) {
  timeLeft_ -= seconds;
  if (nextBotCheck_ < kBotChecks.size() && timeLeft_ <= kBotChecks[nextBotCheck_].secondsLeft) {
    // The index advances even when the draw fails, so each check is drawn once.
    const int chance = kBotChecks[nextBotCheck_++].percentChance;
    if (RandomRange(0, 100) < chance) return Verdict::ComputerOpponent;
  }
  return timeLeft_ <= 0 ? Verdict::TimeUp : Verdict::KeepSearching;
}

// Zero or less when that step is already due.
float SearchTimer::SecondsUntilVerdict() const {
  const float next = nextBotCheck_ < kBotChecks.size() ? kBotChecks[nextBotCheck_].secondsLeft : 0;
  return timeLeft_ - next;
}

}  // namespace tarnwick
