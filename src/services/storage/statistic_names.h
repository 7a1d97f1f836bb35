// The names under which statistics are counted, on the device and on the backend.
#pragma once

#include <string>

#include <boost/describe/enum.hpp>

#include "cardgame/rules/game_configuration.h"

namespace tarnwick {

enum class StatisticType { GameCount, Victory, Loss, Mornel, Experience };
BOOST_DESCRIBE_ENUM(StatisticType, GameCount, Victory, Loss, Mornel, Experience)

// Regular.GameCount.Easy; experience is "Experience" whatever the game.
std::string GetStatisticName(GameVariant variant, StatisticType type, Difficulty difficulty);
// Switch.Loss.Online; Regular has no variant part.
std::string GetOnlineStatisticName(GameVariant variant, StatisticType type);

}  // namespace tarnwick
