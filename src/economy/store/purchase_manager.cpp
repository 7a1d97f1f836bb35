/*
 * Finds products in the catalogue and hands out what they contain. PurchaseItem looks up the id,
 * and PurchaseCompleted grants the rewards in their listed order, then records, logs and announces
 * the purchase. The handler is told last, when all of that has been called.
 */
#include "economy/store/purchase_manager.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/currency/currency_manager.h"
#include "platform/engine/node.h"
#include "services/account/play_fab_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/notifications/notification_manager.h"
#include "services/storage/data_table.h"
#include "services/storage/storage_manager.h"

namespace tarnwick {
namespace {

constexpr std::string_view kAnalyticsSource = "PurchaseManager";
constexpr std::string_view kAnalyticsTrigger = "Purchase";

// A row must have an id and rewards, and each reward a type, since `at` throws when a key is
// missing. The other fields fall back to empty text or 0.
InAppPurchase ParseProduct(const Json& row) {
  InAppPurchase product{.id = row.at("id"),
                        .name = row.value("name", ""),
                        .description = row.value("description", ""),
                        .promo = row.value("promo", ""),
                        .defaultCost = row.value("defaultCost", "")};
  for (const Json& reward : row.at("rewards")) {
    product.rewards.push_back(
        {reward.value("id", ""), reward.at("type"), reward.value("amount", 0)});
  }
  return product;
}

struct ProductCatalogue {
  std::vector<InAppPurchase> products = LoadRows("Data/Store", ParseProduct);
};

// A type that matches no branch grants nothing and raises no error. Order in the catalogue counts:
// a "special" listed before a "mode" calls SpecialOfferPurchased before the unlock is asked for.
void Grant(const PurchaseReward& reward) {
  if (reward.type == RewardType::kCoins) {
    CurrencyManager::AddCurrency(reward.amount, false);
  } else if (reward.type == RewardType::kChips) {
    CurrencyManager::AddChips(reward.amount, false);
  } else if (reward.type == RewardType::kJokers) {
    CurrencyManager::AddJokers(reward.amount, false);
  } else if (reward.type == RewardType::kSpecial) {
    CurrencyManager::SpecialOfferPurchased();
  } else if (reward.type == RewardType::kMode) {
    PurchaseManager::UnlockPurchase(CurrencyManager::GetSpecialOfferUnlock());
  }
}

}  // namespace

void PurchaseManager::OnCreate() { PublishInstance(); }

const InAppPurchase* PurchaseManager::GetIAP(std::string_view id) {
  const auto& products = RuntimeState<ProductCatalogue>().products;
  const auto found = std::ranges::find(products, id, &InAppPurchase::id);
  // The pointer leads into the catalogue's vector, so that must not be changed once loaded.
  return found == products.end() ? nullptr : &*found;
}

void PurchaseManager::PurchaseItem(std::string_view id, const Handler& handler) {
  const InAppPurchase* product = GetIAP(id);
  // GrantingPage shows this to the player as "Error: InvalidIdentifier".
  if (!product) return handler(false, "InvalidIdentifier");
  PurchaseCompleted(*product);
  handler(true, "");
}

void PurchaseManager::PurchaseCompleted(const InAppPurchase& iap) {
  if (!StorageManager::LocalFlag(kPaidUserFlag)) {
    StorageManager::SetLocalFlag(kPaidUserFlag, true);
    PlayFabManager::SetPaidUserFlag();
  }
  for (const PurchaseReward& reward : iap.rewards) Grant(reward);
  PlayFabManager::PublishPendingEvents();
  CurrencyManager::RecordPurchase(iap);
  AnalyticsManager::LogPurchase(iap.AsGranted(), kAnalyticsSource, kAnalyticsTrigger);
  // Posted after the rewards and the record, so that a listener finds both done.
  NotificationManager::PostNotification(SharedInstance<PurchaseManager>().Get(),
                                        kPurchaseCompletedNotification, iap.id);
  PlayFabManager::SetPaidUserFlag();
}

void PurchaseManager::UnlockPurchase(UnlockType type) {
  // The credit must come first, because the unlock is paid for out of the balance. With 200 coins
  // and a cost of 500, the balance goes to 700 and back to 200; without the credit the coins would
  // not suffice.
  CurrencyManager::AddCurrency(CurrencyManager::CostForPurchase(type), false);
  CurrencyManager::UnlockPurchase(type, false);
}

void PurchaseManager::ProcessSpecialOffer(const InAppPurchase& /*special*/) {
  CurrencyManager::SpecialOfferPurchased();
}

}  // namespace tarnwick
