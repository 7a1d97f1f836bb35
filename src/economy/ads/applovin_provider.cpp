/*
 * Drives two placements, one interstitial and one rewarded, through the states that the mediation
 * SDK reports. Initialize connects the listeners and starts the SDK; once it is running,
 * SdkInitialized makes the first requests. Request is the one gate to loading, and ShowAd needs a
 * placement whose ad has loaded. Closings, rewards and display failures meet in HandleVideoClosed,
 * which loads again and then tells the manager.
 */
#include "economy/ads/applovin_provider.h"

#include <fmt/format.h>

#include "platform/core/runtime.h"
#include "services/build/build_settings.h"

namespace tarnwick {
namespace {

using Text = const std::string&;

AdMediation& Sdk() { return Service<AdMediation>(); }

std::string SettingOf(const AdvertisingProvider::Settings& settings, const std::string& key) {
  const auto found = settings.find(key);
  return found == settings.end() ? "" : found->second;
}

}  // namespace

void ApplovinProvider::Initialize(const Settings& settings) {
  // All listeners are connected before InitializeSdk, so an early event finds them in place.
  Sdk().SdkInitialized.connect(sigc::mem_fun(*this, &ApplovinProvider::SdkInitialized));
  ListenToInterstitials();
  ListenToRewardedVideos();
  interstitial_.identifier = SettingOf(settings, "interstitial");
  rewarded_.identifier = SettingOf(settings, "rewarded");
  Sdk().SetSdkKey(BuildSettings::Get().adSdkKey);
  Sdk().InitializeSdk();
}

void ApplovinProvider::LoadAds() {
  Request(interstitial_);
  Request(rewarded_);
}

bool ApplovinProvider::IsAdReady(AdType type) {
  Placement& placement = PlacementFor(type);
  if (placement.state == AdState::AdAvailable && !IsRunningInEditor()) return true;
  // Asking also refills: this starts a load unless one is under way or the placement may not load
  // yet.
  Request(placement);
  return false;
}

void ApplovinProvider::ShowAd(AdType type) {
  // PlacementFor would take None for a rewarded video.
  if (type == AdType::None) return;
  const Placement& placement = PlacementFor(type);
  // The SDK is asked as well, since the state only records what its last event said.
  if (placement.state != AdState::AdAvailable ||
      !Sdk().IsReady(placement.format, placement.identifier)) {
    Report(placement, "not ready for", placement.identifier);
    return SignalAdCompletion(false);
  }
  // Both are set before Show, because the events that follow read them.
  videoShown_ = false;
  type_ = type;
  Report(placement, "showing for", placement.identifier);
  Sdk().Show(placement.format, placement.identifier);
}

ApplovinProvider::Placement& ApplovinProvider::PlacementFor(AdType type) {
  return type == AdType::Interstitial ? interstitial_ : rewarded_;
}

void ApplovinProvider::Report(const Placement& placement, std::string_view what,
                              std::string_view detail) const {
  DebugLog(fmt::format("AdvertisingManager: {} {} {}", placement.label, what, detail));
}

void ApplovinProvider::ListenToLoading(Placement& placement) {
  AdMediation::Events& events = Sdk().EventsOf(placement.format);
  Listen(events.Loaded, [this, &placement](Text adUnit) {
    placement.state = AdState::AdAvailable;
    Report(placement, "loaded for", adUnit);
  });
  Listen(events.LoadFailed, [this, &placement](Text, Text message) {
    placement.state = AdState::AdFailed;
    Report(placement, "failed with", message);
  });
  Listen(events.Displayed, [this, &placement](Text adUnit) {
    videoShown_ = true;
    Report(placement, "shown for", adUnit);
  });
}

void ApplovinProvider::ListenToInterstitials() {
  ListenToLoading(interstitial_);
  AdMediation::Events& events = Sdk().EventsOf(interstitial_.format);
  // Connected after ListenToLoading, so the placement is already marked AdFailed when the manager
  // hears of it. Failed rewarded loads are not passed on.
  Listen(events.LoadFailed, [this](Text, Text) { SignalAdLoadFailed(); });
  Listen(events.Clicked, [this](Text adUnit) { Report(interstitial_, "clicked for", adUnit); });
  Listen(events.Hidden, [this](Text) { HandleVideoClosed(true); });
  Listen(events.DisplayFailed, [this](Text, Text) { HandleVideoClosed(false); });
}

void ApplovinProvider::ListenToRewardedVideos() {
  ListenToLoading(rewarded_);
  AdMediation::Events& events = Sdk().EventsOf(rewarded_.format);
  Listen(events.DisplayFailed, [this](Text, Text message) {
    Report(rewarded_, "failed to play with", message);
    HandleVideoClosed(false);
  });
  Listen(events.Hidden, [this](Text adUnit) {
    Report(rewarded_, "closed for", adUnit);
    HandleVideoClosed(videoShown_);
  });
  // A reward and the closing of the same video both end in HandleVideoClosed. The manager answers
  // its request on the first and finds nothing pending on the second.
  Listen(Sdk().RewardReceived, [this](Text adUnit) {
    Report(rewarded_, "received reward for", adUnit);
    HandleVideoClosed(true);
  });
}

void ApplovinProvider::SdkInitialized(const AdMediation::Configuration& configuration) {
  DebugLog("AdvertisingManager: The mediation SDK has started.");
  if (configuration.consentDialogApplies) Sdk().ShowConsentDialog();
  // Request ignores a placement that is still Initializing, so the states must change before
  // LoadAds.
  interstitial_.state = AdState::Initialized;
  rewarded_.state = AdState::Initialized;
  LoadAds();
}

void ApplovinProvider::Request(Placement& placement) {
  // Relies on the order of AdState. Initializing, RequestingAd and AdAvailable stop here;
  // Initialized and everything after AdAvailable, such as AdComplete or AdFailed, go on to load.
  if (placement.state != AdState::Initialized && placement.state <= AdState::AdAvailable) return;
  // Players spared interstitials can still load rewarded videos.
  if (&placement == &interstitial_ && !ShouldLoadInterstitials()) return;
  Report(placement, "requested for", placement.identifier);
  // Set before Load, so that an event raised inside that call is not overwritten.
  placement.state = AdState::RequestingAd;
  Sdk().Load(placement.format, placement.identifier);
}

void ApplovinProvider::HandleVideoClosed(bool shown) {
  // The ad just shown normally still counts as AdAvailable here, so this refills only the other
  // placement. The new state below then lets Request load this one again.
  LoadAds();
  Placement& placement = PlacementFor(type_);
  placement.state =
      shown || type_ == AdType::Interstitial ? AdState::AdComplete : AdState::AdFailed;
  Request(placement);
  // Signalled last, because the handler may ask for another ad and should find the placements up
  // to date.
  SignalAdCompletion(shown);
}

}  // namespace tarnwick
