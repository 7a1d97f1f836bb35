/*
 * Answers questions about a product from its id and its rewards alone; the offer status and the
 * discount are read from words inside the id, so renaming an id can change both.
 */
#include "economy/store/in_app_purchase.h"

#include "platform/core/contains.h"

namespace tarnwick {

bool InAppPurchase::IsSpecialOffer() const { return Contains(id, "iap.special"); }

std::string_view InAppPurchase::DiscountLabel() const {
  if (Contains(id, "small")) return "75%\nOFF";
  if (Contains(id, "large")) return "60%\nOFF";
  return {};
}

int InAppPurchase::Quantity(std::string_view rewardType) const {
  int sum = 0;
  for (const PurchaseReward& reward : rewards) {
    if (reward.type == rewardType) sum += reward.amount;
  }
  return sum;
}

// The pointer leads into `rewards`, so it holds only while that list is unchanged.
const PurchaseReward* InAppPurchase::LastReward(std::string_view rewardType) const {
  const PurchaseReward* last = nullptr;
  for (const PurchaseReward& reward : rewards) {
    if (reward.type == rewardType) last = &reward;
  }
  return last;
}

}  // namespace tarnwick
