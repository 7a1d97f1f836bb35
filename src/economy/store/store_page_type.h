// The store's pages.
#pragma once

#include <boost/describe/enum.hpp>

namespace tarnwick {

// Values from Coins on index the chrome's page texts, so keep both in step.
enum class StorePageType { None = -1, Coins, Chips, Themes, Jokers, Special, Unlocks };
BOOST_DESCRIBE_ENUM(StorePageType, None, Coins, Chips, Themes, Jokers, Special, Unlocks)

}  // namespace tarnwick
