/*
 * Acts out the life of an ad as a chain of events, each started by a scripted request and reported
 * at a later poll. Loading makes a unit ready, and showing uses it up.
 */
#include "support/doubles/scripted_ads.h"

namespace tarnwick {
namespace {

Done Succeed() { return {}; }

}  // namespace

void ScriptedAds::InitializeSdk() {
  const Reply<> report = [this](const Result<>& result) {
    if (result) SdkInitialized(configuration);
  };
  Serve("InitializeSdk", report, Succeed);
}

void ScriptedAds::Load(Format format, const std::string& adUnit) {
  const Reply<> report = [this, format, adUnit](const Result<>& result) {
    if (!result) return EventsOf(format).LoadFailed(adUnit, result.Error().message);
    // Marked before the event, so a listener that asks IsReady gets true.
    loadedUnits.insert(adUnit);
    EventsOf(format).Loaded(adUnit);
  };
  Serve(format == Format::Rewarded ? kLoadRewarded : kLoadInterstitial, report, Succeed);
}

bool ScriptedAds::IsReady(Format /*format*/, const std::string& adUnit) const {
  return loadedUnits.contains(adUnit);
}

void ScriptedAds::Show(Format format, const std::string& adUnit) {
  // Used up as soon as the show is requested, so even a failed display needs a new load.
  loadedUnits.erase(adUnit);
  const Reply<> report = [this, format, adUnit](const Result<>& result) {
    if (!result) return EventsOf(format).DisplayFailed(adUnit, result.Error().message);
    EventsOf(format).Displayed(adUnit);
    // The reward comes before Hidden, so whoever waits for the ad to close knows of it already.
    if (format == Format::Rewarded) RewardReceived(adUnit);
    EventsOf(format).Hidden(adUnit);
  };
  Serve(format == Format::Rewarded ? kShowRewarded : kShowInterstitial, report, Succeed);
}

}  // namespace tarnwick
