// Starting the two services, and what is told to attribution.
#include "services/analytics/analytics_manager.h"

#include <exception>
#include <optional>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/engine/node.h"
#include "platform/external/attribution.h"
#include "platform/external/cloud_services.h"
#include "services/build/build_settings.h"
#include "services/build/system_info.h"
#include "services/storage/storage_manager.h"

namespace tarnwick {
namespace {

// Starts data collection and attribution, two services that do not wait for each other.
// InitializeAnalytics is called from outside, while attribution starts with the component, and
// only on a platform that has an app id. The flags and version limits sit in one state object held
// by the runtime, which the static methods share without needing an instance. Purchases and
// advertisement views pass through Attribute, which drops them until attribution has been set up.
constexpr std::string_view kFirstLaunchDateKey = "AnalyticsManager.FirstLaunchDate";

struct AnalyticsState {
  int minimumVersion = 1400;
  bool invalidVersion = false;
  // Set only by InitializeAttribution, once an app id is known.
  bool logAttributionEvents = false;
  bool initialized = false;
};

AnalyticsState& State() { return RuntimeState<AnalyticsState>(); }

// None on the flavours without attribution.
std::optional<std::string> AttributionAppId() {
  switch (SystemInfoManager::Platform()) {
    case PlatformType::iOS:
      return BuildSettings::Get().appleStoreId;
    case PlatformType::Google:
      return BuildSettings::Get().storeAppId;
    case PlatformType::Amazon:
      // Amazon builds use the same setting as Google ones, and the suffix keeps them apart: "app"
      // becomes "app-Amazon".
      return BuildSettings::Get().storeAppId + "-Amazon";
    default:
      return std::nullopt;
  }
}

void Attribute(const Attribution::Event& event) {
  // Tested first, so on a platform without attribution the service is not even asked for.
  if (!State().logAttributionEvents) return;
  try {
    Service<Attribution>().Send(event);
  } catch (const std::exception& error) {
    Log::Info("Could not attribute {}: {}", event.name, error.what());
  }
}

}  // namespace

int AnalyticsManager::MinimumVersion() { return State().minimumVersion; }

void AnalyticsManager::SetMinimumVersion(int version) { State().minimumVersion = version; }

bool AnalyticsManager::InvalidVersion() { return State().invalidVersion; }

void AnalyticsManager::SetInvalidVersion(bool invalid) { State().invalidVersion = invalid; }

void AnalyticsManager::OnCreate() { GetNode().KeepAcrossScenes(); }

void AnalyticsManager::InitializeAnalytics() {
  // In the editor both checks are skipped, and every call starts data collection.
  if (SystemInfoManager::Platform() != PlatformType::Editor) {
    if (State().initialized) return;
    if (!StorageManager::LocalValue(kFirstLaunchDateKey).HasValue()) {
      StorageManager::SetLocalMoment(kFirstLaunchDateKey, Now());
      StorageManager::AppStateUpdated();
      // `initialized` is still false here, so a second call gets through, even in the same run.
      return;
    }
  }
  State().initialized = true;
  Service<CloudServices>().StartDataCollection();
}

void AnalyticsManager::InitializeAttribution() {
  const auto appId = AttributionAppId();
  if (!appId) return;
  // Without an app id this is not reached, and later events are dropped quietly.
  State().logAttributionEvents = true;
  Service<Attribution>().Initialize(BuildSettings::Get().attributionKey, *appId);
  Service<Attribution>().Start();
}

// The cost goes out as the catalogue lists it, without the parsing that the purchased total needs.
void AnalyticsManager::AttributePurchase(const GrantedProduct& product, bool isOffer) {
  Attribute({"purchase",
             {{"content_id", product.id},
              {"content_type", isOffer ? "Offer" : "Currency"},
              {"value", product.defaultCost},
              {"value_unit", product.valueUnit}}});
}

void AnalyticsManager::LogAdView(std::string_view adType) {
  Attribute({"ad_view", {{"ad_type", std::string(adType)}}});
}

}  // namespace tarnwick
