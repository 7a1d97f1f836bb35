// How much of each currency a product holds.
#include "economy/currency/currency_manager.h"
#include "economy/store/purchase_manager.h"

namespace tarnwick {
namespace {

// An id that GetIAP does not find gives 0, so callers can use the result without a check of their
// own. A 0 therefore does not prove that the product exists.
int QuantityIn(std::string_view productId, std::string_view rewardType) {
  const InAppPurchase* product = PurchaseManager::GetIAP(productId);
  return product ? product->Quantity(rewardType) : 0;
}

}  // namespace

int CurrencyManager::CoinQuantityForIAP(std::string_view id) {
  return QuantityIn(id, RewardType::kCoins);
}

int CurrencyManager::ChipsQuantityForIAP(std::string_view id) {
  return QuantityIn(id, RewardType::kChips);
}

}  // namespace tarnwick
