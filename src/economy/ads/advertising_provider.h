// A source of advertisements. On its own it never has one.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>
#include <sigc++/sigc++.h>

namespace tarnwick {

enum class AdType { None, Interstitial, Rewarded };

enum class AdState {
  Initializing,
  Initialized,
  RequestingAd,
  AdAvailable,
  AdComplete,
  AdFailed,
  AdShowing,
};
BOOST_DESCRIBE_ENUM(AdState, Initializing, Initialized, RequestingAd, AdAvailable, AdComplete,
                    AdFailed, AdShowing)

class AdvertisingProvider : public sigc::trackable {
 public:
  using Settings = std::map<std::string, std::string>;

  virtual ~AdvertisingProvider() = default;

  virtual std::string GetProviderName() const { return "None"; }
  virtual void Initialize(const Settings& /*settings*/) {}
  virtual void LoadAds() {}
  // Asking may make the provider request one.
  virtual bool IsAdReady(AdType /*type*/) { return false; }
  virtual void ShowAd(AdType /*type*/) { SignalAdCompletion(false); }

  // Its weight in the choice among the providers that are ready.
  int BalanceValue() const { return balanceValue_; }
  void SetBalanceValue(int weight) { balanceValue_ = weight; }

  bool debugMode = false;
  // An ad has closed, or could not be shown.
  sigc::signal<void(bool shown)> AdCompleted;
  // For interstitials only.
  sigc::signal<void()> AdLoadFailed;

 protected:
  static bool ShouldLoadInterstitials();

  void DebugLog(std::string_view text) const;
  void SignalAdCompletion(bool shown) const { AdCompleted(shown); }
  void SignalAdLoadFailed() const { AdLoadFailed(); }

 private:
  int balanceValue_ = 50;
};

// Why this player is spared interstitials, or empty when they are not.
std::string_view InterstitialExemption();
// The development editor shows no ads.
bool IsRunningInEditor();

}  // namespace tarnwick
