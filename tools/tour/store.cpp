// The store's pages and the slot machine.
#include "chapters.h"
#include "economy/currency/currency_manager.h"
#include "economy/slots/daily_bonus_alert.h"
#include "economy/store/store_manager.h"
#include "platform/core/enums.h"
#include "platform/core/text.h"
#include "services/storage/storage_manager.h"
#include "support/game/stage.h"

namespace tarnwick {
namespace {

// Opens the store page by page, buys from it, and then spins the daily bonus, saving pictures on
// the way. The chapters share one game, so purchases carry over from one to the next, while
// SetStage gives a page a new stage to open on. This constant is the pause before a picture that
// follows a purchase, in place of Shoot's shorter default.
constexpr float kConfirmationWait = 1.9f;

void ShowPacks(const Tour& tour, Game& game) {
  // The offer has to be running before its page is opened.
  AwaitSpecialOffer(game);
  StoreManager::Open(SetStage(game), StorePageType::Special);
  tour.Shoot(game, "store-special-offer");
  // The later offers, which the schedule would bring only weeks apart, wear their discount.
  for (const std::string size : {"small", "large"}) {
    // The stored key decides which offer is current: "small" makes it iap.special.small. The page
    // is opened again after each write so that it is built from the new value.
    StorageManager::SetLocalValue("CurrencyManager.CurrentOffer", "iap.special." + size);
    StoreManager::Open(SetStage(game), StorePageType::Special);
    tour.Shoot(game, "store-special-offer-" + size);
  }
  // The loop ends on the large offer; this puts the first one back before "Special offer" is
  // tapped below.
  StorageManager::SetLocalValue("CurrencyManager.CurrentOffer", "iap.special.initial");

  StoreManager::Open(SetStage(game), StorePageType::Coins);
  tour.Shoot(game, "store-coins");
  game.Tap("Jokers tab");
  tour.Shoot(game, "store-jokers");
  game.Tap("Special offer");
  tour.Shoot(game, "store-special-offer-granted", kConfirmationWait);

  StoreManager::Open(SetStage(game), StorePageType::Chips);
  tour.Shoot(game, "store-chips");
  game.Tap("Case of Chips");
  tour.Shoot(game, "store-chips-granted", kConfirmationWait);
}

void ShowThemes(const Tour& tour, Game& game) {
  StoreManager::Open(SetStage(game), StorePageType::Themes);
  tour.Shoot(game, "store-themes-games");
  // The page opens on its games, pictured above, so they are not in this list. The theme tapped
  // afterwards is looked for on the last tab opened, so Seasons must stay at the end.
  for (const std::string category : {"Holidays", "Unique", "Seasons"}) {
    game.Tap(category);
    tour.Shoot(game, "store-themes-" + ToLower(category));
  }
  game.Tap("Winter Lights");
  tour.Shoot(game, "store-theme-purchase");
  game.Tap("Buy");
  tour.Shoot(game, "store-theme-bought", kConfirmationWait);
  // Keeps the pictures that follow in the default theme, whatever the purchase did to the worn
  // one.
  SettingsAccessLayer::UpdateTheme(std::string(SettingsAccessLayer::kDefaultTheme));
}

void ShowUnlocks(const Tour& tour, Game& game) {
  // The last one is bought, so that the confirmation shows a name of two words.
  for (const UnlockType unlock : {UnlockType::Expert, UnlockType::Banking, UnlockType::Switch,
                                  UnlockType::NoElimination, UnlockType::CutThroat}) {
    StoreManager::OpenUnlock(SetStage(game), unlock);
    // The picture is named after the enumerator, so renaming one renames its file.
    tour.Shoot(game, "store-unlock-" + ToLower(Enums::Name(unlock)));
  }
  game.Tap("Unlock now");
  tour.Shoot(game, "store-unlocked", kConfirmationWait);
}

void ShowSlots(const Tour& tour, Game& game) {
  // Marks the slot machine's introduction as already seen, so that it does not come before the
  // bonus.
  StorageManager::SetLocalFlag(CurrencyManager::kDisplayedSlotIntroFlag, true);
  DailyBonusAlert::Open(SetStage(game));
  tour.Shoot(game, "store-daily-bonus-due");
  game.Tap("Spin");
  tour.Shoot(game, "store-daily-bonus-spinning");
  // The reels stop in their own time. The two waits below add up: the second picture comes about
  // 3.45 seconds after this text appears.
  game.WaitFor("Winnings");
  tour.Shoot(game, "store-daily-bonus-won", 0.45f);
  tour.Shoot(game, "store-daily-bonus-taken", 3);
}

}  // namespace

void TourStore(const Tour& tour) {
  Game game(tour.NewDevice());
  ShowPacks(tour, game);
  ShowThemes(tour, game);
  ShowUnlocks(tour, game);
  ShowSlots(tour, game);
}

}  // namespace tarnwick
