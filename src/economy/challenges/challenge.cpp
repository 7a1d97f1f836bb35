/*
 * Runs a challenge's clock: a 22-hour wait, then a day to reach the goal. One end time serves
 * both, and a period that has run out takes effect only when State is called.
 */
#include "economy/challenges/challenge.h"

#include <chrono>

#include "economy/currency/time_left.h"
#include "services/analytics/analytics_manager.h"

namespace tarnwick {
namespace {

constexpr std::chrono::days kChallengeLength{1};
constexpr std::chrono::hours kWaitBetweenChallenges{22};

}  // namespace

ChallengeState Challenge::State() {
  // The day counts from this call, not from the end of the wait: a wait that ended at 10:00 and is
  // noticed at 15:00 gives until 15:00 the next day. The new end time also keeps the test below
  // from expiring the challenge at once.
  if (state_ == ChallengeState::Loading && Now() >= challengeEndTime) StartChallenge();
  if (state_ == ChallengeState::Active && Now() >= challengeEndTime) {
    AnalyticsManager::LogChallengeExpired(name);
    state_ = ChallengeState::Expired;
  }
  return state_;
}

void Challenge::StartChallenge() {
  challengeEndTime = Now() + kChallengeLength;
  AnalyticsManager::LogChallengeStarted(name);
  state_ = ChallengeState::Active;
}

void Challenge::StartLoadingTimer() {
  challengeEndTime = Now() + kWaitBetweenChallenges;
  state_ = ChallengeState::Loading;
}

std::string Challenge::TimeLeftForChallengeProgress() const {
  return TimeLeftUntil(challengeEndTime);
}

}  // namespace tarnwick
