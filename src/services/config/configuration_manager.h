// Fetches the remote configuration and caches it. The game always works from the cache, so the last
// run's values apply until a fetch has completed.
#pragma once

#include <string>
#include <string_view>

#include <sigc++/sigc++.h>

#include "platform/engine/long_lived.h"
#include "platform/external/cloud_services.h"

namespace tarnwick {

// The cached values that belong to the layers above.
struct RemoteSettings {
  std::string promoFeature;
  std::string promoLaunchFeature;
  bool promoLaunchEnabled = false;
  std::string promoExclusionList;
  std::string featuredTheme;
  std::string advertisingConfig;
};

class ConfigurationManager final : public LongLived<ConfigurationManager> {
 public:
  static constexpr bool UpdateMinimumVersion = true;

  // Raised when the manager is created and after each fetch. Whoever connects later than that
  // starts from CachedSettings.
  static sigc::signal<void(const RemoteSettings&)>& ValuesLoaded();
  static RemoteSettings CachedSettings();

  // Starts a fetch.
  static void Initialize();
  static void LoadCachedValues();
  static void CheckValidVersion();

  static std::string GetConfigString(std::string_view key);
  static int GetConfigInt(std::string_view key);
  static bool GetConfigBool(std::string_view key);

 private:
  void OnCreate() override;
  static void ApplyRemoteSettings(const RemoteConfig& response);

  sigc::connection fetched_;
};

}  // namespace tarnwick
