// A product of the store's catalogue: a bundle of rewards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/account/wallet.h"

namespace tarnwick {

namespace RewardType {
inline constexpr std::string_view kCoins = "coins";
inline constexpr std::string_view kChips = "chips";
inline constexpr std::string_view kJokers = "jokers";
// Marks the product as the running special offer.
inline constexpr std::string_view kSpecial = "special";
// An unlock: see CurrencyManager::GetSpecialOfferUnlock.
inline constexpr std::string_view kMode = "mode";
}  // namespace RewardType

namespace OfferId {
inline constexpr std::string_view kInitial = "iap.special.initial";
inline constexpr std::string_view kSmall = "iap.special.small";
inline constexpr std::string_view kLarge = "iap.special.large";
}  // namespace OfferId

struct PurchaseReward {
  // Of a "mode" reward: the name of an UnlockType, or empty to let the offer choose.
  std::string id;
  std::string type;
  int amount = 0;
};

struct InAppPurchase {
  bool IsSpecialOffer() const;
  // What a special offer says that it saves; empty when it makes no such claim.
  std::string_view DiscountLabel() const;

  // The sum of the rewards of that type.
  int Quantity(std::string_view rewardType) const;
  // Null when there is none of that type.
  const PurchaseReward* LastReward(std::string_view rewardType) const;

  GrantedProduct AsGranted() const { return {.id = id, .name = name, .defaultCost = defaultCost}; }

  std::string id;
  std::string name;
  std::string description;
  std::string promo;
  std::vector<PurchaseReward> rewards;
  // A decimal number that weighs the player's category. It is never shown or charged.
  std::string defaultCost;
};

}  // namespace tarnwick
