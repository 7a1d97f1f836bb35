// One seat at the table.
#pragma once

#include <functional>
#include <string>

#include <boost/describe/enum.hpp>

#include "cardgame/cards/card_collection.h"

namespace tarnwick {

// Player is the local human, Phone a computer opponent and Remote the online opponent.
enum class PlayerType { None = -1, Player, Phone, Remote, Computer };
BOOST_DESCRIBE_ENUM(PlayerType, None, Player, Phone, Remote, Computer)

inline constexpr int kStartingTokens = 4;
// The token count given to a seat that is put out of the game.
inline constexpr int kOutOfGame = -1;

struct PlayerInfo {
  bool IsActive() const { return tokenCount >= 0; }

  void ShowCountdown(int seconds) const {
    if (timerMarker) timerMarker(true);
    UpdateCountdown(seconds);
  }
  void UpdateCountdown(int seconds) const {
    if (timerLabel) timerLabel(std::to_string(seconds));
  }

  int id = 0;
  PlayerType type = PlayerType::Phone;
  std::string name;
  // The value of the hand.
  float score = 0;
  int tokenCount = kStartingTokens;
  // In the round just settled; before the first, how many tokens the seat started short.
  int lostTokenCount = 0;
  CardCollection hand;
  // Points in NoElimination.
  int gameScore = 0;

  // Where a countdown would show. Neither is saved, and the table, which draws its own, sets
  // neither.
  std::function<void(bool shown)> timerMarker;
  std::function<void(const std::string& text)> timerLabel;
};

}  // namespace tarnwick
