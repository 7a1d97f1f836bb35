/*
 * Keeps the remote configuration in the preferences and serves it from there. Creation publishes
 * the cached values at once and starts a fetch if the cloud services are already up; otherwise
 * GamingServicesManager calls Initialize after signing in. A fetched response is first written to
 * the cache and then takes the same loading path as at creation, which tells the listeners and
 * passes the minimum version and the invalid-version flag to analytics.
 */
#include "services/config/configuration_manager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/core/runtime.h"
#include "platform/core/text.h"
#include "platform/engine/node.h"
#include "services/analytics/analytics_manager.h"
#include "services/build/system_info.h"
#include "services/config/gaming_services_manager.h"

namespace tarnwick {
namespace {

constexpr std::string_view kMinimumVersion = "MinimumVersion";
constexpr std::string_view kPromoFeature = "PromoFeature";
constexpr std::string_view kPromoLaunchFeature = "PromoLaunchFeature";
constexpr std::string_view kPromoLaunchEnabled = "PromoLaunchEnabled";
constexpr std::string_view kPromoExclusionList = "PromoExclusionList";
constexpr std::string_view kAdvertisingConfig = "AdvertisingConfig";
constexpr std::string_view kOnlineInvalidVersions = "OnlineInvalidVersions";
constexpr std::string_view kFeaturedTheme = "FeaturedTheme";

struct ConfigurationListeners {
  sigc::signal<void(const RemoteSettings&)> valuesLoaded;
};

// The prefix sets these entries apart from other preferences: "MinimumVersion" is stored as
// "ConfigManager.MinimumVersion".
std::string CacheKey(std::string_view key) { return "ConfigManager." + std::string(key); }

void CacheInt(const RemoteConfig& config, std::string_view key) {
  const int value = config.GetInt(key);
  Log::Info("Config {}: {}", key, value);
  Prefs().SetInt(CacheKey(key), value);
}

void CacheBool(const RemoteConfig& config, std::string_view key) {
  const bool value = config.GetBool(key);
  Log::Info("Config {}: {}", key, value);
  // Stored as text because GetConfigBool compares with exactly "true"; whatever else is stored
  // reads as false.
  Prefs().SetString(CacheKey(key), value ? "true" : "false");
}

void CacheText(const RemoteConfig& config, std::string_view key) {
  const std::string value = config.GetString(key);
  // An empty value removes the entry, so a text that was cleared remotely does not live on from an
  // earlier run.
  if (value.empty()) {
    Prefs().DeleteKey(CacheKey(key));
  } else {
    Prefs().SetString(CacheKey(key), value);
  }
}

// Text that is not an integer counts as 0, so a garbled single item becomes the range 0 to 0 and
// does not match this build.
int VersionCode(std::string_view text) { return ParseInteger<int>(Trim(text)).value_or(0); }

// An item is one version code, or a range written low-high.
bool NamesThisBuild(std::string_view item) {
  const auto ends = Split(item, '-');
  const int low = VersionCode(ends[0]);
  const int high = ends.size() > 1 ? VersionCode(ends[1]) : low;
  // Both ends are included: "40005000-40005100" names build 40005070, and so does "40005070"
  // alone.
  return low <= CurrentBundleVersion::versionCode && CurrentBundleVersion::versionCode <= high;
}

bool BarsThisBuild(const std::string& versionList) {
  if (versionList.empty()) return false;
  const Json list = ParseJson(versionList);
  const auto isText = [](const Json& member) { return member.is_string(); };
  // One member that is not a text rejects the whole list, even if neither lookup below would have
  // read it.
  if (!list.is_object() || !std::ranges::all_of(list, isText)) {
    throw DataError("it is not an object of texts");
  }
  if (const auto text = TextOf(MemberOf(list, "minimum"))) {
    const int minimum = VersionCode(*text);
    Log::Info("Minimum: {}", minimum);
    // Being below the minimum settles the matter before the invalid list is read. A missing
    // minimum skips this test, and an unreadable one counts as 0 and bars nobody.
    if (CurrentBundleVersion::versionCode < minimum) return true;
  }
  const std::string invalid = TextOf(MemberOf(list, "invalid")).value_or("");
  return std::ranges::any_of(Split(invalid, ','), NamesThisBuild);
}

}  // namespace

sigc::signal<void(const RemoteSettings&)>& ConfigurationManager::ValuesLoaded() {
  return RuntimeState<ConfigurationListeners>().valuesLoaded;
}

void ConfigurationManager::OnCreate() {
  // Initialize reaches the manager through the shared instance and returns at once without one, so
  // publishing has to come first.
  PublishInstance();
  LoadCachedValues();
  if (GamingServicesManager::Initialized()) Initialize();
}

void ConfigurationManager::Initialize() {
  ConfigurationManager* self = SharedInstance<ConfigurationManager>().Get();
  if (!self) return;
  auto& cloud = Service<CloudServices>();
  // Connected once, however often Initialize is called, since a second connection would apply each
  // response twice. It comes before the fetch so that the reply finds its listener.
  if (!self->fetched_) self->fetched_ = cloud.ConfigFetched.connect(&ApplyRemoteSettings);
  cloud.FetchConfig(GamingServicesManager::Environment());
}

void ConfigurationManager::ApplyRemoteSettings(const RemoteConfig& response) {
  Log::Info("ApplyRemoteSettings called");
  // A response of default origin is dropped before anything is written, so the values of the last
  // real fetch survive and the listeners hear nothing.
  if (response.origin == RemoteConfig::Origin::Default) return;
  CacheInt(response, kMinimumVersion);
  CacheText(response, kPromoFeature);
  CacheText(response, kPromoLaunchFeature);
  CacheBool(response, kPromoLaunchEnabled);
  CacheText(response, kPromoExclusionList);
  CacheText(response, kAdvertisingConfig);
  CacheText(response, kOnlineInvalidVersions);
  LoadCachedValues();
  Prefs().Save();
}

void ConfigurationManager::LoadCachedValues() {
  Log::Info("Loading Cached Values");
  if (UpdateMinimumVersion) AnalyticsManager::SetMinimumVersion(GetConfigInt(kMinimumVersion));
  // Listeners run after the minimum version is set but before CheckValidVersion, so a listener can
  // rely on the first and not yet on the invalid-version flag.
  ValuesLoaded()(CachedSettings());
  CheckValidVersion();
}

RemoteSettings ConfigurationManager::CachedSettings() {
  return {.promoFeature = GetConfigString(kPromoFeature),
          .promoLaunchFeature = GetConfigString(kPromoLaunchFeature),
          .promoLaunchEnabled = GetConfigBool(kPromoLaunchEnabled),
          .promoExclusionList = GetConfigString(kPromoExclusionList),
          .featuredTheme = GetConfigString(kFeaturedTheme),
          .advertisingConfig = GetConfigString(kAdvertisingConfig)};
}

void ConfigurationManager::CheckValidVersion() {
  try {
    // If the list cannot be read, the exception arrives before the setter is called, so analytics
    // keeps the flag it had.
    AnalyticsManager::SetInvalidVersion(BarsThisBuild(GetConfigString(kOnlineInvalidVersions)));
  } catch (const DataError& error) {
    Log::Error("Could not read {}: {}", kOnlineInvalidVersions, error.what());
  }
}

std::string ConfigurationManager::GetConfigString(std::string_view key) {
  return Prefs().GetString(CacheKey(key));
}

int ConfigurationManager::GetConfigInt(std::string_view key) {
  return Prefs().GetInt(CacheKey(key));
}

bool ConfigurationManager::GetConfigBool(std::string_view key) {
  return GetConfigString(key) == "true";
}

}  // namespace tarnwick
