// The ad providers of this build, in order, and the weighted choice among them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/ads/advertising_provider.h"

namespace tarnwick {

class ProviderList {
 public:
  explicit ProviderList(bool debugMode = false) : debugMode_(debugMode) {}

  // Adds and starts the providers that "Data/Advertisers" lists for this store flavour.
  void Load();
  void Add(std::unique_ptr<AdvertisingProvider> provider,
           const AdvertisingProvider::Settings& settings = {});
  void UpdateProviderSettings(std::string_view json);

  bool IsEmpty() const { return providers_.empty(); }
  void LoadAds() const;
  bool HasAd(AdType type) const;
  // One of those that are ready, drawn by weight. Null when none is.
  AdvertisingProvider* GetBalancedProvider(AdType type) const;

  // Of any provider.
  sigc::signal<void(bool shown)> AdCompleted;
  sigc::signal<void()> AdLoadFailed;

 private:
  void DebugLog(std::string_view text) const;
  void ApplyWeights(const std::map<std::string, int>& weights);
  AdvertisingProvider* Draw(const std::vector<AdvertisingProvider*>& ready) const;

  bool debugMode_;
  std::vector<std::unique_ptr<AdvertisingProvider>> providers_;
  // Kept, because the ad that one is showing must still report back.
  std::vector<std::unique_ptr<AdvertisingProvider>> removed_;
};

}  // namespace tarnwick
