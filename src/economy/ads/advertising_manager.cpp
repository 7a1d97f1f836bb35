/*
 * Takes requests for ads, picks a provider for each and reports the result to the caller's
 * handler. The static entry points forward to the one published manager, and the two that show ads
 * answer false when there is none. A request waits in pending_ until an ad closes, a load fails,
 * time runs out or the promotion alert is done; whichever comes first answers it. Requests are
 * numbered, so a routine or alert that ends late can tell that its own has been replaced. The
 * watchdog is started just before an ad is shown and stopped when it closes.
 */
#include "economy/ads/advertising_manager.h"

#include <chrono>

#include "economy/promo/promo_ad_alert.h"
#include "economy/promo/promo_anchor.h"
#include "platform/engine/engine.h"
#include "platform/external/watchdog.h"
#include "services/analytics/analytics_manager.h"
#include "services/scenes/ui_manager.h"

namespace tarnwick {
namespace {

constexpr float kInterstitialTimeOut = 40;
constexpr float kReloadDelay = 120;
// A second apart.
constexpr int kAvailabilityChecks = 3;
constexpr std::string_view kNoProvider = "None";

// They may arrive before the manager does.
struct ProviderWeights {
  std::string json;
};

}  // namespace

AdvertisingManager* AdvertisingManager::Shared() {
  return SharedInstance<AdvertisingManager>().Get();
}

void AdvertisingManager::OnCreate() {
  // A second instance stops here, unpublished and without providers.
  if (Shared()) return;
  PublishInstance();
  // Connected before Load, which initializes the providers, so that nothing they signal from then
  // on is missed.
  providers_.AdCompleted.connect(On(&AdvertisingManager::HandleVideoClosed));
  providers_.AdLoadFailed.connect(On(&AdvertisingManager::HandleAdLoadFailed));
  providers_.Load();
  // Weights apply only to providers already in the list, so this must follow Load.
  providers_.UpdateProviderSettings(RuntimeState<ProviderWeights>().json);
  Service<Watchdog>().Create();
}

void AdvertisingManager::SetSettings(std::string json) {
  // Passed on before the string is moved away below. The stored copy serves a manager created
  // later.
  if (Shared()) Shared()->providers_.UpdateProviderSettings(json);
  RuntimeState<ProviderWeights>().json = std::move(json);
}

void AdvertisingManager::LoadInterstitalAd() {
  if (Shared()) Shared()->providers_.LoadAds();
}

// There are three ways out. An ad that is ready is shown now; if only a loaded ad is lacking, the
// request waits for one; an exempt player or a request that comes too soon gets false at once.
void AdvertisingManager::ShowInterstitialAd(const CompletionHandler& completionHandler) {
  AdvertisingManager* manager = Shared();
  if (!manager) {
    Log::Info("AdvertisingManager: Interstitial Ads not enabled");
    completionHandler(false);
  } else if (manager->CanShowNewInterstitial()) {
    manager->DebugLog("Can show new Interstial.");
    manager->ShowInterstitialAdInternal(completionHandler);
  } else if (manager->ShouldWaitForInterstitial()) {
    manager->ShowDelayedInterstitialAd(completionHandler);
  } else {
    manager->DebugLog("Interstitial Ad skipped.");
    completionHandler(false);
  }
}

bool AdvertisingManager::HasIncentivizedVideo() {
  return Shared() && Shared()->providers_.HasAd(AdType::Rewarded);
}

void AdvertisingManager::ShowIncentivizedVideo(const CompletionHandler& completionHandler) {
  AdvertisingManager* manager = Shared();
  if (!manager) {
    Log::Info("AdvertisingManager: Incentivized Ads not enabled");
    completionHandler(false);
  } else if (HasIncentivizedVideo()) {
    manager->DebugLog("Showing Incentivized Ad.");
    manager->ShowRewardedAd(completionHandler);
  } else {
    manager->DebugLog("Incentivized Ad skipped: none loaded.");
    completionHandler(false);
  }
}

void AdvertisingManager::CancelDelegateCallback() {
  // Only the request is dropped. An ad on screen runs on, and its closing still stops the
  // watchdog.
  if (Shared()) Shared()->pending_.reset();
}

void AdvertisingManager::DebugLog(std::string_view text) const {
  if (options_.debugMode) Log::Info("AdvertisingManager: {}", text);
}

bool AdvertisingManager::IsTooSoon() const {
  const std::chrono::duration<float> interval(options_.minSecondsBetweenInterstitials);
  // Before the first ad there is no time to compare, so it is never too soon. With an interval of
  // 60, a request 59 seconds after the last ad is refused and one after 60 is not.
  return lastDisplayTime_ && Now() - *lastDisplayTime_ < interval;
}

bool AdvertisingManager::CanShowNewInterstitial() {
  std::string_view obstacle = InterstitialExemption();
  if (obstacle.empty() && IsTooSoon()) obstacle = "Not showing ads. Too soon.";
  // Asked last because the question can make providers request an ad, which is pointless for a
  // player who is exempt or too early.
  if (obstacle.empty() && !HasInterstitial()) obstacle = "No interstitial available.";
  if (!obstacle.empty()) DebugLog(obstacle);
  return obstacle.empty();
}

bool AdvertisingManager::HasInterstitial() const {
  return providers_.HasAd(AdType::Interstitial) && !IsRunningInEditor();
}

bool AdvertisingManager::ShouldWaitForInterstitial() const {
  return InterstitialExemption().empty() && !IsTooSoon();
}

void AdvertisingManager::ShowInterstitialAdInternal(const CompletionHandler& handler) {
  // Set before a provider is found, so a promotion alert shown from here also starts the interval.
  lastDisplayTime_ = Now();
  AdvertisingProvider* provider = providers_.GetBalancedProvider(AdType::Interstitial);
  if (!provider) {
    DebugLog("No Ads available. Showing Cross Promotion.");
    ShowCrossPromoAlert(handler);
    return AnalyticsManager::LogInterstitialEvent(kNoProvider, false);
  }
  // The request and the watchdog must both be in place before ShowAd, because a provider may
  // report failure from inside that call.
  StartRoutine(TimeOut(BeginRequest(AdType::Interstitial, handler)));
  Service<Watchdog>().Start();
  provider->ShowAd(AdType::Interstitial);
  AnalyticsManager::LogInterstitialEvent(provider->GetProviderName(), true);
}

void AdvertisingManager::ShowDelayedInterstitialAd(const CompletionHandler& handler) {
  // With no providers at all, waiting could not help.
  if (providers_.IsEmpty()) return ShowCrossPromoAlert(handler);
  StartRoutine(WaitForInterstitial(handler));
}

// The handler is taken by value because the routine outlives the call that started it. The checks
// fall one, two and three seconds after the start.
Routine AdvertisingManager::WaitForInterstitial(CompletionHandler handler) {
  DebugLog("Starting the Ad Delay.");
  for (int check = 0; check < kAvailabilityChecks; ++check) {
    co_await Seconds(1);
    DebugLog("Checking Ad Availability.");
    if (HasInterstitial()) co_return ShowInterstitialAdInternal(handler);
  }
  DebugLog("No Ads available. Delay Finished.");
  AnalyticsManager::LogInterstitialEvent(kNoProvider, false);
  ShowCrossPromoAlert(handler);
}

void AdvertisingManager::ShowRewardedAd(const CompletionHandler& handler) {
  BeginRequest(AdType::Rewarded, handler);
  AdvertisingProvider* provider = providers_.GetBalancedProvider(AdType::Rewarded);
  // Possible even though a video was reported ready, since the weighted draw may pick nobody. The
  // request has already begun, so it ends like a closed video.
  if (!provider) {
    DebugLog("No Rewarded Ads available.");
    return HandleVideoClosed(false);
  }
  Service<Watchdog>().Start();
  DebugLog("Showing Rewarded Ad for Provider " + provider->GetProviderName());
  provider->ShowAd(AdType::Rewarded);
  AnalyticsManager::LogRewardedEvent(provider->GetProviderName(), true);
}

void AdvertisingManager::ShowCrossPromoAlert(const CompletionHandler& handler) {
  const std::uint64_t request = BeginRequest(AdType::None, handler);
  const auto anchors = GetEngine().Scene().GetAll<PromoAnchor>();
  // With no anchor to open the alert on, the request still counts as shown.
  if (anchors.empty()) return Complete(true);
  UIManager::UpdateFadeVisibility(false);
  PromoAdAlert& alert = PromoAdAlert::Open(anchors.front()->GetNode());
  alert.AlertWillDismiss.connect([] { UIManager::UpdateFadeVisibility(true); });
  alert.AlertDone.connect(On([this, request] {
    // A newer request may have replaced this one while the alert was open, and it must not be
    // answered here.
    if (IsPending(request)) Complete(true);
  }));
}

Routine AdvertisingManager::TimeOut(std::uint64_t request) {
  co_await Seconds(kInterstitialTimeOut);
  // If request 7 has closed and request 8 is pending when the 40 seconds end, the numbers differ
  // and 8 is left alone.
  if (IsPending(request)) HandleVideoClosed(false);
}

Routine AdvertisingManager::RetryLoad() {
  co_await Seconds(kReloadDelay);
  providers_.LoadAds();
}

std::uint64_t AdvertisingManager::BeginRequest(AdType type, const CompletionHandler& handler) {
  // Numbers start at 1 and only grow, so an old routine cannot match a newer request.
  pending_ = Request{++requestCount_, type, handler};
  return requestCount_;
}

// The request is forgotten first, since its handler may well make the next one.
void AdvertisingManager::Complete(bool shown) {
  // A second report for the same ad finds nothing pending and calls nobody.
  if (const auto request = std::exchange(pending_, std::nullopt)) request->handler(shown);
}

void AdvertisingManager::HandleVideoClosed(bool shown) {
  Service<Watchdog>().Stop();
  Complete(shown);
}

void AdvertisingManager::HandleAdLoadFailed() {
  StartRoutine(RetryLoad());
  // A rewarded video or a promotion alert in progress is not ended by an interstitial that fails
  // to load.
  if (pending_ && pending_->type == AdType::Interstitial) HandleVideoClosed(false);
  DebugLog("Interstitial failed to load.");
}

}  // namespace tarnwick
