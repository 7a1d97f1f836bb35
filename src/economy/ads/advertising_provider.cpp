/*
 * Decides who is spared interstitials and whether providers may load them, and writes their debug
 * lines.
 */
#include "economy/ads/advertising_provider.h"

#include "platform/core/log.h"
#include "services/build/system_info.h"
#include "services/storage/game_access_layer.h"
#include "services/storage/storage_manager.h"

namespace tarnwick {

bool AdvertisingProvider::ShouldLoadInterstitials() {
  return InterstitialExemption().empty() && !IsRunningInEditor();
}

void AdvertisingProvider::DebugLog(std::string_view text) const {
  if (debugMode) Log::Write(LogLevel::Info, text);
}

// The reasons are string literals, so the returned view stays valid. An empty view means that
// interstitials may be shown.
std::string_view InterstitialExemption() {
  if (GameAccessLayer::IsFirstSession()) return "Not showing ads on the first session.";
  if (StorageManager::LocalFlag(kPaidUserFlag)) return "Not showing ads to paid user.";
  return {};
}

bool IsRunningInEditor() { return SystemInfoManager::Platform() == PlatformType::Editor; }

}  // namespace tarnwick
