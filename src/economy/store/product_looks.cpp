/*
 * Turns unlocks, offers, prices and themes into pictures and text for the cards and pages that
 * show them. The functions keep no state and build a new view on each call. Offer contents draw on
 * PresentationOf for the unlock's name and picture, and theme cards draw on ThemeSprite.
 */
#include "economy/store/product_looks.h"

#include <vector>

#include "economy/currency/currency_manager.h"
#include "widgets/elements.h"

namespace tarnwick {

Presentation PresentationOf(UnlockType unlock) {
  if (unlock == UnlockType::Expert) return PresentationOf(Difficulty::Expert);
  // The cast needs CutThroat to Switch to be consecutive and to have the same numbers as their
  // GameVariant twins. Reordering either enum would show the wrong variant and still compile.
  if (unlock >= UnlockType::CutThroat && unlock <= UnlockType::Switch) {
    return PresentationOf(static_cast<GameVariant>(unlock));
  }
  return {.color = Palette::kLake, .picture = "Store/Unlock"};
}

View OfferContents(const InAppPurchase& offer) {
  const auto amountOf = [&](std::string_view type) {
    const PurchaseReward* reward = offer.LastReward(type);
    return std::to_string(reward ? reward->amount : 0);
  };
  std::vector<View> parts;
  parts.push_back(Amount("Currency/Coin", amountOf(RewardType::kCoins), "Coins"));
  parts.push_back(Amount("Currency/Joker", amountOf(RewardType::kJokers), "Jokers"));
  if (offer.LastReward(RewardType::kMode)) {
    // The unlock comes from the same call that Grant makes in the purchase manager, and not from
    // the reward's own id.
    const Presentation unlock = PresentationOf(CurrencyManager::GetSpecialOfferUnlock());
    parts.push_back(
        Row(Picture(unlock.picture).Height(110),
            Column(Text(unlock.name, Type::kTitle.Sized(48)), Text("UNLOCKED", Type::kCaption))
                .Gap(0)
                .Aligned(Align::Start))
            .Gap(12));
  }
  return Row(std::move(parts)).Gap(56);
}

View PriceTag(int cost, bool inCoins) {
  return Row(Picture(inCoins ? "Currency/Coin" : "Currency/Chip").Size(50),
             Text(GroupedNumber(cost), Type::kStrong))
      .Gap(12)
      .Padding({.left = 12, .right = 28})
      .Height(68)
      .Backed(Surface::Pill());
}

Sprite ThemeSprite(const ThemeConfiguration& theme, std::string_view image) {
  const auto path = theme.GetImagePath(image);
  return path ? LoadSprite(*path) : nullptr;
}

View ThemeCards(const ThemeConfiguration& theme, float cardHeight) {
  std::vector<View> cards;
  // For a height of 100 the outer cards sit at x -42 and 42, both at y -5, tilted 12 degrees in
  // opposite directions. The middle one is added last, upright at the origin.
  for (const float side : {-1.0f, 1.0f, 0.0f}) {
    cards.push_back(Picture(ThemeSprite(theme, ThemeImage::kCardBack))
                        .Height(cardHeight)
                        .At(side * cardHeight * 0.42f, side * side * cardHeight * -0.05f)
                        .Rotation(side * -12));
  }
  return Group(std::move(cards)).Size(cardHeight * 1.8f, cardHeight * 1.15f);
}

}  // namespace tarnwick
