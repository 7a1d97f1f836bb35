// Ad mediation that shows nothing, and reports that an ad was watched unless the test says
// otherwise.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/external/ads.h"
#include "support/doubles/scripted.h"

namespace tarnwick {

// Holding a show keeps its ad on the screen; SetOffline leaves the game without ads.
class ScriptedAds final : public AdMediation, public Scripted {
 public:
  static constexpr const char* kLoadInterstitial = "LoadInterstitial";
  static constexpr const char* kLoadRewarded = "LoadRewarded";
  static constexpr const char* kShowInterstitial = "ShowInterstitial";
  static constexpr const char* kShowRewarded = "ShowRewarded";

  void SetSdkKey(const std::string& key) override { sdkKey = key; }
  void InitializeSdk() override;
  void ShowConsentDialog() override { ++consentDialogsShown; }
  void Load(Format format, const std::string& adUnit) override;
  bool IsReady(Format format, const std::string& adUnit) const override;
  void Show(Format format, const std::string& adUnit) override;

  Configuration configuration;
  std::string sdkKey;
  int consentDialogsShown = 0;
  std::set<std::string> loadedUnits;
};

}  // namespace tarnwick
