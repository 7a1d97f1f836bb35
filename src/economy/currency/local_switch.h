// An on/off value among the device's settings.
#pragma once

#include <string_view>

#include "services/storage/storage_manager.h"

namespace tarnwick {

// The first reading of a switch that is missing, or damaged, stores `initial`.
inline bool ReadLocalSwitch(std::string_view key, bool initial = false) {
  if (const auto stored = StorageManager::LocalValue(key).Bool()) return *stored;
  StorageManager::SetLocalValue(key, initial);
  return initial;
}

}  // namespace tarnwick
