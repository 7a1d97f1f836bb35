// The player's level, and the category by which special offers are chosen.
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "platform/core/enums.h"
#include "platform/core/preferences.h"
#include "platform/core/runtime.h"
#include "platform/core/saturating.h"
#include "platform/core/text.h"
#include "services/account/player_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/storage/statistics_access_layer.h"
#include "services/storage/storage_manager.h"

namespace tarnwick {
namespace {

// Turns stored experience into a level, and stored purchases into the category that picks special
// offers. ExperienceUpdated refreshes the instance's experience, level and completion, and the
// static getters read those fields. The category is not kept: GetPlayerCategory works it out at
// each call from the purchased total, the unlocks and the games played. That total is held as text
// in one local value, which LogInAppPurchase raises and GetCurrencyPurchased reads.
constexpr std::string_view kCurrencyPurchasedKey = "PlayerManager.CurrencyPurchased";
constexpr double kVipTotal = 30;

// Commas go before parsing, so "1,299.99" reads as 1299.99. Text that is not a number gives none.
std::optional<double> ListedCost(const GrantedProduct& product) {
  std::string text(Trim(product.defaultCost));
  std::erase(text, ',');
  return ParseNumber(text);
}

std::optional<double> StoredTotal() {
  return StorageManager::LocalValue(kCurrencyPurchasedKey).Number();
}

// Fifteen digits drop binary rounding noise: 0.1 + 0.2 is stored as 0.3, not 0.30000000000000004.
void StoreTotal(double total) {
  StorageManager::SetLocalValue(kCurrencyPurchasedKey, fmt::format("{:.15g}", total));
  Prefs().Save();
}

// Without a stored total, rebuilds one from the remembered product ids and stores it, even when it
// is 0, so the catalogue is searched only once. An id that is not found, or a cost that does not
// parse, adds nothing.
double GetCurrencyPurchased() {
  if (const auto total = StoredTotal()) return *total;
  double total = 0;
  for (const std::string_view key : AnalyticsManager::kPurchaseKeys) {
    const auto id = StorageManager::LocalValue(key).Text();
    const auto product = id ? Service<Wallet>().FindProduct(*id) : std::nullopt;
    if (product) total += ListedCost(*product).value_or(0);
  }
  StoreTotal(total);
  return total;
}

int GetGamePlayedCount() {
  int games = 0;
  for (const GameVariant variant : Enums::Values<GameVariant>()) {
    for (const Difficulty difficulty : Enums::Values<Difficulty>()) {
      games = SaturatingAdd(games, StatisticsAccessLayer::GetStatistic(
                                       variant, StatisticType::GameCount, difficulty));
    }
  }
  return games;
}

// The first match wins, so the order runs from the highest category down. A total of 30 is VIP and
// 4.99 is Large, whatever is unlocked. Initial needs at least two games as well as the joker.
PlayerManager::Category ComputePlayerCategory() {
  using Category = PlayerManager::Category;
  const double total = GetCurrencyPurchased();
  if (total >= kVipTotal) return Category::VIP;
  if (total > 0) return Category::Large;
  const Wallet& wallet = Service<Wallet>();
  if (wallet.IsPurchaseUnlocked(UnlockType::CutThroat)) return Category::Small;
  return GetGamePlayedCount() > 1 && wallet.IsJokerUnlocked() ? Category::Initial
                                                              : Category::Newbie;
}

}  // namespace

// The fields are refreshed first, because the unlock at level 2 tests level_ and listeners read
// the new values when the signal fires.
void PlayerManager::ExperienceUpdated() {
  UpdateExperience();
  if (level_ > 1 && !Service<Wallet>().IsCurrencyUnlocked()) {
    Service<Wallet>().SetCurrencyUnlocked(true);
  }
  PlayerInfoUpdated()();
}

void PlayerManager::UpdateExperience() {
  experience_ = StatisticsAccessLayer::GetExperience();
  level_ = LevelTable::Get().LevelForExperience(experience_);
  percentLevelCompletion_ = LevelTable::Get().LevelCompletion(experience_);
}

int PlayerManager::GetExperience() { return Shared() ? Shared()->experience_ : 0; }

int PlayerManager::GetCurrentLevel() { return Shared() ? Shared()->level_ : 0; }

float PlayerManager::GetLevelCompletionPercent() {
  return Shared() ? Shared()->percentLevelCompletion_ : 0;
}

int PlayerManager::GetCoinsForLevel(int level) { return LevelTable::Get().CoinsForLevel(level); }

int PlayerManager::ExperienceForLevel(int level) {
  return SaturatingAdd(LevelTable::Get().ExperienceNeededForLevel(level), 0);
}

PlayerManager::Category PlayerManager::GetPlayerCategory() {
  return Shared() ? ComputePlayerCategory() : Category::None;
}

void PlayerManager::LogInAppPurchase(const GrantedProduct& product) {
  const auto cost = ListedCost(product);
  if (Shared() && cost) StoreTotal(StoredTotal().value_or(0) + *cost);
}

}  // namespace tarnwick
