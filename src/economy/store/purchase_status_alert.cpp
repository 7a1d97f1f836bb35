/*
 * Takes a grant from the tap to its outcome. GrantingPage::Grant covers the page with a spinner,
 * waits a frame and calls PurchaseItem, whose answer comes back through Answered. That leads to a
 * confirmation, an error panel or simply the page again. The alert replaces its whole content at
 * each change, and `failed_` tells whether an error is what it shows.
 */
#include "economy/store/purchase_status_alert.h"

#include "economy/currency/currency_manager.h"
#include "economy/store/purchase_manager.h"
#include "economy/store/store_confirmation_alert.h"

namespace tarnwick {

View PurchaseStatusAlert::Create() {
  return View("PurchaseStatus").Fill().Blocking().Hidden().With<PurchaseStatusAlert>();
}

void PurchaseStatusAlert::Show(View layer) {
  failed_ = false;
  GetNode().DestroyChildren();
  GetNode().Add(std::move(layer));
  GetNode().SetActive(true);
}

void PurchaseStatusAlert::DisplayProgress() { Show(Spinner()); }

void PurchaseStatusAlert::DisplayError(std::string text) {
  Show(Panel(Surface::kBackdrop)
           .Fill()
           .Holding(Column(Icon("Warning", 110, Palette::kEmber), Paragraph(std::move(text)),
                           PrimaryButton("OK", On(&PurchaseStatusAlert::ClearStatus)))
                        .Gap(32)
                        .Padding(Insets::All(56))
                        .Backed(Surface::kPanel)));
  // Has to follow Show, which resets it; otherwise Escape could not dismiss the error.
  failed_ = true;
}

void PurchaseStatusAlert::DisplaySuccess(const InAppPurchase& product, std::string text) {
  Show(Panel(Surface::kBackdrop).Fill());
  auto& confirmation = StoreConfirmationAlert::Open(GetNode());
  confirmation.LoadIAP(product);
  confirmation.AddNote(std::move(text));
  // PurchaseDoneTapped only passes the signal on as AlertDone, and does not hide the backdrop.
  confirmation.AlertDone.connect(On(&PurchaseStatusAlert::PurchaseDoneTapped));
}

// Answers true for Escape in every state, though only an error is closed by it.
bool PurchaseStatusAlert::OnKey(Key key) {
  if (key == Key::Escape && failed_) ClearStatus();
  return key == Key::Escape;
}

Routine GrantingPage::Grant(std::string id, std::string successText) {
  // The overlay is what keeps a second tap from the page.
  purchaseAlert_->DisplayProgress();
  // Gives the spinner a frame to appear before the grant, which runs without a pause.
  co_await NextFrame();
  if (id.empty()) {
    const InAppPurchase* offer = CurrencyManager::GetCurrentSpecialOffer();
    // The offer may have ended since the tap, and then the cover is lifted without a message.
    if (!offer) co_return purchaseAlert_->ClearStatus();
    id = offer->id;
  }
  PurchaseManager::PurchaseItem(id, On(&GrantingPage::Answered, id, successText));
}

void GrantingPage::Answered(bool granted, const std::string& error, const std::string& id,
                            const std::string& successText) {
  if (granted) {
    // The dereference relies on `granted`: PurchaseItem reports success only for an id that GetIAP
    // has found.
    purchaseAlert_->DisplaySuccess(*PurchaseManager::GetIAP(id), successText);
  } else if (error.empty() || error == "Cancelled") {
    purchaseAlert_->ClearStatus();
  } else {
    purchaseAlert_->DisplayError("Error: " + error);
  }
}

}  // namespace tarnwick
