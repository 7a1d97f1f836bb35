/*
 * Reads the player's game choices from the preferences and writes them back when they change. The
 * constructors delegate from the fewest arguments to the most, so the shorter two look up just the
 * choices they were not given and the last one sets the fields. Of the methods here, three change
 * a field and store it, while the last changes the running match alone.
 */
#include "cardgame/rules/game_configuration.h"

#include <string_view>

#include "platform/core/enums.h"
#include "platform/core/preferences.h"

namespace tarnwick {
namespace {

constexpr std::string_view kTypeKey = "gameType";
constexpr std::string_view kVariantKey = "gameVariant";
constexpr std::string_view kDifficultyKey = "difficulty";

// A stored number that names nothing reads like an absent one.
template <class T>
T StoredChoice(std::string_view key) {
  // T{} is the enumerator numbered 0, so a stored difficulty of 9 reads as Easy and a stored type
  // of 9 as Single, not as None, which is -1.
  const auto choice = static_cast<T>(Prefs().GetInt(key));
  return Enums::IsDefined(choice) ? choice : T{};
}

template <class T>
void StoreChoice(std::string_view key, T choice) {
  // The number is stored, not the name, so reordering the enumerators would change what earlier
  // choices mean.
  Prefs().SetInt(key, static_cast<int>(choice));
  Prefs().Save();
}

}  // namespace

GameConfiguration::GameConfiguration() : GameConfiguration(StoredChoice<GameType>(kTypeKey)) {}

GameConfiguration::GameConfiguration(GameType type)
    : GameConfiguration(type, StoredChoice<GameVariant>(kVariantKey),
                        StoredChoice<tarnwick::Difficulty>(kDifficultyKey)) {}

GameConfiguration::GameConfiguration(GameType type, GameVariant variant,
                                     tarnwick::Difficulty difficulty, int playerId, int playerCount)
    : type_(type),
      variant_(variant),
      difficulty_(difficulty),
      playerId_(playerId),
      playerCount_(playerCount) {}

void GameConfiguration::SetType(GameType type) {
  type_ = type;
  StoreChoice(kTypeKey, type);
}

void GameConfiguration::SetVariant(GameVariant variant) {
  variant_ = variant;
  StoreChoice(kVariantKey, variant);
}

void GameConfiguration::SetDifficulty(tarnwick::Difficulty difficulty) {
  difficulty_ = difficulty;
  StoreChoice(kDifficultyKey, difficulty);
}

void GameConfiguration::UpdateVariant(GameVariant variant) {
  variant_ = variant;
  playerCount_ = kOnlinePlayerCount;
}

}  // namespace tarnwick
