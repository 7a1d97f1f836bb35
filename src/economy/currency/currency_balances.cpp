// The three balances, their merge with the backend's, and the online stakes.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "economy/currency/currency_manager.h"
#include "economy/currency/local_switch.h"
#include "platform/core/saturating.h"
#include "services/account/play_fab_manager.h"
#include "services/account/player_manager.h"
#include "services/account/wallet.h"
#include "services/notifications/notification_manager.h"
#include "services/storage/storage_manager.h"

namespace tarnwick {
namespace {

constexpr std::string_view kCoinsUnlockedKey = "currencyUnlocked";
constexpr std::string_view kChipsUnlockedKey = "chipsCurrencyUnlocked";
constexpr std::string_view kJokerUnlockedKey = "jokerUnlocked";

// As on the backend, a balance stops at 0.
std::int64_t NotInDebt(std::int64_t balance) { return std::max<std::int64_t>(balance, 0); }

// One balance: its storage key, its backend code and the notification that tells of a change. It
// holds no amount itself, so copies of a purse all act on the same stored value.
struct Purse {
  std::int64_t Balance() const {
    if (const auto stored = StorageManager::LocalValue(key).Int64()) return NotInDebt(*stored);
    // A balance with no stored integer is written as 0, so a mere read can change the storage.
    StorageManager::SetLocalValue(key, 0);
    return 0;
  }

  // Changes the local balance only and tells the observers; the backend hears of a change through
  // Queue. The value is stored before the notification goes out, so observers read the new
  // balance.
  std::int64_t Set(std::int64_t balance) const {
    StorageManager::SetLocalValue(key, NotInDebt(balance));
    NotificationManager::PostNotification(nullptr, notification);
    return Balance();
  }

  // The backend counts in 32 bits and stops a change at their ends, as this does.
  void Queue(std::int64_t delta, bool publishNow) const {
    using Limits = std::numeric_limits<std::int32_t>;
    // Clamped before the cast, so that a delta of 3,000,000,000 goes out as 2,147,483,647 rather
    // than as a wrapped number.
    PlayFabManager::PublishCurrencyUpdate(
        code, static_cast<int>(std::clamp<std::int64_t>(delta, Limits::min(), Limits::max())),
        publishNow);
  }

  // The full amount is queued even if the local balance stops at 0: with 3 in the purse, adding -5
  // leaves 0 and queues -5.
  std::int64_t Add(std::int64_t amount, bool publishNow) const {
    Set(SaturatingAdd64(Balance(), amount));
    Queue(amount, publishNow);
    return Balance();
  }

  // All or nothing. A balance that is too small is returned unchanged and nothing is queued, while
  // one equal to the amount is spent down to 0.
  std::int64_t Spend(std::int64_t amount, bool publishNow) const {
    return Balance() >= amount ? Add(-amount, publishNow) : Balance();
  }

