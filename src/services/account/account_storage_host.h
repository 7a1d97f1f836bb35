// Lets storage publish through the backend client and reward the player's levels.
#pragma once

#include "services/storage/storage_host.h"

namespace tarnwick {

class AccountStorageHost final : public StorageHost {
 public:
  bool IsLoggedIn() const override;
  void PublishPendingEvents() override;
  void PublishStatisticsUpdate(std::string_view name, int amount, bool publishNow) override;
  void ClearStatisticsCache() override;

  int GetCurrentLevel() const override;
  void LevelReached(int level) override;
};

}  // namespace tarnwick
