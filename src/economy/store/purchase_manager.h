// Looks products up in the catalogue "Data/Store" and grants them.
#pragma once

#include <string>
#include <string_view>

#include <sigc++/sigc++.h>

#include "economy/store/in_app_purchase.h"
#include "platform/core/topic.h"
#include "platform/engine/long_lived.h"
#include "services/storage/unlock_type.h"

namespace tarnwick {

class PurchaseManager final : public LongLived<PurchaseManager> {
 public:
  // The error is empty on success.
  using Handler = sigc::slot<void(bool granted, const std::string& error)>;

  // Its data is the product's id.
  static constexpr Topic<std::string> kPurchaseCompletedNotification{"purchaseCompleted"};

  // Null for an unknown id. A product lasts as long as the runtime.
  static const InAppPurchase* GetIAP(std::string_view id);

  // Calls `handler` before it returns.
  static void PurchaseItem(std::string_view id, const Handler& handler);
  static void PurchaseCompleted(const InAppPurchase& iap);
  // Leaves the coin balance where it was.
  static void UnlockPurchase(UnlockType type);
  static void ProcessSpecialOffer(const InAppPurchase& special);

 private:
  void OnCreate() override;
};

}  // namespace tarnwick
