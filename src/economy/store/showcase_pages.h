// The store's pages that show one thing: the special offer, and an unlock.
#pragma once

#include <sigc++/sigc++.h>

#include "economy/store/purchase_status_alert.h"
#include "economy/store/store_page_type.h"
#include "services/storage/unlock_type.h"

namespace tarnwick {

// Starts the chosen offer's countdown unless one is running.
class SpecialOfferDialog final : public GrantingPage {
 public:
  using GrantingPage::GrantingPage;

 private:
  void OnStart() override;
  void OnUpdate(float seconds) override;

  Handle<Button> takeButton_;
};

class UnlockStoreDialog final : public Component {
 public:
  explicit UnlockStoreDialog(UnlockType type) : type_(type) {}

  void BuyNowTapped();

  sigc::signal<void(UnlockType)> PurchaseDone;
  sigc::signal<void(StorePageType)> DisplayStore;

 private:
  void OnStart() override;

  UnlockType type_;
};

}  // namespace tarnwick
