// The dialogs that the main menu opens over its screen.
#include <utility>

#include "economy/challenges/challenge_alert.h"
#include "economy/currency/currency_manager.h"
#include "economy/slots/daily_bonus_alert.h"
#include "frontend/menu/game_menu_scene.h"
#include "frontend/menu/main_menu_script.h"
#include "frontend/profile/player_profile_alert.h"
#include "frontend/prompts/prompts.h"
#include "platform/engine/input.h"
#include "services/account/player_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/config/review_manager.h"
#include "services/storage/game_access_layer.h"
#include "services/storage/statistics_access_layer.h"

namespace tarnwick {
namespace {

constexpr float kPromptDelay = 0.3f;
constexpr float kDailyBonusDelay = 0.2f;

}  // namespace

// Escape counts as handled even while the menu is being left, although it then opens nothing.
bool MainMenuScript::OnKey(Key key) {
  if (key != Key::Escape) return false;
  if (!isLeaving_) WithTapSound(On(&MainMenuScript::MenuButtonSelected))();
  return true;
}

void MainMenuScript::MenuButtonSelected() { GameMenuScene::Open(GetNode()); }

void MainMenuScript::ChallengeSelected() { ChallengeAlert::Open(GetNode()); }

// Each check records that it was made, so none is made once an earlier one has answered true.
Routine MainMenuScript::ShowEntryPrompt() {
  if (ReviewManager::CheckForUpgradePrompt()) {
    co_await Seconds(kPromptDelay);
    UpdatePromptAlert::Open(GetNode(), UpdatePromptAlert::Reason::NewVersion);
  } else if (ReviewManager::CheckForNewFeatures()) {
    co_await Seconds(kPromptDelay);
    NewFeaturesAlert::Open(GetNode());
  } else if (CurrencyManager::ShouldDisplaySpecialOffer()) {
    co_await OpenSpecialOffer();
  }
}

PlayerProfileAlert& MainMenuScript::OpenProfile() {
  return PlayerProfileAlert::OpenFrom(GetNode(), "MainMenu");
}

// AlertDone says only that the alert has closed, not whether the player connected, so
// ConnectionDialogDone finds that out from the account type.
void MainMenuScript::ConnectWithFacebook() {
  OpenProfile().AlertDone.connect(On(&MainMenuScript::ConnectionDialogDone));
}

void MainMenuScript::ConnectionDialogDone() {
  if (PlayerManager::GetAccountType() == PlayerManager::AccountType::Facebook) {
    // An account with experience belongs to somebody who has played before and goes on to single
    // games. With none, the tutorial comes next.
    const bool hasPlayed = StatisticsAccessLayer::GetExperience() > 0;
    GameAccessLayer::UpdateCurrentGame(hasPlayed ? GameType::Single : GameType::Tutorial);
    AnalyticsManager::LogFTUECompletedWelcome(true);
  } else if (welcome_) {
    // Only the welcome sets this handle, but the online screens lead here as well, so there may be
    // no button to give back.
    welcome_->EnableFacebookButton();
  }
}

void MainMenuScript::OpenStore(StorePageType page) { StoreManager::Open(GetNode(), page); }

void MainMenuScript::OpenUnlockStore(UnlockType unlock) {
  StoreManager::OpenUnlock(GetNode(), unlock);
}

Routine MainMenuScript::OpenSpecialOffer() {
  co_await NextFrame();
  OpenStore(StorePageType::Special);
}

Routine MainMenuScript::OpenDailyBonus() {
  // A second tap during the wait would open a second slot machine.
  scrollSurface_->SetInteractive(false);
  co_await Seconds(kDailyBonusDelay);
  // Restored before the alert opens, so that the screen beneath responds again once the alert has
  // gone.
  scrollSurface_->SetInteractive(true);
  DailyBonusAlert::Open(GetNode(), isFirstTime_)
      .AlertDone.connect(On(&MainMenuScript::DailyBonusDone));
}

void MainMenuScript::DailyBonusDone() {
  // The flag is set when ShowOnlineScreen shows the slot introduction. Clearing it while reading
  // makes this happen once: the online screen is chosen again, and as the tap on the slot machine
  // has recorded that introduction as seen, the next one in line appears.
  if (std::exchange(isFirstTime_, false)) GameTypeSelected(GameType::Online);
}

}  // namespace tarnwick
