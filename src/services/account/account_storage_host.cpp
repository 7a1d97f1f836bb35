#include "services/account/account_storage_host.h"

#include "platform/core/runtime.h"
#include "services/account/play_fab_manager.h"
#include "services/account/player_manager.h"
#include "services/account/wallet.h"
#include "services/analytics/analytics_manager.h"

namespace tarnwick {

bool AccountStorageHost::IsLoggedIn() const { return PlayFabManager::IsLoggedIn(); }

void AccountStorageHost::PublishPendingEvents() { PlayFabManager::PublishPendingEvents(); }

void AccountStorageHost::PublishStatisticsUpdate(std::string_view name, int amount,
                                                 bool publishNow) {
  PlayFabManager::PublishStatisticsUpdate(name, amount, publishNow);
}

void AccountStorageHost::ClearStatisticsCache() { PlayFabManager::ClearStatisticsCache(); }

int AccountStorageHost::GetCurrentLevel() const { return PlayerManager::GetCurrentLevel(); }

void AccountStorageHost::LevelReached(int level) {
  AnalyticsManager::LogLevelAchieved(level);
  Service<Wallet>().SetCurrencyUnlocked(true);
  Service<Wallet>().AddCurrency(PlayerManager::GetCoinsForLevel(level), true);
}

}  // namespace tarnwick
