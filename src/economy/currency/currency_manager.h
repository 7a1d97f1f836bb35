// The one place where coins, chips, jokers and unlocks are read and changed, and the keeper of the
// special offer's and the daily bonus's schedules.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "economy/store/in_app_purchase.h"
#include "platform/core/topic.h"
#include "platform/external/backend.h"
#include "services/storage/unlock_type.h"

namespace tarnwick {

// Every change is stored and announced before the operation returns. `publishNow` sends it to the
// backend at once, where it would otherwise go with the next publication.
class CurrencyManager {
 public:
  // Coins or chips.
  static constexpr Topic<void> kBalanceUpdatedNotification{"cmBalanceUpdated"};
  static constexpr Topic<void> kPowerupBalanceUpdatedNotification{"cmPowerupBalanceUpdated"};
  static constexpr Topic<void> kCurrencyUnlockedNotification{"cmCurrencyUnlocked"};
  static constexpr Topic<void> kGameModeUnlockedNotification{"cmGameModeUnlocked"};
  static constexpr Topic<void> kSpecialOfferStartedNotification{"cmSpecialOfferStarted"};

  // The local flag that the main menu sets once it has introduced the slot machine.
  static constexpr std::string_view kDisplayedSlotIntroFlag = "MainMenu.DisplayedSlotFTUE";

  // Balances. "Currency" on its own means coins.

  static std::int64_t CurrentBalance();
  static std::int64_t CurrentChipsBalance();
  static std::int64_t CurrentJokerBalance();
  static bool HasSufficientFunds(std::int64_t amount) { return CurrentBalance() >= amount; }
  static bool HasSufficientChips(std::int64_t amount) { return CurrentChipsBalance() >= amount; }
  static bool HasJokersAvailable() { return CurrentJokerBalance() > 0; }

  // Each answers the new balance. A spend that the balance does not cover changes nothing.
  static std::int64_t AddCurrency(std::int64_t amount, bool publishNow);
  static std::int64_t SpendCurrency(std::int64_t amount, bool publishNow);
  static std::int64_t AddChips(std::int64_t amount, bool publishNow);
  static std::int64_t SpendChips(std::int64_t amount, bool publishNow);
  static std::int64_t AddJokers(std::int64_t amount, bool publishNow);
  // Always published at once.
  static std::int64_t SpendJokers(std::int64_t amount, bool publishNow);

  // On this device only: the backend hears nothing of these.
  static std::int64_t SetCurrency(std::int64_t amount);
  static std::int64_t SetChips(std::int64_t amount);
  static std::int64_t SetJokerBalance(std::int64_t amount);
  static void ResetCurrency();

  // Whether the player has been introduced to each currency. Jokers wait for coins.
  static bool IsCurrencyUnlocked();
  static void SetCurrencyUnlocked(bool unlocked);
  static bool IsChipsCurrencyUnlocked();
  static void SetChipsCurrencyUnlocked(bool unlocked);
  static bool IsJokerUnlocked();
  static void SetJokerUnlocked(bool unlocked);
  static bool ShouldPresentJokerTutorial();

  // Online stakes. A level below 0 plays for nothing.
  static int ChipsBetForLevel(int level);
  static int ChipsWinningsForLevel(int level);

  // Unlocks.

  // In coins, from "Data/Purchases". What is not listed there reads as 0 and cannot be bought.
  static int CostForPurchase(UnlockType type);
  static bool CanAfford(UnlockType type);
  static bool IsPurchaseUnlocked(UnlockType type);
  // True when it was bought. What is owned already is paid for again.
  static bool UnlockPurchase(UnlockType type, bool publishNow);
  static void LockPurchase(UnlockType type);
  static bool IsThemeUnlocked(std::string_view themeId);
  static bool UnlockTheme(std::string_view themeId, bool publishNow);

  // What the backend holds.

  static void UnlocksSynchronized(const std::vector<std::string>& onlineItems);
  // A device's first merge keeps the larger of each pair of balances and sends its surplus up.
  // After that the backend's balances hold.
  static void CurrencySynchronized(Backend::Amounts currencies);

  // Products.

  static int CoinQuantityForIAP(std::string_view id);
  static int ChipsQuantityForIAP(std::string_view id);
  static void RecordPurchase(const InAppPurchase& purchase);

  // The special offer: chosen by ShouldDisplaySpecialOffer, it runs from its countdown's start.

  static bool ShouldDisplaySpecialOffer();
  static void StartSpecialOfferCountDown();
  // Also ends an offer whose time is up.
  static bool IsSpecialOfferAvailable();
  // Null unless one is running.
  static const InAppPurchase* GetCurrentSpecialOffer();
  // What the offer's "mode" reward grants.
  static UnlockType GetSpecialOfferUnlock();
  static int GetSpecialOfferCount();
  static std::string TimeLeftForSpecialOffer();
  static void SpecialOfferPurchased();
  static void CancelSpecialOffer() { ScheduleNextOffer(); }

  // The daily bonus.

  static bool ShouldDisplayDailyBonus();
  static void StartDailyBonusCountDown();
  static std::string TimeLeftForDailyBonus();

 private:
  static void ScheduleNextOffer();
  static void InitializeSpecialOfferMode();
};

}  // namespace tarnwick
