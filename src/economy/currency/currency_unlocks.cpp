// The record of what the player owns: buying into it, and merging it with the backend's.
#include <algorithm>
#include <array>
#include <optional>

#include <nlohmann/json.hpp>

#include "economy/currency/currency_manager.h"
#include "economy/themes/theme_manager.h"
#include "platform/core/contains.h"
#include "platform/core/enums.h"
#include "services/account/play_fab_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/notifications/notification_manager.h"
#include "services/storage/data_table.h"
#include "services/storage/statistics_access_layer.h"
#include "services/storage/storage_manager.h"

namespace tarnwick {
namespace {

// GrantWhatWasPlayed casts these to GameVariant, so both enums must give them the same numbers.
// Expert is tied to a difficulty instead and is merged on its own.
constexpr std::array kVariantUnlocks = {UnlockType::CutThroat, UnlockType::NoElimination,
                                        UnlockType::Banking, UnlockType::Switch};

struct PurchaseDefinition {
  std::string type;
  int cost = 0;
};

// In the order of UnlockType.
struct UnlockCosts {
  std::vector<PurchaseDefinition> rows = LoadRows("Data/Purchases", [](const Json& row) {
    return PurchaseDefinition{row.value("type", ""), row.at("cost").get<int>()};
  });
};

// Rows are found by position, not by their type text: the unlock with value 2 costs what the third
// row says, so reordering the data changes prices. A value past the last row gives nullopt, which
// keeps "not listed" apart from a listed cost of 0, which anyone can afford.
std::optional<int> ListedCost(UnlockType type) {
  const auto& rows = RuntimeState<UnlockCosts>().rows;
  const auto index = static_cast<std::size_t>(type);
  return index < rows.size() ? std::optional(rows[index].cost) : std::nullopt;
}

// Ownership is the presence of the key, whatever its value. Taking an unlock away therefore means
// erasing the key, as LockPurchase does, not setting it to false.
bool Owns(std::string_view key) { return StorageManager::UnlocksObject().Contains(key); }
void Record(std::string_view key) { StorageManager::EditUnlocks()->Set(key, true); }

void AnnounceUnlock() {
  NotificationManager::PostNotification(nullptr, CurrencyManager::kGameModeUnlockedNotification);
}

// Gives each side what only the other has.
class UnlockMerge {
 public:
  explicit UnlockMerge(const std::vector<std::string>& onlineItems) : onlineItems_(onlineItems) {}

  bool HasChanged() const { return changed_; }

  void Merge(UnlockType type) {
    const std::string name = Enums::Name(type);
    // A mode goes by the same name on the device and at the backend, while a theme has a separate
    // id for each.
    if (TakeOrOffer(name, name)) PlayFabManager::PublishItemUnlock(type, false);
  }

  void Merge(const ThemeConfiguration& theme) {
    if (theme.Id().empty() || theme.PlayFabId().empty()) return;
    if (TakeOrOffer(theme.Id(), theme.PlayFabId())) {
      PlayFabManager::PublishThemeUnlock(theme.PlayFabId(), false);
    }
  }

  // Whoever has played a variant must have owned it.
  void GrantWhatWasPlayed(UnlockType variant) {
    const auto wasPlayed = [variant](Difficulty difficulty) {
      return StatisticsAccessLayer::GetStatistic(static_cast<GameVariant>(variant),
                                                 StatisticType::GameCount, difficulty) > 0;
    };
    // Expert games in this one variant are enough for Expert, and they also count towards the
    // variant itself below.
    if (wasPlayed(Difficulty::Expert)) Grant(UnlockType::Expert);
    if (std::ranges::any_of(Enums::Values<Difficulty>(), wasPlayed)) Grant(variant);
  }

