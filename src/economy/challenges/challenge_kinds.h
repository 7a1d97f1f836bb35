// The three kinds of challenge: those that count games, rounds won, and what the final hand holds.
#pragma once

#include <memory>
#include <string>

#include <boost/describe/enum.hpp>

#include "cardgame/cards/playing_card.h"
#include "economy/challenges/challenge.h"

namespace tarnwick {

enum class SeriesType { None, RoyalFlush, Straight, Pair, Triple, Suit };
BOOST_DESCRIBE_ENUM(SeriesType, None, RoyalFlush, Straight, Pair, Triple, Suit)

// Completed once its count reaches its target.
class CountingChallenge : public Challenge {
 public:
  // A fresh challenge of the kind that the entry's type asks for. Throws DataError when the type or
  // a parameter makes no sense.
  static std::shared_ptr<CountingChallenge> From(const Challenge& entry);

  explicit CountingChallenge(const Challenge& entry);

  int Progress() const override;
  std::string ProgressText() const override;

  int count = 0;
  int target = 0;

 protected:
  void Count(int amount);
};

class GameChallenge final : public CountingChallenge {
 public:
  using CountingChallenge::CountingChallenge;

  std::string ProgressTypeText() const override;
  void RecordGameEvent(const GameBoard& board) override;
};

class HandChallenge final : public CountingChallenge {
 public:
  using CountingChallenge::CountingChallenge;

  std::string ProgressTypeText() const override;
  // For a round that the local player won.
  void RecordHandEvent(const GameBoard& board, const EndRoundMove& move) override;
};

class MeldChallenge final : public CountingChallenge {
 public:
  explicit MeldChallenge(const Challenge& entry);

  std::string ProgressTypeText() const override { return "Melds"; }
  // The cards of a rank or a suit, or else the hands that held the meld.
  std::string CountedThings() const override;
  void RecordMeldEvent(const CardCollection& hand) override;

  PlayingCardSuit suit = PlayingCardSuit::None;
  int rank = 0;
  SeriesType seriesType = SeriesType::None;

 private:
  int MeldsIn(const CardCollection& hand) const;
  bool ApplyStraightChallenge(const CardCollection& hand) const;
};

}  // namespace tarnwick
