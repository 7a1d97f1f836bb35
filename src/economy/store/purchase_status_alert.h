// Covers the store while a product is being granted, and then says how that went.
#pragma once

#include <string>

#include <sigc++/sigc++.h>

#include "economy/store/in_app_purchase.h"
#include "platform/engine/ui/view.h"

namespace tarnwick {

class PurchaseStatusAlert final : public Component {
 public:
  static View Create();

  void ClearStatus() { GetNode().SetActive(false); }
  void DisplayProgress();
  void DisplayError(std::string text);
  // Also opens the product's confirmation, after which AlertDone follows.
  void DisplaySuccess(const InAppPurchase& product, std::string text);
  void PurchaseDoneTapped() { AlertDone(); }

  sigc::signal<void()> AlertDone;

 private:
  bool OnKey(Key key) override;

  void Show(View layer);

  bool failed_ = false;
};

// A page of the store that grants products of the catalogue.
class GrantingPage : public Component {
 public:
  explicit GrantingPage(PurchaseStatusAlert& purchaseAlert) : purchaseAlert_(purchaseAlert) {}

  void SpecialOfferSelected() { StartRoutine(Grant({}, "Special Offer Purchased!")); }

 protected:
  // An empty id stands for whichever special offer is running by then.
  Routine Grant(std::string id, std::string successText);

 private:
  void Answered(bool granted, const std::string& error, const std::string& id,
                const std::string& successText);

  Handle<PurchaseStatusAlert> purchaseAlert_;
};

}  // namespace tarnwick
