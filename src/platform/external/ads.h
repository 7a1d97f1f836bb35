// The ad-mediation service, which loads and shows full-screen advertisements.
#pragma once

#include <string>

#include <sigc++/sigc++.h>

namespace tarnwick {

// It reports through its signals, on the main thread and never before the request has returned.
class AdMediation {
 public:
  enum class Format { Interstitial, Rewarded };

  struct Configuration {
    bool consentDialogApplies = false;
  };

  struct Events {
    using Event = sigc::signal<void(const std::string& adUnit)>;
    using Failure = sigc::signal<void(const std::string& adUnit, const std::string& message)>;

    Event Loaded;
    Failure LoadFailed;
    Event Displayed;
    Failure DisplayFailed;
    Event Clicked;
    Event RevenuePaid;
    Event Hidden;
  };

  virtual ~AdMediation() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void InitializeSdk() = 0;
  virtual void ShowConsentDialog() = 0;

  virtual void Load(Format format, const std::string& adUnit) = 0;
  virtual bool IsReady(Format format, const std::string& adUnit) const = 0;
  // Uses the loaded ad up.
  virtual void Show(Format format, const std::string& adUnit) = 0;

  Events& EventsOf(Format format) { return format == Format::Rewarded ? rewarded_ : interstitial_; }

  sigc::signal<void(const Configuration&)> SdkInitialized;
  // A rewarded ad has been watched to its end. It is hidden afterwards.
  Events::Event RewardReceived;

 private:
  Events interstitial_;
  Events rewarded_;
};

}  // namespace tarnwick
