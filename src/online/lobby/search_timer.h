// Decides when a player who finds nobody is given a computer opponent.
#pragma once

#include <cstddef>

namespace tarnwick {

class SearchTimer {
 public:
  enum class Verdict { KeepSearching, ComputerOpponent, TimeUp };

  // The search is over with any verdict but the first.
  Verdict Step(float seconds);
  // Until the next step that may give a verdict.
  float SecondsUntilVerdict() const;

 private:
  float timeLeft_ = 30;
  std::size_t nextBotCheck_ = 0;
};

}  // namespace tarnwick
