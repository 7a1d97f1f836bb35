// What storage needs of the account above it: the backend's queue and the player's level. The
// services provide one to the runtime before storage starts.
#pragma once

#include <string_view>

namespace tarnwick {

class StorageHost {
 public:
  virtual ~StorageHost() = default;

  virtual bool IsLoggedIn() const = 0;
  virtual void PublishPendingEvents() = 0;
  virtual void PublishStatisticsUpdate(std::string_view name, int amount, bool publishNow) = 0;
  // At a device's first merge with an account, whose counts replace what was queued for it.
  virtual void ClearStatisticsCache() = 0;

  virtual int GetCurrentLevel() const = 0;
  // Brings the level's reward, once experience has reached it.
  virtual void LevelReached(int level) = 0;
};

}  // namespace tarnwick
