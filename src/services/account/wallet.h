// What the services need of the economy above them. The application provides one to the runtime.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/external/backend.h"
#include "services/analytics/granted_product.h"
#include "services/storage/unlock_type.h"

namespace tarnwick {

namespace CurrencyCode {
inline constexpr std::string_view kCoins = "CO";
inline constexpr std::string_view kChips = "CH";
inline constexpr std::string_view kJokers = "JK";
}  // namespace CurrencyCode

class Wallet {
 public:
  // The local flag that CurrencySynchronized sets at this device's first merge.
  static constexpr std::string_view kSynchronizedFlag = "CurrencyManager.CurrenciesSynchronized";

  virtual ~Wallet() = default;

  virtual bool IsCurrencyUnlocked() const = 0;
  virtual void SetCurrencyUnlocked(bool unlocked) = 0;
  virtual bool IsJokerUnlocked() const = 0;

  // Adds coins and queues the delta.
  virtual void AddCurrency(std::int64_t amount, bool publishNow) = 0;
  // Sets the three balances to 0 and queues nothing.
  virtual void ResetCurrency() = 0;

  virtual int CostForPurchase(UnlockType type) const = 0;
  virtual bool IsPurchaseUnlocked(UnlockType type) const = 0;
  virtual bool UnlockPurchase(UnlockType type, bool publishNow) = 0;
  // None for an id that is not in the catalogue.
  virtual std::optional<GrantedProduct> FindProduct(std::string_view id) const = 0;

  virtual void UnlocksSynchronized(const std::vector<std::string>& onlineItems) = 0;
  // The backend's own balances at the first merge; afterwards with the pending deltas added.
  virtual void CurrencySynchronized(const Backend::Amounts& currencies) = 0;
};

}  // namespace tarnwick
