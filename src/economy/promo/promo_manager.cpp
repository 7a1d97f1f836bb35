/*
 * Reads the catalogue of games once, when an answer first needs it, and hands out pointers into it
 * for the launch promotion and for a random pick. The setters change the state shared through
 * State(), so a launch name set before that first read decides how the games are sorted, while a
 * later one meets lists already built. The catalogue is not altered once it is filled, and that
 * keeps the pointers in products, in launchProduct and with callers valid.
 */
#include "economy/promo/promo_manager.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/contains.h"
#include "platform/core/enums.h"
#include "platform/engine/engine.h"
#include "services/build/system_info.h"
#include "services/storage/data_table.h"
#include "services/storage/storage_manager.h"

namespace tarnwick {
namespace {

constexpr std::string_view kAppName = "Tarnwick";
constexpr std::string_view kDefaultFeature = "Pollwink";
// Of the draws from 0 to 99.
constexpr int kLastFeaturedDraw = 60;

PromoAppInfo ParseApp(const Json& row) {
  PromoAppInfo app{.name = row.at("name"),
                   .label = row.value("label", ""),
                   .icon = row.value("icon", ""),
                   .screen = row.value("screen", ""),
                   .dialog = row.value("dialog", "")};
  for (const auto& [store, link] : row.at("links").items()) app.links[store] = link;
  return app;
}

struct Promotions {
  void InitializeProducts() {
    if (catalogue) return;
    catalogue = LoadRows("Promo/Promo", ParseApp);
    for (const PromoAppInfo& app : *catalogue) {
      if (app.name == launchFeatureName) launchProduct = &app;
      // The launch game is remembered even while its title is disabled, so that
      // SetLaunchTitleEnabled can list it later.
      if (app.name == launchFeatureName && !launchTitleEnabled) continue;
      // This game itself is left out, and so is one with no link for this platform, as a tap on it
      // would open nothing.
      if (app.name != kAppName && app.AppLink()) products.push_back(&app);
    }
  }

  bool IsExcluded(const std::string& name) const { return Contains(exclusionList, name); }

  // None until it is first needed.
  std::optional<std::vector<PromoAppInfo>> catalogue;
  std::vector<const PromoAppInfo*> products;
  const PromoAppInfo* launchProduct = nullptr;
  std::string featureName{kDefaultFeature};
  std::string launchFeatureName{kDefaultFeature};
  bool launchTitleEnabled = true;
  std::vector<std::string> exclusionList;
};

Promotions& State() { return RuntimeState<Promotions>(); }

}  // namespace

std::optional<std::string> PromoAppInfo::AppLink() const {
  const PlatformType platform = SystemInfoManager::Platform();
  // The links are keyed by lower-case platform names, and the editor borrows the Mac's, so there
  // the key is mac.
  const auto found = links.find(
      ToLower(Enums::Name(platform == PlatformType::Editor ? PlatformType::Mac : platform)));
  return found == links.end() ? std::nullopt : std::optional(found->second);
}

void PromoAppInfo::OpenStorePage() const {
  if (const auto link = AppLink()) GetEngine().GetHost().OpenLink(*link);
}

void PromoManager::SetFeatureName(const std::string& name) {
  if (!name.empty()) State().featureName = name;
}

void PromoManager::SetLaunchFeatureName(const std::string& name) {
  Promotions& state = State();
  state.launchFeatureName = name;
  if (name.empty() || !state.launchProduct || state.launchProduct->name == name) return;
  state.launchProduct = nullptr;
  state.launchTitleEnabled = false;
}

void PromoManager::SetLaunchTitleEnabled(bool enabled) {
  Promotions& state = State();
  state.launchTitleEnabled = enabled;
  // The search keeps a repeated call from listing the game twice, which would double its share of
  // the random pick.
  if (enabled && state.launchProduct && !Contains(state.products, state.launchProduct)) {
    state.products.push_back(state.launchProduct);
  }
}

void PromoManager::UpdateExclusionList(std::string_view json) {
  // Cleared first, so that empty or unreadable text leaves no exclusions instead of the former
  // ones.
  State().exclusionList.clear();
  if (json.empty()) return;
  try {
    State().exclusionList = ParseJson(json).get<std::vector<std::string>>();
  } catch (const std::exception& error) {
    Log::Error("The promotions' exclusion list cannot be read: {}", error.what());
  }
}

bool PromoManager::HasLaunchFeature() {
  return State().launchTitleEnabled && GetLaunchFeatureApp() &&
         !StorageManager::LocalFlag(kPaidUserFlag);
}

const PromoAppInfo* PromoManager::GetLaunchFeatureApp() {
  State().InitializeProducts();
  return State().launchProduct;
}

const PromoAppInfo* PromoManager::GetRandomPromoApp() {
  Promotions& state = State();
  state.InitializeProducts();
  Log::Info("Feature: {}", state.featureName);
  // A copy, since the exclusions can change between calls and must not thin out the shared list.
  std::vector<const PromoAppInfo*> allowed = state.products;
  std::erase_if(allowed, [&](const PromoAppInfo* app) { return state.IsExcluded(app->name); });

  // The upper bound is exclusive, so 61 of the 100 draws, 0 to 60, go to the featured game unless
  // it is excluded. The other 39 fall through to the even pick below, which can still land on it.
  if (RandomRange(0, 100) <= kLastFeaturedDraw && !state.IsExcluded(state.featureName)) {
    if (state.featureName == state.launchFeatureName) return state.launchProduct;
    const auto featured = std::ranges::find(allowed, state.featureName, &PromoAppInfo::name);
    if (featured != allowed.end()) return *featured;
  }
  return allowed.empty() ? nullptr : allowed[RandomRange(0, static_cast<int>(allowed.size()))];
}

}  // namespace tarnwick