 private:
  // True when it is the backend that lacks the item.
  bool TakeOrOffer(const std::string& key, const std::string& item) {
    // Equal answers mean that there is nothing to do. If only the backend has the item, it is
    // recorded here and the result is false. If only the device has it, the result is true and the
    // caller publishes it.
    const bool isOnline = Contains(onlineItems_, item);
    if (isOnline == Owns(key)) return false;
    changed_ = true;
    if (isOnline) Record(key);
    return !isOnline;
  }

  void Grant(UnlockType type) {
    if (CurrencyManager::IsPurchaseUnlocked(type)) return;
    changed_ = true;
    Record(Enums::Name(type));
    PlayFabManager::PublishItemUnlock(type, false);
  }

  // Held by reference, so the list must outlive the merge.
  const std::vector<std::string>& onlineItems_;
  bool changed_ = false;
};

}  // namespace

int CurrencyManager::CostForPurchase(UnlockType type) { return ListedCost(type).value_or(0); }
bool CurrencyManager::CanAfford(UnlockType type) {
  // The test for a listed cost comes first: CostForPurchase would give 0 for an unlisted unlock,
  // and that would pass as affordable.
  const auto cost = ListedCost(type);
  return cost && HasSufficientFunds(*cost);
}

bool CurrencyManager::IsPurchaseUnlocked(UnlockType type) { return Owns(Enums::Name(type)); }
bool CurrencyManager::IsThemeUnlocked(std::string_view themeId) { return Owns(themeId); }

bool CurrencyManager::UnlockPurchase(UnlockType type, bool publishNow) {
  if (!CanAfford(type)) return false;
  const int cost = CostForPurchase(type);
  const std::string name = Enums::Name(type);
  Record(name);
  // The spend is left for the next publication, so with `publishNow` it goes out together with the
  // unlock published below.
  SpendCurrency(cost, false);
  PlayFabManager::PublishItemUnlock(type, publishNow);
  AnalyticsManager::LogSpentCredits(name, cost);
  AnalyticsManager::LogContentUnlocked(type);
  AnnounceUnlock();
  const InAppPurchase* offer = GetCurrentSpecialOffer();
  // Buying an unlock with coins ends the initial offer early and starts the pause. Other offers
  // keep running.
  if (offer && offer->id == OfferId::kInitial) ScheduleNextOffer();
  return true;
}

void CurrencyManager::LockPurchase(UnlockType type) {
  // Changes the device's record alone. UnlocksSynchronized records the item again if the backend
  // still lists it.
  StorageManager::EditUnlocks()->Erase(Enums::Name(type));
}

bool CurrencyManager::UnlockTheme(std::string_view themeId, bool publishNow) {
  const ThemeConfiguration* theme = ThemeManager::GetConfigurationForTheme(themeId);
  if (!theme) return false;
  // The check and the payment are picked by the same condition, so a theme is tested against the
  // currency that it is paid in.
  const auto canPay = theme->CostsCoins() ? HasSufficientFunds : HasSufficientChips;
  const auto pay = theme->CostsCoins() ? SpendCurrency : SpendChips;
  if (!canPay(theme->Cost())) return false;
  pay(theme->Cost(), false);
  Record(themeId);
  PlayFabManager::PublishThemeUnlock(theme->PlayFabId(), publishNow);
  AnalyticsManager::LogThemeUnlocked(themeId);
  return true;
}

void CurrencyManager::UnlocksSynchronized(const std::vector<std::string>& onlineItems) {
  UnlockMerge merge(onlineItems);
  merge.Merge(UnlockType::Expert);
  for (const UnlockType variant : kVariantUnlocks) merge.Merge(variant);
  for (const ThemeConfiguration& theme : ThemeManager::Themes()) merge.Merge(theme);
  // Runs after the merges, so that what the backend already had is owned by now and is not
  // published a second time.
  for (const UnlockType variant : kVariantUnlocks) merge.GrantWhatWasPlayed(variant);
  // One announcement covers the whole merge, and none is made when both sides already agreed.
  if (merge.HasChanged()) AnnounceUnlock();
}

}  // namespace tarnwick
