/*
 * Keeps the player's badge in step with the account, the balances and the special offer. OnStart
 * subscribes to the changes; UpdatePlayerInfo shows the name and picture, then hands over to
 * UpdateProgress, which either jumps to the new level or starts CatchUp to animate towards it.
 * currentLevel_ and currentFill_ hold what has been reached on the badge, and IsBehind compares
 * them with PlayerManager to tell whether anything is left to do.
 */
#include "economy/badge/player_info_node.h"

#include <cmath>
#include <string>

#include "economy/currency/currency_manager.h"
#include "platform/engine/engine.h"
#include "services/account/player_manager.h"
#include "services/notifications/notification_manager.h"

namespace tarnwick {
namespace {

constexpr float kFillSeconds = 1;
constexpr float kEmptyFill = 0.01f;

// Empty for none.
std::string_view OverlayFor(PlayerManager::State state) {
  switch (state) {
    case PlayerManager::State::Started:
    case PlayerManager::State::Loading:
      return "Player/OfflineCameoTimer";
    case PlayerManager::State::Offline:
      return "Player/ConnectionLost";
    default:
      return {};
  }
}

}  // namespace

void PlayerInfoNode::OnStart() {
  UpdateOfferTag();
  // Without automatic updates the holder asks for the player's details, but balances and offers
  // still follow their notifications.
  if (options_.applyUpdatesAutomatically) {
    UpdatePlayerInfo(false);
    UpdateCurrency();
    PlayerManager::PlayerInfoUpdated().connect(On(&PlayerInfoNode::OnPlayerInfoUpdated));
  }
  NotificationManager::AddObserver(CurrencyManager::kSpecialOfferStartedNotification, *this,
                                   &PlayerInfoNode::SpecialOfferStarted);
  // A merge enables the coins only after it has announced their balance.
  for (const Topic<void> change : {CurrencyManager::kBalanceUpdatedNotification,
                                   CurrencyManager::kCurrencyUnlockedNotification}) {
    NotificationManager::AddObserver(change, *this, &PlayerInfoNode::UpdateCurrency);
  }
}

void PlayerInfoNode::OnUpdate(float /*seconds*/) {
  // The countdown runs only while the tag shows, and this is also what hides the tag when the
  // offer ends. A hidden tag comes back through UpdateCurrency or SpecialOfferStarted.
  if (specialOfferTag_ && specialOfferTag_->IsActive()) UpdateOfferTag();
}

void PlayerInfoNode::SetInteractable(bool interactable) {
  if (playerButton_) playerButton_->SetInteractable(interactable);
}

void PlayerInfoNode::UpdateCurrency() {
  if (currencyElement_) {
    currencyElement_->SetActive(CurrencyManager::IsCurrencyUnlocked());
    currencyLabel_->SetText(std::to_string(CurrencyManager::CurrentBalance()));
  }
  if (chipsLabel_) chipsLabel_->SetText(std::to_string(CurrencyManager::CurrentChipsBalance()));
  UpdateOfferTag();
}

void PlayerInfoNode::UpdateOfferTag() {
  if (!specialOfferTag_) return;
  specialOfferTag_->SetActive(CurrencyManager::IsSpecialOfferAvailable());
  specialOfferExpiry_->SetText(CurrencyManager::TimeLeftForSpecialOffer());
}

void PlayerInfoNode::UpdatePlayerInfo(bool animated) {
  if (PlayerManager::GetCurrentState() == PlayerManager::State::Started) {
    return RestoreAccount(animated);
  }
  if (PlayerManager::GetAccountType() == PlayerManager::AccountType::None) return;
  ShowPlayer(PlayerManager::IsSignedOutForThisRun() ? "Not signed in"
                                                    : PlayerManager::GetPlayerName());
  UpdateProgress(animated);
}

void PlayerInfoNode::RestoreAccount(bool animated) {
  ShowPlayer("Loading...");
  PlayerManager::Initialize(On([this, animated] {
    // UpdatePlayerInfo leads back here while the state is Started, so without this test an
    // unfinished start would call Initialize over and over.
    if (PlayerManager::GetCurrentState() != PlayerManager::State::Started)
      UpdatePlayerInfo(animated);
  }));
}

void PlayerInfoNode::ShowPlayer(std::string name) {
  nameLabel_->SetText(std::move(name));
  playerImage_->SetSprite(PlayerManager::GetPlayerImage());
  const std::string_view overlay = OverlayFor(PlayerManager::GetCurrentState());
  overlayImage_->GetNode().SetActive(!overlay.empty());
  if (!overlay.empty()) overlayImage_->SetSprite(overlay);
}

// An animation under way goes on to whatever has changed meanwhile, so a level is announced once.
void PlayerInfoNode::UpdateProgress(bool animated) {
  if (!IsBehind()) return;
  // currentLevel_ is -1 until a level has been shown, so the first one appears without a
  // celebration.
  if (animated && currentLevel_ >= 0) {
    if (!animating_) animation_ = StartRoutine(CatchUp());
    return;
  }
  // A routine still running would go on moving the bar after the jump.
  StopRoutine(animation_);
  animating_ = false;
  ShowLevel(PlayerManager::GetCurrentLevel());
  currentFill_ = PlayerManager::GetLevelCompletionPercent();
  fillBar_->SetProgress(currentFill_);
}

bool PlayerInfoNode::IsBehind() const {
  return currentLevel_ != PlayerManager::GetCurrentLevel() ||
         currentFill_ != PlayerManager::GetLevelCompletionPercent();
}

void PlayerInfoNode::ShowLevel(int level) {
  currentLevel_ = level;
  levelLabel_->SetText("Level " + std::to_string(level));
}

// Going from level 4 at 0.8 to level 5 at 0.3, the bar fills to 1, the label turns to 5, the bar
// drops to 0.01 and then grows to 0.3. Several levels gained at once fill the bar once, since the
// label goes straight to the newest. Progress made meanwhile is picked up by another pass.
Routine PlayerInfoNode::CatchUp() {
  animating_ = true;
  while (IsBehind()) {
    if (currentLevel_ < PlayerManager::GetCurrentLevel()) co_await AnimateLevelUp();
    // Another account's level may be lower, which is nothing to celebrate.
    ShowLevel(PlayerManager::GetCurrentLevel());
    co_await AnimateToFill(PlayerManager::GetLevelCompletionPercent());
  }
  animating_ = false;
}

Routine PlayerInfoNode::AnimateToFill(float fill) {
  // Read from the bar, because after a level-up it stands at kEmptyFill while currentFill_ is
  // still 1.
  const float from = fillBar_->Progress();
  for (float elapsed = 0; elapsed < kFillSeconds; elapsed += GetEngine().FrameTime()) {
    fillBar_->SetProgress(std::lerp(from, fill, Eased(Ease::InOut, elapsed / kFillSeconds)));
    co_await NextFrame();
  }
  // The last step need not land on the target. Storing the target itself lets IsBehind compare for
  // equality and CatchUp come to an end.
  fillBar_->SetProgress(fill);
  currentFill_ = fill;
}

Routine PlayerInfoNode::AnimateLevelUp() {
  co_await AnimateToFill(1);
  ShowLevel(PlayerManager::GetCurrentLevel());
  fillBar_->SetProgress(kEmptyFill);
  PlayerInfoLevelUp();
}

}  // namespace tarnwick
