/*
 * Shows a picture while the player is restored, then opens the main menu. OnStart sets the frame
 * rate, asks for an advertisement and starts a routine that settles the starting coins and passes
 * InitializeDesktop to the player manager as the next step. On a first launch that step sets up
 * the guest and the tutorial before the menu loads.
 */
#include "frontend/startup/loading_scene.h"

#include "cardgame/rules/game_configuration.h"
#include "economy/ads/advertising_manager.h"
#include "economy/currency/currency_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/ui/view.h"
#include "services/account/player_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/scenes/scene_names.h"
#include "services/storage/game_access_layer.h"
#include "services/storage/storage_manager.h"

namespace tarnwick {
namespace {

constexpr int kFrameRate = 30;
constexpr float kWidestPlainDisplay = 2048;

void WelcomeNewPlayer() {
  // Only the presence of the marker is tested, so the value "false" still means that the launch
  // has been handled.
  StorageManager::SetLocalValue(LoadingSceneScript::kFirstLaunchMarker, "false");
  AnalyticsManager::LogFTUEReachedWelcome();
  AnalyticsManager::LogFTUECompletedWelcome(true);
  GameAccessLayer::SetFirstSession(true);
  PlayerManager::CreateGuestProfile();
  GameConfiguration().SetType(GameType::Tutorial);
}

}  // namespace

void LoadingSceneScript::Build(Node& scene) {
  scene.Add(Picture("Brand/Flame"));
  scene.AddComponent<LoadingSceneScript>();
}

void LoadingSceneScript::OnStart() {
  GetEngine().SetTargetFrameRate(kFrameRate);
  AdvertisingManager::LoadInterstitalAd();
  StartRoutine(LoadMainMenu());
}

Routine LoadingSceneScript::LoadMainMenu() {
  co_await NextFrame();
  // The flag makes this a single gift; without it each launch would set the coins back to the
  // amount for level 1.
  if (!CurrencyManager::IsCurrencyUnlocked()) {
    CurrencyManager::SetCurrencyUnlocked(true);
    CurrencyManager::SetCurrency(PlayerManager::GetCoinsForLevel(1));
  }
  PlayerManager::Initialize(On(&LoadingSceneScript::InitializeDesktop));
}

void LoadingSceneScript::InitializeDesktop() {
  if (!StorageManager::LocalValue(kFirstLaunchMarker).HasValue()) WelcomeNewPlayer();
  GetEngine().LoadScene(Scenes::kMainMenu);
}

Routine LoadingSceneScript::FixRetinaFullScreenIssue() {
  Host& host = GetEngine().GetHost();
  const auto resolutions = host.Resolutions();
  // The empty test guards back(), and a width of exactly 2048 still counts as plain.
  if (!host.IsFullScreen() || resolutions.empty() || resolutions.back().x <= kWidestPlainDisplay) {
    co_return;
  }
  for (const bool fullScreen : {false, true}) {
    host.SetFullScreen(fullScreen);
    co_await NextFrame();
  }
}

}  // namespace tarnwick
