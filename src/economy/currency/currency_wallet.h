// The economy as the services below it see it.
#pragma once

#include "economy/currency/currency_manager.h"
#include "economy/store/purchase_manager.h"
#include "services/account/wallet.h"

namespace tarnwick {

// Keeps no state of its own: each call goes on to the static members of CurrencyManager or
// PurchaseManager. The services can thus work with the Wallet interface without including the
// economy's headers.
class CurrencyWallet final : public Wallet {
 public:
  bool IsCurrencyUnlocked() const override { return CurrencyManager::IsCurrencyUnlocked(); }
  void SetCurrencyUnlocked(bool unlocked) override {
    CurrencyManager::SetCurrencyUnlocked(unlocked);
  }
  bool IsJokerUnlocked() const override { return CurrencyManager::IsJokerUnlocked(); }

  void AddCurrency(std::int64_t amount, bool publishNow) override {
    // The new balance that CurrencyManager answers is dropped, as the interface returns nothing.
    CurrencyManager::AddCurrency(amount, publishNow);
  }
  void ResetCurrency() override { CurrencyManager::ResetCurrency(); }

  int CostForPurchase(UnlockType type) const override {
    return CurrencyManager::CostForPurchase(type);
  }
  bool IsPurchaseUnlocked(UnlockType type) const override {
    return CurrencyManager::IsPurchaseUnlocked(type);
  }
  bool UnlockPurchase(UnlockType type, bool publishNow) override {
    return CurrencyManager::UnlockPurchase(type, publishNow);
  }
  // An unknown id gives nullopt. A known one is converted with AsGranted, so the services get a
  // GrantedProduct and not a pointer to the store's own product.
  std::optional<GrantedProduct> FindProduct(std::string_view id) const override {
    const InAppPurchase* product = PurchaseManager::GetIAP(id);
    return product ? std::optional(product->AsGranted()) : std::nullopt;
  }

  void UnlocksSynchronized(const std::vector<std::string>& onlineItems) override {
    CurrencyManager::UnlocksSynchronized(onlineItems);
  }
  void CurrencySynchronized(const Backend::Amounts& currencies) override {
    CurrencyManager::CurrencySynchronized(currencies);
  }
};

}  // namespace tarnwick
