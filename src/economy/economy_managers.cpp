/*
 * Joins the economy to the services below it and adds its managers to the first scene. The
 * services receive a wallet, a theme lookup and an interstitial as objects or callbacks, so calls
 * can reach this layer without a dependency on it. Signals for theme changes and loaded remote
 * values lead back to the managers' static methods. The connections are made before any manager
 * component is added.
 */
#include "economy/economy_managers.h"

#include <memory>

#include "economy/ads/advertising_manager.h"
#include "economy/challenges/challenge_manager.h"
#include "economy/currency/currency_wallet.h"
#include "economy/promo/promo_manager.h"
#include "economy/slots/slot_configuration.h"
#include "economy/store/purchase_manager.h"
#include "economy/themes/theme_effects.h"
#include "economy/themes/theme_manager.h"
#include "platform/engine/engine.h"
#include "services/config/configuration_manager.h"
#include "services/scenes/ui_manager.h"
#include "services/storage/settings_access_layer.h"

namespace tarnwick {
namespace {

void ApplyRemoteSettings(const RemoteSettings& settings) {
  PromoManager::SetFeatureName(settings.promoFeature);
  PromoManager::SetLaunchFeatureName(settings.promoLaunchFeature);
  PromoManager::SetLaunchTitleEnabled(settings.promoLaunchEnabled);
  PromoManager::UpdateExclusionList(settings.promoExclusionList);
  ThemeManager::SetFeaturedTheme(settings.featuredTheme);
  AdvertisingManager::SetSettings(settings.advertisingConfig);
}

void ConnectServices() {
  Runtime::Current().Provide<Wallet>(std::make_shared<CurrencyWallet>());
  // Answers only whether a theme exists, which spares the settings layer from knowing
  // ThemeConfiguration.
  SettingsAccessLayer::SetThemeLookup(
      [](const std::string& id) { return ThemeManager::GetConfigurationForTheme(id) != nullptr; });
  SettingsAccessLayer::ThemeSettingUpdated().connect(&ThemeManager::ThemeSettingUpdated);
  // sigc::hide drops the argument that the ad's callback receives, so `done` learns that the
  // interstitial is over but not how it went.
  UIManager::SetInterstitial(
      [](const Action& done) { AdvertisingManager::ShowInterstitialAd(sigc::hide(done)); });
  ConfigurationManager::ValuesLoaded().connect(&ApplyRemoteSettings);
}

}  // namespace

void AddEconomyManagers(Node& firstScene) {
  ConnectServices();
  AddThemeEffects(GetEngine().GetResources());
  firstScene.AddChild("PurchaseManager").AddComponent<PurchaseManager>();
  firstScene.AddChild("ChallengeManager").AddComponent<ChallengeManager>();
  firstScene.AddChild("SlotManager").AddComponent<SlotManager>();
  firstScene.AddChild("AdvertisingManager").AddComponent<AdvertisingManager>();
}

}  // namespace tarnwick
