/*
 * Reads typed values out of a fetched configuration through Read, which matches the stored type
 * exactly and converts nothing: a number read as a bool gives false and a warning.
 */
#include "platform/external/cloud_services.h"

#include <utility>

#include "platform/core/log.h"

namespace tarnwick {
namespace {

template <class T>
T Read(const RemoteConfig& config, std::string_view key) {
  const auto entry = config.values.find(key);
  if (entry == config.values.end()) return {};
  if (const T* value = std::get_if<T>(&entry->second)) return *value;
  Log::Warning("The remote value {} is of the wrong type", key);
  return {};
}

}  // namespace

int RemoteConfig::GetInt(std::string_view key) const {
  const auto value = Read<std::int64_t>(*this, key);
  // Numbers are stored in 64 bits: 3000000000 does not fit a 32-bit int and gives 0 instead of
  // wrapping.
  if (std::in_range<int>(value)) return static_cast<int>(value);
  Log::Warning("The remote value {} is out of range", key);
  return 0;
}

bool RemoteConfig::GetBool(std::string_view key) const { return Read<bool>(*this, key); }

std::string RemoteConfig::GetString(std::string_view key) const {
  return Read<std::string>(*this, key);
}

}  // namespace tarnwick
