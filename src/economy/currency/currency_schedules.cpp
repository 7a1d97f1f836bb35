// When a special offer is presented and how long it runs, and when the daily bonus is due.
#include <algorithm>
#include <chrono>

#include "economy/currency/currency_manager.h"
#include "economy/currency/time_left.h"
#include "economy/store/purchase_manager.h"
#include "platform/core/enums.h"
#include "platform/core/saturating.h"
#include "services/account/player_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/notifications/notification_manager.h"
#include "services/storage/storage_manager.h"
#include "services/storage/stored_moment.h"

namespace tarnwick {
namespace {

// The end moment counts only while this flag is set. The start moment is the earliest time at
// which the next offer may be presented, not the time at which a running one began.
constexpr std::string_view kOfferRunningFlag = "CurrencyManager.SpecialOffer";
constexpr std::string_view kOfferStartKey = "CurrencyManager.SpecialOfferStart";
constexpr std::string_view kOfferEndKey = "CurrencyManager.SpecialOfferEnd";
constexpr std::string_view kCurrentOfferKey = "CurrencyManager.CurrentOffer";
constexpr std::string_view kOfferModeKey = "CurrencyManager.SpecialOfferGameMode";
constexpr std::string_view kOfferCountKey = "CurrencyManager.SpecialOfferCount";
constexpr std::string_view kNextDailyBonusKey = "CurrencyManager.NextDailyBonus";

constexpr std::chrono::days kWaitForFirstOffer{2};
constexpr std::chrono::days kOfferLength{2};
constexpr std::chrono::days kPauseBetweenOffers{7};
constexpr std::chrono::hours kDailyBonusInterval{22};

// A moment that was never stored reads as long past, so an offer without an end is over and a
// daily bonus without a date is due.
Moment StoredMoment(std::string_view key) {
  return StorageManager::LocalMoment(key).value_or(kEarliestMoment);
}

const InAppPurchase* ChosenOffer() {
  return PurchaseManager::GetIAP(StorageManager::LocalValue(kCurrentOfferKey).Text().value_or(""));
}

// Empty for a player who gets none.
std::string_view OfferForPlayer() {
  switch (PlayerManager::GetPlayerCategory()) {
    case PlayerManager::Category::Large:
      return OfferId::kLarge;
    case PlayerManager::Category::Small:
      return OfferId::kSmall;
    // The count is of countdowns started, whatever the category was at the time. With 0, 1, 3 or 4
    // behind them the player gets kInitial, with 2 or 5 kSmall.
    case PlayerManager::Category::Initial:
      // Every third time, something else for a player who keeps passing the first offer up.
      return CurrencyManager::GetSpecialOfferCount() % 3 == 2 ? OfferId::kSmall : OfferId::kInitial;
    default:
      return {};
  }
}

// Expert the first time, unless the player has it.
UnlockType NextOfferUnlock() {
  // CutThroat is what GetSpecialOfferUnlock answers when no valid mode is stored, so here it
  // stands for "no offer has named a mode yet".
  const bool isFirst = CurrencyManager::GetSpecialOfferUnlock() == UnlockType::CutThroat;
  const bool ownsExpert = CurrencyManager::IsPurchaseUnlocked(UnlockType::Expert);
  return isFirst && !ownsExpert ? UnlockType::Expert : UnlockType::Banking;
}

}  // namespace

// The pause counts from this call, not from the planned end. An offer that ran out unnoticed
// starts its seven days when the next check finds it. The chosen offer stays stored, which the
// expiry log relies on.
void CurrencyManager::ScheduleNextOffer() {
  StorageManager::SetLocalFlag(kOfferRunningFlag, false);
  StorageManager::SetLocalMoment(kOfferStartKey, Now() + kPauseBetweenOffers);
}

bool CurrencyManager::ShouldDisplaySpecialOffer() {
  // The order matters: while coins are locked nothing further runs, so the two days before the
  // first offer do not begin. The second check may itself end an expired offer, which moves the
  // start seven days ahead and makes the test below fail.
  if (!IsCurrencyUnlocked() || IsSpecialOfferAvailable()) return false;
  const auto start = StorageManager::LocalMoment(kOfferStartKey);
  if (!start) StorageManager::SetLocalMoment(kOfferStartKey, Now() + kWaitForFirstOffer);
  if (!start || Now() < *start) return false;
  const std::string_view offer = OfferForPlayer();
  if (offer.empty()) return false;
  AnalyticsManager::LogSpecialOfferPresented(offer);
  // GetCurrentSpecialOffer looks the product up by this value, so it has to be stored before the
  // countdown starts.
  StorageManager::SetLocalValue(kCurrentOfferKey, offer);
  return true;
}

void CurrencyManager::StartSpecialOfferCountDown() {
  // A repeated call while an offer runs must neither extend its end nor raise the count.
  if (IsSpecialOfferAvailable()) return;
  StorageManager::SetLocalFlag(kOfferRunningFlag, true);
  StorageManager::SetLocalMoment(kOfferEndKey, Now() + kOfferLength);
  NotificationManager::PostNotification(nullptr, kSpecialOfferStartedNotification);
  // Comes after the flag and the end are stored, because GetCurrentSpecialOffer would otherwise
  // answer null and no mode would be set.
  InitializeSpecialOfferMode();
}

void CurrencyManager::InitializeSpecialOfferMode() {
  if (const InAppPurchase* offer = GetCurrentSpecialOffer()) {
    for (const PurchaseReward& reward : offer->rewards) {
      if (reward.type != RewardType::kMode) continue;
      // A reward with an id names its mode itself. An empty id leaves the choice to
      // NextOfferUnlock, which reads the mode of the previous offer before it is overwritten here.
      StorageManager::SetLocalValue(kOfferModeKey,
                                    reward.id.empty() ? Enums::Name(NextOfferUnlock()) : reward.id);
    }
  }
  StorageManager::SetLocalValue(kOfferCountKey,
                                std::to_string(SaturatingAdd(GetSpecialOfferCount(), 1)));
}

bool CurrencyManager::IsSpecialOfferAvailable() {
  if (!StorageManager::LocalFlag(kOfferRunningFlag)) return false;
  if (Now() < StoredMoment(kOfferEndKey)) return true;
  // Clears the flag, so later checks return early and an expiry is logged once. The product is
  // then read through ChosenOffer, since GetCurrentSpecialOffer would already answer null.
  ScheduleNextOffer();
  if (const InAppPurchase* offer = ChosenOffer()) {
    AnalyticsManager::LogSpecialOfferExpired(offer->id);
  }
  return false;
}

const InAppPurchase* CurrencyManager::GetCurrentSpecialOffer() {
  return IsSpecialOfferAvailable() ? ChosenOffer() : nullptr;
}

UnlockType CurrencyManager::GetSpecialOfferUnlock() {
  const std::string name = StorageManager::LocalValue(kOfferModeKey).Text().value_or("");
  const auto unlock = Enums::TryParse<UnlockType>(name);
  // IsDefined also turns away a text that parses but matches no member of the enum.
  return unlock && Enums::IsDefined(*unlock) ? *unlock : UnlockType::CutThroat;
}

int CurrencyManager::GetSpecialOfferCount() {
  return StorageManager::LocalValue(kOfferCountKey).Int().value_or(0);
}

std::string CurrencyManager::TimeLeftForSpecialOffer() {
  // Reads the flag instead of calling IsSpecialOfferAvailable, so showing the time does not end
  // the offer when it reaches zero.
  const bool isRunning = StorageManager::LocalFlag(kOfferRunningFlag);
  return TimeLeftUntil(isRunning ? StoredMoment(kOfferEndKey) : kEarliestMoment);
}

void CurrencyManager::SpecialOfferPurchased() {
  if (const InAppPurchase* offer = GetCurrentSpecialOffer()) {
    const std::chrono::hh_mm_ss left(std::max(StoredMoment(kOfferEndKey) - Now(), Ticks::zero()));
    AnalyticsManager::LogSpecialOfferPurchased(offer->id, static_cast<int>(left.minutes().count()));
  }
  // Stands outside the condition, so the pause starts anew even if the offer ran out before the
  // purchase came through. It must follow the lookup, which needs the flag still set.
  ScheduleNextOffer();
}

void CurrencyManager::RecordPurchase(const InAppPurchase& purchase) {
  // Whatever product was bought ends the running offer, not just the offer's own.
  if (IsSpecialOfferAvailable()) ScheduleNextOffer();
  PlayerManager::LogInAppPurchase(purchase.AsGranted());
}

bool CurrencyManager::ShouldDisplayDailyBonus() {
  if (IsChipsCurrencyUnlocked() && StorageManager::LocalFlag(kDisplayedSlotIntroFlag)) {
    return Now() >= StoredMoment(kNextDailyBonusKey);
  }
  // Until chips are unlocked and the slot intro has been shown, the bonus is due at every check,
  // and each check discards a countdown already started. Once both hold, it is due at once unless
  // a countdown was started since.
  StorageManager::SetLocalMoment(kNextDailyBonusKey, Now());
  return true;
}

void CurrencyManager::StartDailyBonusCountDown() {
  StorageManager::SetLocalMoment(kNextDailyBonusKey, Now() + kDailyBonusInterval);
}

std::string CurrencyManager::TimeLeftForDailyBonus() {
  return TimeLeftUntil(IsChipsCurrencyUnlocked() ? StoredMoment(kNextDailyBonusKey)
                                                 : kEarliestMoment);
}

}  // namespace tarnwick
