// How the things that the store hands out are shown, wherever they appear.
#pragma once

#include <string_view>

#include "economy/store/in_app_purchase.h"
#include "economy/themes/theme_configuration.h"
#include "platform/engine/ui/view.h"
#include "services/storage/unlock_type.h"
#include "widgets/game_names.h"

namespace tarnwick {

// For Expert and the four variants.
Presentation PresentationOf(UnlockType unlock);

// Its coins, its jokers and the unlock that it brings, side by side.
View OfferContents(const InAppPurchase& offer);
// A cost on a pill.
View PriceTag(int cost, bool inCoins = true);

// Empty when the theme lacks that image.
Sprite ThemeSprite(const ThemeConfiguration& theme, std::string_view image);
// Three of its card backs in a fan.
View ThemeCards(const ThemeConfiguration& theme, float cardHeight);

}  // namespace tarnwick
