// Providers that the table and the remote weights may name, but that never have an ad.
#pragma once

#include <string>

#include "economy/ads/advertising_provider.h"
#include "platform/core/enums.h"

namespace tarnwick {

class VungleProvider final : public AdvertisingProvider {
 public:
  std::string GetProviderName() const override { return "Vungle"; }
};

class PubfinityProvider final : public AdvertisingProvider {
 public:
  std::string GetProviderName() const override { return "Pubfinity"; }

  void ShowAd(AdType /*type*/) override {
    DebugLog("AdvertisingManager: Skipping show: " + Enums::Name(AdState::Initializing));
    DebugLog("HandleVideoClosed called: False");
    SignalAdCompletion(false);
  }
};

}  // namespace tarnwick
