// The one way to an advertisement: interstitials between screens, and rewarded videos.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <sigc++/sigc++.h>

#include "economy/ads/provider_list.h"
#include "platform/core/clock.h"
#include "platform/engine/long_lived.h"

namespace tarnwick {

struct AdvertisingOptions {
  bool debugMode = false;
  float minSecondsBetweenInterstitials = 60;
};

// Without an instance there is no ad, and a request completes at once.
class AdvertisingManager final : public LongLived<AdvertisingManager> {
 public:
  // Called at most once, perhaps before the request returns. A new request replaces one that is
  // still pending.
  using CompletionHandler = sigc::slot<void(bool shown)>;

  explicit AdvertisingManager(AdvertisingOptions options = {})
      : options_(options), providers_(options.debugMode) {}

  // The providers' weights: a JSON object from name to weight, in which -1 removes a provider.
  static void SetSettings(std::string json);

  static void LoadInterstitalAd();
  // Shows an ad, the promotion alert in its place, or nothing when none is due.
  static void ShowInterstitialAd(const CompletionHandler& completionHandler);
  // Asking makes the providers that have none request one.
  static bool HasIncentivizedVideo();
  // `shown` is true only for a video that was watched.
  static void ShowIncentivizedVideo(const CompletionHandler& completionHandler);
  // A late completion then calls nobody.
  static void CancelDelegateCallback();

 private:
  struct Request {
    std::uint64_t id;
    // None while the promotion alert stands in for an ad.
    AdType type;
    CompletionHandler handler;
  };

  static AdvertisingManager* Shared();

  void OnCreate() override;

  void DebugLog(std::string_view text) const;
  bool IsTooSoon() const;
  bool CanShowNewInterstitial();
  bool HasInterstitial() const;
  bool ShouldWaitForInterstitial() const;

  void ShowInterstitialAdInternal(const CompletionHandler& handler);
  void ShowDelayedInterstitialAd(const CompletionHandler& handler);
  void ShowRewardedAd(const CompletionHandler& handler);
  void ShowCrossPromoAlert(const CompletionHandler& handler);
  Routine WaitForInterstitial(CompletionHandler handler);
  Routine TimeOut(std::uint64_t request);
  Routine RetryLoad();

  std::uint64_t BeginRequest(AdType type, const CompletionHandler& handler);
  bool IsPending(std::uint64_t request) const { return pending_ && pending_->id == request; }
  void Complete(bool shown);
  void HandleVideoClosed(bool shown);
  void HandleAdLoadFailed();

  AdvertisingOptions options_;
  ProviderList providers_;
  std::optional<Moment> lastDisplayTime_;
  std::optional<Request> pending_;
  std::uint64_t requestCount_ = 0;
};

}  // namespace tarnwick
