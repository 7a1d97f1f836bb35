// The store: one dialog over the whole screen that shows one of six pages at a time.
#pragma once

#include "economy/store/store_page_type.h"
#include "services/storage/settings_access_layer.h"
#include "services/storage/unlock_type.h"
#include "widgets/dialog.h"

namespace tarnwick {

class PurchaseStatusAlert;
class StoreChrome;
class StoreConfirmationAlert;
class ThemePurchaseAlert;

class StoreManager final : public Dialog {
 public:
  // Empty until a page is loaded.
  static StoreManager& Open(Node& opener);
  static StoreManager& Open(Node& opener, StorePageType page);
  static StoreManager& OpenUnlock(Node& opener, UnlockType unlock);

  // Unlocks shows the unlock that was last loaded.
  void LoadStore(StorePageType page);
  void LoadUnlockStore(UnlockType unlock);
  StorePageType CurrentPage() const { return currentPage_; }

  void CoinsSelected();
  void ChipsSelected() { LoadWithoutBack(StorePageType::Chips); }
  void JokersSelected() { LoadWithoutBack(StorePageType::Jokers); }
  void SpecialSelected() { LoadWithoutBack(StorePageType::Special); }
  void ThemesSelected() { LoadStore(StorePageType::Themes); }
  void SeasonsSelected() { CategorySelected(ThemeCategory::Seasons); }
  void HolidaysSelected() { CategorySelected(ThemeCategory::Holidays); }
  void GamesSelected() { CategorySelected(ThemeCategory::Games); }
  void UniqueSelected() { CategorySelected(ThemeCategory::Unique); }
  void UnlockSelected() { LoadUnlockStore(currentUnlock_); }
  void BackSelected() { LoadWithoutBack(previousPage_); }
  void AlertDoneTapped();

 private:
  void BuildScreen();
  void TabSelected(StorePageType page);
  void CategorySelected(ThemeCategory category);
  void LoadWithoutBack(StorePageType page);

  void PlacePage(StorePageType page);
  void UpdateTabs(StorePageType page);
  bool ShowsTab(StorePageType tab) const;

  // The store closes after it.
  StoreConfirmationAlert& LoadConfirmationAlert();
  void ProductConfirmed();

  Handle<StoreChrome> chrome_;
  Handle<Node> currentStoreParent_;
  Handle<PurchaseStatusAlert> purchaseAlert_;
  Handle<ThemePurchaseAlert> themePurchaseAlert_;

  // The page at which the store was opened, and the one to which Back leads.
  StorePageType mainPage_ = StorePageType::None;
  StorePageType previousPage_ = StorePageType::None;
  StorePageType currentPage_ = StorePageType::None;
  UnlockType currentUnlock_ = UnlockType::None;
};

// Opens the store by itself, for a scene made to try it out.
class StoreTestManager final : public Component {
 public:
  explicit StoreTestManager(StorePageType page, UnlockType unlock = UnlockType::Banking)
      : page_(page), unlock_(unlock) {}

  void ClearSpecialOffer() {}
  void TestSpecialOffer() {}
  void UpdateCurrencyBalances() {}

 private:
  void OnStart() override;

  StorePageType page_;
  UnlockType unlock_;
};

}  // namespace tarnwick
