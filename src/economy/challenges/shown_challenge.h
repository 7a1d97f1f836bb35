// The challenge that a screen shows, and in which of its three guises.
#pragma once

#include <memory>

#include "economy/challenges/challenge.h"

namespace tarnwick {

class ShownChallenge {
 public:
  // Takes the manager's active challenge as it is now. False when there is none.
  bool Refresh();
  // The challenge has moved on, or another has taken its place, since the last Refresh.
  bool IsStale() const;

  explicit operator bool() const { return challenge_ != nullptr; }
  Challenge* operator->() const { return challenge_.get(); }

  bool IsCompleted() const { return state_ == ChallengeState::Completed; }
  bool IsLoading() const { return state_ == ChallengeState::Loading; }
  bool IsInProgress() const { return challenge_ && !IsCompleted() && !IsLoading(); }
  // Its progress text is too long for the large type.
  bool HasLongProgress() const;

 private:
  std::shared_ptr<Challenge> challenge_;
  ChallengeState state_ = ChallengeState::None;
};

}  // namespace tarnwick
