// A timed goal. The kinds in challenge_kinds.h say what counts towards it.
#pragma once

#include <functional>
#include <map>
#include <string>

#include <boost/describe/enum.hpp>

#include "platform/core/clock.h"
#include "services/storage/stored_moment.h"

namespace tarnwick {

class CardCollection;
class GameBoard;
struct EndRoundMove;

enum class ChallengeType { PlayGames, WinGames, WinHands, Mornel, MeldRank, MeldSeries };
BOOST_DESCRIBE_ENUM(ChallengeType, PlayGames, WinGames, WinHands, Mornel, MeldRank, MeldSeries)

// Loading is the wait before a challenge starts.
enum class ChallengeState { None, Active, Completed, Expired, Loading };
BOOST_DESCRIBE_ENUM(ChallengeState, None, Active, Completed, Expired, Loading)

// On its own, an entry of the catalogue.
class Challenge {
 public:
  virtual ~Challenge() = default;

  // In percent; it can pass 100.
  virtual int Progress() const { return 0; }
  virtual std::string ProgressText() const { return "0"; }
  virtual std::string ProgressTypeText() const { return {}; }
  // What the progress counts, in the words that the screens show beside it.
  virtual std::string CountedThings() const { return ProgressTypeText(); }

  virtual void RecordGameEvent(const GameBoard& /*board*/) {}
  virtual void RecordGameStartEvent(const GameBoard& /*board*/) {}
  virtual void RecordHandEvent(const GameBoard& /*board*/, const EndRoundMove& /*move*/) {}
  virtual void RecordMeldEvent(const CardCollection& /*hand*/) {}

  // Catches up with the clock first: a wait that is over starts the challenge, and a challenge
  // whose day is over expires.
  ChallengeState State();
  ChallengeState LastKnownState() const { return state_; }
  void SetState(ChallengeState state) { state_ = state; }

  void StartChallenge();
  void StartLoadingTimer();
  std::string TimeLeftForChallengeProgress() const;

  std::string name;
  std::string description;
  ChallengeType type = ChallengeType::PlayGames;
  std::map<std::string, std::string, std::less<>> parameters;
  // Of the challenge, or of the wait while it is Loading.
  Moment challengeEndTime = kEarliestMoment;

 private:
  ChallengeState state_ = ChallengeState::None;
};

}  // namespace tarnwick
