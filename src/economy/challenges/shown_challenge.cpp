/*
 * Keeps the manager's active challenge together with the state it had at the last Refresh, so that
 * a screen can tell from IsStale when to draw itself anew.
 */
#include "economy/challenges/shown_challenge.h"

#include "economy/challenges/challenge_manager.h"

namespace tarnwick {

bool ShownChallenge::Refresh() {
  challenge_ = ChallengeManager::ActiveChallenge();
  state_ = challenge_ ? challenge_->State() : ChallengeState::None;
  return challenge_ != nullptr;
}

bool ShownChallenge::IsStale() const {
  if (challenge_ != ChallengeManager::ActiveChallenge()) return true;
  return challenge_ && challenge_->State() != state_;
}

bool ShownChallenge::HasLongProgress() const {
  // "3 / 5" has five characters and stays large, while "3 / 10" has six and counts as long.
  constexpr std::size_t kLongProgress = 6;
  return challenge_->ProgressText().size() >= kLongProgress;
}

}  // namespace tarnwick
