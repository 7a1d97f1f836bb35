/*
 * Plays built-in spots behind the ad mediation interface. Load marks a format as loaded, and Show
 * uses that mark up and opens a screen. Results are posted to the engine or follow from the
 * screen's Ended signal.
 */
#include "platform/desktop/ads/house_ads.h"

#include <utility>

#include "platform/core/random.h"
#include "platform/desktop/ads/house_ad_screen.h"
#include "platform/engine/engine.h"

namespace tarnwick {

template <class Function>
void HouseAds::Later(Function function) {
  // Tracking drops the call if this object is gone by the time it would run.
  GetEngine().Post(sigc::track_object(std::move(function), *this));
}

void HouseAds::InitializeSdk() {
  nextSpot_ = RandomRange(0, static_cast<int>(kHouseSpots.size()));
  Later([this] { SdkInitialized({}); });
}

void HouseAds::Load(Format format, const std::string& adUnit) {
  Later([this, format, adUnit] {
    loaded_.insert(format);
    EventsOf(format).Loaded(adUnit);
  });
}

bool HouseAds::IsReady(Format format, const std::string& /*adUnit*/) const {
  return loaded_.contains(format);
}

void HouseAds::Show(Format format, const std::string& adUnit) {
  // While an ad plays, the test stops before the erase, so the refused format stays loaded.
  if (playing_ || loaded_.erase(format) == 0) {
    return Later([this, format, adUnit] { EventsOf(format).DisplayFailed(adUnit, "Not ready"); });
  }
  const bool isRewarded = format == Format::Rewarded;
  playing_ = HouseAdScreen::Play(kHouseSpots[nextSpot_++ % kHouseSpots.size()], isRewarded);
  playing_->Ended.connect(sigc::track_object(
      [this, format, adUnit, isRewarded] {
        // A rewarded ad cannot be skipped, so its end alone earns the reward, announced before the
        // ad counts as hidden.
        if (isRewarded) RewardReceived(adUnit);
        EventsOf(format).Hidden(adUnit);
      },
      *this));
  Later([this, format, adUnit] { EventsOf(format).Displayed(adUnit); });
}

}  // namespace tarnwick
