/*
 * Creates the providers named in a data table, passes their signals on as its own and chooses
 * among those with an ad ready. Remote weights adjust that choice or take a provider out for good.
 * Providers stay owned here even after removal, and callers get plain pointers to them.
 */
#include "economy/ads/provider_list.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "economy/ads/applovin_provider.h"
#include "economy/ads/idle_providers.h"
#include "platform/core/enums.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "services/build/system_info.h"
#include "services/storage/data_table.h"
#include "services/storage/document.h"

namespace tarnwick {
namespace {

constexpr int kRemoveWeight = -1;

struct NewProvider {
  std::unique_ptr<AdvertisingProvider> provider;
  std::string_view className;
};

// An unknown key gives a null provider, which Load skips, so the table may name providers that
// this code does not know.
NewProvider CreateProvider(std::string_view key) {
  if (key == "appLovin") return {std::make_unique<ApplovinProvider>(), "ApplovinProvider"};
  if (key == "vungle") return {std::make_unique<VungleProvider>(), "VungleProvider"};
  if (key == "pubfinity") return {std::make_unique<PubfinityProvider>(), "PubfinityProvider"};
  return {};
}

std::string FlavourKey() {
  if (SystemInfoManager::IsRunningOnMac()) return Enums::Name(PlatformType::Mac);
  const PlatformType platform = SystemInfoManager::Platform();
  // Samsung builds share Google's table entry.
  return Enums::Name(platform == PlatformType::Samsung ? PlatformType::Google : platform);
}

std::map<std::string, int> ParseWeights(std::string_view text) {
  const Json json = ParseJson(text);
  if (!json.is_object()) throw DataError("not an object");
  std::map<std::string, int> weights;
  for (const auto& [name, weight] : json.items()) {
    // The value is read back from its JSON text, so 70 becomes "70" and passes, while 1.5 or a
    // quoted "70" is refused.
    const auto number = ParseInteger<int>(weight.dump());
    if (!number) throw DataError("a weight is not a whole number");
    weights[name] = *number;
  }
  return weights;
}

}  // namespace

void ProviderList::Load() {
  ReadTable("Data/Advertisers", [this](const Json& table) {
    // A flavour without an entry yields an empty object, and so no providers.
    const Json entry = table.value(FlavourKey(), Json::object());
    for (const auto& [key, settings] : entry.items()) {
      auto [provider, className] = CreateProvider(key);
      if (!provider) continue;
      DebugLog(fmt::format("AdvertisingManager Adding provider: {}", className));
      Add(std::move(provider), settings.get<AdvertisingProvider::Settings>());
    }
  });
}

void ProviderList::Add(std::unique_ptr<AdvertisingProvider> provider,
                       const AdvertisingProvider::Settings& settings) {
  // The signals and the debug flag are set before Initialize, since the provider may already
  // report or log from there.
  provider->AdCompleted.connect(AdCompleted.make_slot());
  provider->AdLoadFailed.connect(AdLoadFailed.make_slot());
  provider->debugMode = debugMode_;
  provider->Initialize(settings);
  providers_.push_back(std::move(provider));
}

void ProviderList::UpdateProviderSettings(std::string_view json) {
  DebugLog(fmt::format("AdvertisingManager Updating Settings : {}", json));
  if (json.empty()) return;
  try {
    // The whole text is parsed before any weight is applied, so one bad value leaves every
    // provider as it was.
    ApplyWeights(ParseWeights(json));
  } catch (const DataError& error) {
    DebugLog(fmt::format("Exception received parsing provider balance: {}", error.what()));
  }
}

void ProviderList::ApplyWeights(const std::map<std::string, int>& weights) {
  for (auto& provider : providers_) {
    // Matched by provider name, not by table key: the table says "vungle", the weights must say
    // "Vungle". A provider that is not named keeps its weight.
    const auto found = weights.find(provider->GetProviderName());
    if (found == weights.end()) continue;
    const auto& [name, weight] = *found;
    DebugLog(fmt::format("AdvertisingManager Balance: {}, {}", name, weight));
    provider->SetBalanceValue(weight);
    if (weight != kRemoveWeight) continue;
    DebugLog("AdvertisingManager Removing provider from list: " + name);
    // Moving leaves a null in the list, which is erased after the loop so that the iteration is
    // not disturbed. Later weights search only providers_, so a removed provider does not return.
    removed_.push_back(std::move(provider));
  }
  std::erase(providers_, nullptr);
}

void ProviderList::LoadAds() const {
  for (const auto& provider : providers_) provider->LoadAds();
}

bool ProviderList::HasAd(AdType type) const {
  // Stops at the first provider that is ready. Those after it are not asked, and so are not
  // prompted to request an ad.
  return std::ranges::any_of(providers_,
                             [type](const auto& provider) { return provider->IsAdReady(type); });
}

AdvertisingProvider* ProviderList::GetBalancedProvider(AdType type) const {
  std::vector<AdvertisingProvider*> ready;
  for (const auto& provider : providers_) {
    // Unlike HasAd, this asks every provider, so each one without an ad gets the chance to request
    // one.
    if (provider->IsAdReady(type)) ready.push_back(provider.get());
  }
  if (ready.empty()) return nullptr;
  // A single ready provider is taken whatever its weight, even 0.
  if (ready.size() > 1) return Draw(ready);
  DebugLog("AdvertisingManager: Balancing Providers: Only one available: " +
           ready.front()->GetProviderName());
  return ready.front();
}

AdvertisingProvider* ProviderList::Draw(const std::vector<AdvertisingProvider*>& ready) const {
  std::vector<int> weights;
  for (const AdvertisingProvider* provider : ready) {
    DebugLog(fmt::format("AdvertisingManager: Balancing {}: {}", provider->GetProviderName(),
                         provider->BalanceValue()));
    // Kept in the same order as ready, because the draw returns a position that is used as an
    // index into it.
    weights.push_back(provider->BalanceValue());
  }
  const auto picked = DrawByWeight(weights);
  // The draw may pick nothing, and callers must then handle null just as when no provider is
  // ready.
  if (!picked) return nullptr;
  DebugLog("AdvertisingManager: Balancing Providers: Picked " + ready[*picked]->GetProviderName());
  return ready[*picked];
}

void ProviderList::DebugLog(std::string_view text) const {
  if (debugMode_) Log::Write(LogLevel::Info, text);
}

}  // namespace tarnwick
