// What game is played, and by how many. The player's choices are kept in the preferences.
#pragma once

#include <boost/describe/enum.hpp>

namespace tarnwick {

enum class GameType { None = -1, Single, Tutorial, Online, Friendly };
BOOST_DESCRIBE_ENUM(GameType, None, Single, Tutorial, Online, Friendly)

enum class GameVariant { Regular, CutThroat, NoElimination, Banking, Switch };
BOOST_DESCRIBE_ENUM(GameVariant, Regular, CutThroat, NoElimination, Banking, Switch)

enum class Difficulty { Easy, Medium, Hard, Expert };
BOOST_DESCRIBE_ENUM(Difficulty, Easy, Medium, Hard, Expert)

inline constexpr int kOfflinePlayerCount = 4;
inline constexpr int kOnlinePlayerCount = 2;

class GameConfiguration {
 public:
  // The stored choices, for seat 0 of four.
  GameConfiguration();
  // The same with another type, which is not stored.
  explicit GameConfiguration(GameType type);
  // Neither reads nor writes the preferences.
  GameConfiguration(GameType type, GameVariant variant, tarnwick::Difficulty difficulty,
                    int playerId = 0, int playerCount = kOfflinePlayerCount);

  bool operator==(const GameConfiguration&) const = default;

  GameType Type() const { return type_; }
  GameVariant Variant() const { return variant_; }
  tarnwick::Difficulty Difficulty() const { return difficulty_; }
  // The local player's seat.
  int PlayerId() const { return playerId_; }
  int PlayerCount() const { return playerCount_; }

  bool IsSinglePlayer() const { return type_ == GameType::Single || type_ == GameType::Tutorial; }
  bool IsOnlineOrFriendly() const {
    return type_ == GameType::Online || type_ == GameType::Friendly;
  }

  // These three also store the choice at once.
  void SetType(GameType type);
  void SetVariant(GameVariant variant);
  void SetDifficulty(tarnwick::Difficulty difficulty);

  void SetPlayerId(int playerId) { playerId_ = playerId; }
  void SetPlayerCount(int playerCount) { playerCount_ = playerCount; }
  // Takes the variant of an online match, with its two seats, and stores nothing.
  void UpdateVariant(GameVariant variant);

 private:
  GameType type_;
  GameVariant variant_;
  tarnwick::Difficulty difficulty_;
  int playerId_ = 0;
  int playerCount_ = kOfflinePlayerCount;
};

}  // namespace tarnwick
