// The provider that drives the runtime's AdMediation, keeping one ad of each kind loaded.
#pragma once

#include <string>
#include <string_view>

#include "economy/ads/advertising_provider.h"
#include "platform/external/ads.h"

namespace tarnwick {

class ApplovinProvider final : public AdvertisingProvider {
 public:
  // Remote weights are looked up by this exact name, so changing it detaches the provider from its
  // weight.
  std::string GetProviderName() const override { return "appLovin"; }
  // Reads the ad units "interstitial" and "rewarded".
  void Initialize(const Settings& settings) override;
  void LoadAds() override;
  bool IsAdReady(AdType type) override;
  void ShowAd(AdType type) override;

 private:
  struct Placement {
    AdMediation::Format format;
    // What the log calls it.
    std::string_view label;
    std::string identifier;
    // Blocks every load until SdkInitialized moves it on.
    AdState state = AdState::Initializing;
  };

  Placement& PlacementFor(AdType type);
  void Report(const Placement& placement, std::string_view what, std::string_view detail) const;

  template <class Signal, class Function>
  void Listen(Signal& signal, Function function) {
    // A plain lambda is not tracked by sigc++, so it is tied to this object by hand. The
    // connection then ends with the provider, and no event reaches a destroyed one.
    signal.connect(sigc::track_object(std::move(function), *this));
  }
  void ListenToLoading(Placement& placement);
  void ListenToInterstitials();
  void ListenToRewardedVideos();

  void SdkInitialized(const AdMediation::Configuration& configuration);
  void Request(Placement& placement);
  void HandleVideoClosed(bool shown);

  Placement interstitial_{AdMediation::Format::Interstitial, "Interstitial"};
  Placement rewarded_{AdMediation::Format::Rewarded, "Incentivized Video"};
  // The kind shown last, which tells HandleVideoClosed whose state to change.
  AdType type_ = AdType::None;
  // Cleared by ShowAd and set by the SDK's Displayed event.
  bool videoShown_ = false;
};

}  // namespace tarnwick
