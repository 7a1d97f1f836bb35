/*
 * Switches the store between its pages and decides which tabs, balances and Back button go with
 * them. Page changes run through LoadStore, which replaces the page node, connects the new page's
 * signals in PlacePage and then lets UpdateTabs record the page. Three fields steer this:
 * mainPage_ is set once and shapes the tabs, currentPage_ is the page shown, and previousPage_ is
 * where Back leads. Setting currentPage_ to None before LoadStore is how a caller asks for a page
 * without Back.
 */
#include "economy/store/store_manager.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "economy/alerts/no_videos_alert.h"
#include "economy/currency/currency_manager.h"
#include "economy/store/purchase_status_alert.h"
#include "economy/store/showcase_pages.h"
#include "economy/store/store_chrome.h"
#include "economy/store/store_confirmation_alert.h"
#include "economy/store/strip_pages.h"
#include "economy/store/theme_store.h"
#include "economy/themes/theme_elements.h"
#include "platform/core/enums.h"
#include "platform/core/log.h"

namespace tarnwick {

using Page = StorePageType;

StoreManager& StoreManager::Open(Node& opener) {
  auto& store = Dialog::Create<StoreManager>(opener, {.fullScreen = true});
  store.BuildScreen();
  return store;
}

StoreManager& StoreManager::Open(Node& opener, Page page) {
  auto& store = Open(opener);
  store.LoadStore(page);
  return store;
}

StoreManager& StoreManager::OpenUnlock(Node& opener, UnlockType unlock) {
  auto& store = Open(opener);
  store.LoadUnlockStore(unlock);
  return store;
}

void StoreManager::BuildScreen() {
  Fill(View("Store").Fill().Clipped().Holding(
      BlurredBackdrop(), Group().Fill().As(currentStoreParent_), StoreChrome::Create().As(chrome_),
      ThemePurchaseAlert::Create().As(themePurchaseAlert_),
      PurchaseStatusAlert::Create().As(purchaseAlert_)));

  chrome_->TabTapped.connect(On(&StoreManager::TabSelected));
  chrome_->CategoryTapped.connect(On(&StoreManager::CategorySelected));
  chrome_->BackTapped.connect(On(&StoreManager::BackSelected));
  chrome_->CloseTapped.connect(On(&StoreManager::AlertDoneTapped));
  purchaseAlert_->AlertDone.connect(On(&StoreManager::ProductConfirmed));
  themePurchaseAlert_->DisplayStore.connect(On(&StoreManager::LoadStore));
  themePurchaseAlert_->PurchaseDone.connect(
      On([this](const std::string& themeId) { LoadConfirmationAlert().LoadTheme(themeId); }));
  SetBackAction(
      WithTapSound(On([this] { chrome_->ShowsBack() ? BackSelected() : AlertDoneTapped(); })));
}

void StoreManager::LoadStore(Page page) {
  // Jokers and the offer are never the page that the others hang from.
  const bool leads = page != Page::Jokers && page != Page::Special;
  // Set by the first leading page and then kept. Opened at Jokers, the store leaves it at None
  // until, say, Coins is loaded.
  if (leads && mainPage_ == Page::None) {
    mainPage_ = page;
    if (page == Page::Themes) currentPage_ = Page::None;
  }
  // UpdateTabs then hides Back and leaves previousPage_ alone.
  if (page == Page::Jokers || page == Page::Unlocks) currentPage_ = Page::None;

  themePurchaseAlert_->ClearStatus();
  purchaseAlert_->ClearStatus();
  currentStoreParent_->DestroyChildren();
  PlacePage(page);
  const bool offersOthers = page != Page::Special;
  // The chip balance stays closed on an unlock page and on the coin page reached from one, in line
  // with ShowsTab, which offers no Chips tab there.
  const bool chipsAreBeside =
      page != Page::Unlocks && (page != Page::Coins || mainPage_ != Page::Unlocks);
  chrome_->EnableBalances(offersOthers && page != Page::Coins,
                          offersOthers && page != Page::Chips && chipsAreBeside);
  UpdateTabs(page);
}

void StoreManager::LoadUnlockStore(UnlockType unlock) {
  // PlacePage hands this to the new page, so it must be set before the load.
  currentUnlock_ = unlock;
  LoadStore(Page::Unlocks);
}

void StoreManager::PlacePage(Page page) {
  Node& node = currentStoreParent_->Add(View("Page").Fill());
  if (page == Page::Coins) {
    node.AddComponent<CurrencyStoreDialog>(*purchaseAlert_);
  } else if (page == Page::Chips) {
    Log::Info("Chip store loaded");
    auto& chips = node.AddComponent<ChipsStoreDialog>(*purchaseAlert_);
    chips.ChipsAwarded.connect(
        On([this](int count) { LoadConfirmationAlert().LoadChipReward(count); }));
    chips.DisplayNoVideos.connect(On([this] { NoVideosAlert::Open(GetNode()); }));
  } else if (page == Page::Themes) {
    node.AddComponent<ThemeStoreDialog>(*themePurchaseAlert_);
  } else if (page == Page::Jokers) {
    auto& jokers = node.AddComponent<PowerupStoreDialog>(*purchaseAlert_);
    // This goes to LoadStore and not to CoinsSelected, so currentPage_ is still Jokers: UpdateTabs
    // stores it as previousPage_ and shows Back.
    jokers.DisplayCoinStore.connect(On(&StoreManager::LoadStore, Page::Coins));
    jokers.PurchaseSucceeded.connect(
        On([this](int count) { LoadConfirmationAlert().LoadJokerReward(count); }));
  } else if (page == Page::Special) {
    node.AddComponent<SpecialOfferDialog>(*purchaseAlert_);
  } else if (page == Page::Unlocks) {
    auto& unlock = node.AddComponent<UnlockStoreDialog>(currentUnlock_);
    unlock.DisplayStore.connect(On(&StoreManager::LoadStore));
    unlock.PurchaseDone.connect(
        On([this](UnlockType type) { LoadConfirmationAlert().LoadUnlock(type); }));
  }
}

void StoreManager::UpdateTabs(Page page) {
  // Reloading the same page, as a change of category does, keeps Back and previousPage_ as they
  // are.
  if (page != currentPage_) {
    if (currentPage_ != Page::None) previousPage_ = currentPage_;
    chrome_->ShowBack(currentPage_ != Page::None && page != Page::Special);
  }
  // Must come before the tabs are chosen, because ShowsTab reads it.
  currentPage_ = page;
  if (page == Page::Themes) return chrome_->ShowCategory(SettingsAccessLayer::GetThemeCategory());
  std::vector<Page> tabs;
  std::ranges::copy_if(Enums::Values<Page>(), std::back_inserter(tabs),
                       [this](Page tab) { return ShowsTab(tab); });
  chrome_->ShowPage(page, tabs);
}

// The order of the tests matters. Opened at Unlocks, the store has the tabs Coins and Unlocks, and
// after a move to Coins just Coins. Opened at Themes, its coin page has Coins, Chips and Themes.
// None and Special fail all the tests.
bool StoreManager::ShowsTab(Page tab) const {
  if (currentPage_ == Page::Special) return false;
  if (tab == Page::Coins) return true;
  if (currentPage_ == Page::Unlocks) return tab == Page::Unlocks;
  if (mainPage_ == Page::Unlocks) return false;
  if (tab == Page::Jokers) return mainPage_ != Page::Themes && CurrencyManager::IsJokerUnlocked();
  return tab == Page::Chips || tab == Page::Themes;
}

void StoreManager::TabSelected(Page page) {
  if (page == Page::Coins) return CoinsSelected();
  if (page == Page::Themes) return ThemesSelected();
  LoadWithoutBack(page);
}

void StoreManager::CoinsSelected() {
  // If the store was opened elsewhere, say at Themes, currentPage_ is kept, so Back returns from
  // the coins to the page left.
  if (mainPage_ == Page::None || mainPage_ == Page::Coins) currentPage_ = Page::None;
  LoadStore(Page::Coins);
}

void StoreManager::CategorySelected(ThemeCategory category) {
  // The setting is written first because UpdateTabs and the theme page read it back during the
  // load.
  SettingsAccessLayer::UpdateThemeCategory(category);
  LoadStore(Page::Themes);
}

void StoreManager::LoadWithoutBack(Page page) {
  currentPage_ = Page::None;
  LoadStore(page);
}

void StoreManager::AlertDoneTapped() {
  // Finds a component only while the joker page is up, and then logs that the player left without
  // a pack.
  for (auto* jokers : currentStoreParent_->GetAll<PowerupStoreDialog>()) jokers->BackButtonTapped();
  Close();
}

StoreConfirmationAlert& StoreManager::LoadConfirmationAlert() {
  auto& alert = StoreConfirmationAlert::Open(GetNode());
  alert.AlertDone.connect(On(&Dialog::Close));
  return alert;
}

void StoreManager::ProductConfirmed() {
  purchaseAlert_->ClearStatus();
  // After a move from Unlocks to Coins, a confirmed purchase loads Unlocks again; with no earlier
  // page the store closes.
  if (previousPage_ == Page::None) return Close();
  LoadStore(previousPage_);
}

void StoreTestManager::OnStart() {
  if (page_ == Page::Unlocks) {
    StoreManager::OpenUnlock(GetNode(), unlock_);
  } else {
    StoreManager::Open(GetNode(), page_);
  }
}

}  // namespace tarnwick