  std::string_view key;
  std::string_view code;
  Topic<void> notification;
};

// Coins and chips share one notification, so its observers cannot tell from it which of the two
// changed. Jokers have their own.
constexpr Purse kCoins{"coinBalance", CurrencyCode::kCoins,
                       CurrencyManager::kBalanceUpdatedNotification};
constexpr Purse kChips{"chipsBalance", CurrencyCode::kChips,
                       CurrencyManager::kBalanceUpdatedNotification};
constexpr Purse kJokers{"jokerBalance", CurrencyCode::kJokers,
                        CurrencyManager::kPowerupBalanceUpdatedNotification};

struct Stake {
  int bet = 0;
  int winnings = 0;
};

Stake StakeForLevel(int level) {
  constexpr std::array<Stake, 5> kStakes{
      {{200, 350}, {500, 900}, {1000, 1800}, {2500, 4750}, {5000, 9500}}};
  // The sign is tested first, because a negative level converted to size_t would be huge and pick
  // the top stake. Levels past the table get the last one: level 7 gives 5000 and 9500.
  return level < 0 ? Stake{} : kStakes[std::min<std::size_t>(level, kStakes.size() - 1)];
}

void EnableCurrency(std::string_view key, bool enabled) {
  // Stored before the notification, so that observers who ask find the new setting.
  StorageManager::SetLocalValue(key, enabled);
  NotificationManager::PostNotification(nullptr, CurrencyManager::kCurrencyUnlockedNotification);
}

// A currency that the backend did not list gives nullopt, which callers keep apart from a listed
// amount of 0.
std::optional<std::int64_t> AmountOf(const Purse& purse, const Backend::Amounts& currencies) {
  const auto found = currencies.find(std::string(purse.code));
  return found == currencies.end() ? std::nullopt : std::optional(found->second);
}

// The local balances already include whatever was pending, so the surplus replaces it.
void KeepLocalSurplus(Backend::Amounts& currencies) {
  // Has to come before the loop, or it would drop the surplus queued there.
  PlayFabManager::ClearCurrencyCache();
  for (const Purse& purse : {kChips, kCoins, kJokers}) {
    const std::int64_t local = purse.Balance();
    const auto server = AmountOf(purse, currencies);
    // A currency missing from the backend counts as 0 here. With 120 stored locally and 100 on the
    // backend, the sum below is 120 - 101 + 1, so 20 is queued.
    if (local <= server.value_or(0)) continue;
    // -1 - x exists for every x, where -x does not.
    purse.Queue(SaturatingAdd64(SaturatingAdd64(local, -1 - server.value_or(0)), 1), false);
    // CurrencySynchronized sets the balances from this map, so without the raised entry the
    // surplus would be overwritten. A currency that the backend did not list stays out of the map,
    // which leaves its local balance alone and unlocks nothing.
    if (server) currencies[std::string(purse.code)] = local;
  }
}

}  // namespace

std::int64_t CurrencyManager::CurrentBalance() { return kCoins.Balance(); }
std::int64_t CurrencyManager::CurrentChipsBalance() { return kChips.Balance(); }
std::int64_t CurrencyManager::CurrentJokerBalance() { return kJokers.Balance(); }

std::int64_t CurrencyManager::AddCurrency(std::int64_t amount, bool publishNow) {
  return kCoins.Add(amount, publishNow);
}

std::int64_t CurrencyManager::SpendCurrency(std::int64_t amount, bool publishNow) {
  return kCoins.Spend(amount, publishNow);
}

std::int64_t CurrencyManager::AddChips(std::int64_t amount, bool publishNow) {
  return kChips.Add(amount, publishNow);
}

std::int64_t CurrencyManager::SpendChips(std::int64_t amount, bool publishNow) {
  return kChips.Spend(amount, publishNow);
}

std::int64_t CurrencyManager::AddJokers(std::int64_t amount, bool publishNow) {
  return kJokers.Add(amount, publishNow);
}

std::int64_t CurrencyManager::SpendJokers(std::int64_t amount, bool /*publishNow*/) {
  // HasJokersAvailable decides here, not a comparison with the amount as in Spend. The change is
  // published at once, whatever the caller asks for.
  return HasJokersAvailable() ? kJokers.Add(-amount, true) : kJokers.Balance();
}

std::int64_t CurrencyManager::SetCurrency(std::int64_t amount) { return kCoins.Set(amount); }
std::int64_t CurrencyManager::SetChips(std::int64_t amount) { return kChips.Set(amount); }
std::int64_t CurrencyManager::SetJokerBalance(std::int64_t amount) { return kJokers.Set(amount); }

// Clears the local balances and tells their observers, but queues nothing for the backend and
// leaves the unlock switches as they are.
void CurrencyManager::ResetCurrency() {
  for (const Purse& purse : {kCoins, kChips, kJokers}) purse.Set(0);
}

bool CurrencyManager::IsCurrencyUnlocked() { return ReadLocalSwitch(kCoinsUnlockedKey); }
bool CurrencyManager::IsChipsCurrencyUnlocked() { return ReadLocalSwitch(kChipsUnlockedKey); }

bool CurrencyManager::IsJokerUnlocked() {
  // The joker switch can be stored as on and still have no effect until coins are unlocked.
  return IsCurrencyUnlocked() && ReadLocalSwitch(kJokerUnlockedKey);
}

void CurrencyManager::SetCurrencyUnlocked(bool unlocked) {
  EnableCurrency(kCoinsUnlockedKey, unlocked);
}

void CurrencyManager::SetChipsCurrencyUnlocked(bool unlocked) {
  EnableCurrency(kChipsUnlockedKey, unlocked);
}

void CurrencyManager::SetJokerUnlocked(bool unlocked) {
  // Unlike the switches for coins and chips, this one posts no notification.
  StorageManager::SetLocalValue(kJokerUnlockedKey, unlocked);
}

bool CurrencyManager::ShouldPresentJokerTutorial() {
  return !IsJokerUnlocked() && PlayerManager::GetCurrentLevel() > 1;
}

int CurrencyManager::ChipsBetForLevel(int level) { return StakeForLevel(level).bet; }
int CurrencyManager::ChipsWinningsForLevel(int level) { return StakeForLevel(level).winnings; }

void CurrencyManager::CurrencySynchronized(Backend::Amounts currencies) {
  // The larger local balance wins only at the first synchronization. Later the backend's amounts
  // replace the local ones even when they are lower.
  if (!StorageManager::LocalFlag(Wallet::kSynchronizedFlag)) {
    StorageManager::SetLocalFlag(Wallet::kSynchronizedFlag, true);
    KeepLocalSurplus(currencies);
  }
  if (const auto coins = AmountOf(kCoins, currencies)) {
    kCoins.Set(*coins);
    SetCurrencyUnlocked(true);
  }
  // An empty optional compares as not greater than 0, so this skips both a missing entry and a
  // zero. For coins, a listed 0 is enough to set the balance and unlock them.
  if (const auto chips = AmountOf(kChips, currencies); chips > 0) {
    kChips.Set(*chips);
    SetChipsCurrencyUnlocked(true);
  }
  if (const auto jokers = AmountOf(kJokers, currencies)) {
    // A listed 0 is still taken over as the balance; only the unlocking needs a positive amount.
    // Coins are handled first because IsJokerUnlocked depends on their switch.
    kJokers.Set(*jokers);
    if (*jokers > 0 && !IsJokerUnlocked()) SetJokerUnlocked(true);
  }
}

}  // namespace tarnwick
