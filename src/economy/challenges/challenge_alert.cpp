/*
 * Drives the challenge dialog, which shows one of four panels at a time. UpdateView refreshes the
 * challenge, fills in the labels and picks the panel for its state; OnUpdate calls it again when
 * the challenge goes stale, and keeps the countdown moving. The two ways to a new challenge, coins
 * and a video, meet in Skip, which ends with UpdateView.
 */
#include "economy/challenges/challenge_alert.h"

#include "economy/ads/advertising_manager.h"
#include "economy/alerts/no_videos_alert.h"
#include "economy/challenges/challenge_manager.h"
#include "economy/currency/currency_manager.h"
#include "economy/store/store_confirmation_alert.h"
#include "economy/store/store_manager.h"
#include "widgets/effects.h"

namespace tarnwick {
namespace {

constexpr float kShortProgressSize = 75;
constexpr float kLongProgressSize = 55;

}  // namespace

void ChallengeAlert::OnStart() {
  UpdateSwitch();
  UpdateView();
}

void ChallengeAlert::OnUpdate(float /*seconds*/) {
  if (active_.IsStale()) UpdateView();
  if (active_) ShowTimeLeft();
}

void ChallengeAlert::DismissAnimationDone() {
  // The end of a video must not be reported to a dialog that has gone.
  AdvertisingManager::CancelDelegateCallback();
  Dialog::DismissAnimationDone();
}

void ChallengeAlert::UpdateView() {
  // With no challenge left there is nothing to draw, and the lines below need active_.
  if (!active_.Refresh()) return Close();
  descriptionLabel_->SetText(active_->description);
  completedDescriptionLabel_->SetText(active_->description);
  progressTypeLabel_->SetText(active_->CountedThings());
  progressLabel_->SetText(active_->ProgressText());
  progressLabel_->SetStyle(progressLabel_->Style().Sized(
      active_.HasLongProgress() ? kLongProgressSize : kShortProgressSize));
  // Progress is in percent and the bar takes a fraction, so 45 becomes 0.45.
  progressBar_->SetProgress(static_cast<float>(active_->Progress()) / 100);
  ShowTimeLeft();
  if (active_.IsCompleted()) return ShowPanel(completedPanel_);
  ShowPanel(active_.IsLoading() ? waitingPanel_ : progressPanel_);
}

void ChallengeAlert::UpdateSwitch() {
  const bool enabled = ChallengeManager::NotificationsEnabled();
  switchLabel_->SetText(enabled ? "Reminders on" : "Reminders off");
  switchImage_->SetSprite(enabled ? "Icons/Bell" : "Icons/Mute");
}

void ChallengeAlert::ShowPanel(const Handle<Node>& shown) {
  for (const Handle<Node>& panel : {progressPanel_, waitingPanel_, completedPanel_, getNewPanel_}) {
    panel->SetActive(panel == shown);
  }
}

void ChallengeAlert::ShowTimeLeft() {
  (active_.IsLoading() ? waitLeftLabel_ : timeLeftLabel_)
      ->SetText(active_->TimeLeftForChallengeProgress());
}

void ChallengeAlert::ClaimButtonTapped() {
  // The confirmation and the burst of coins appear only once the manager has accepted the claim.
  if (!ChallengeManager::ClaimChallengePrize()) return;
  StoreConfirmationAlert::Open(GetNode()).LoadCoinReward(ChallengeManager::kPrize);
  GetNode().Add(RewardBurst({"Particles/Coin"}));
}

// Stays until UpdateView next runs, which returns to the panel for the state.
void ChallengeAlert::GetNewChallengeButtonTapped() { ShowPanel(getNewPanel_); }

void ChallengeAlert::CoinButtonTapped() {
  if (CurrencyManager::HasSufficientFunds(ChallengeManager::kSkipCost)) return Skip(true);
  StoreManager::Open(GetNode(), StorePageType::Coins);
}

void ChallengeAlert::VideoButtonTapped() {
  if (!AdvertisingManager::HasIncentivizedVideo()) {
    NoVideosAlert::Open(GetNode());
    return;
  }
  // Both choices are off while the video runs, so that neither can be tapped a second time;
  // VideoEnded turns them on again whether or not the video was watched.
  getNewPanel_->SetInteractive(false);
  AdvertisingManager::ShowIncentivizedVideo(On(&ChallengeAlert::VideoEnded));
}

void ChallengeAlert::VideoEnded(bool watched) {
  getNewPanel_->SetInteractive(true);
  if (watched) Skip(false);
}

void ChallengeAlert::Skip(bool spendCurrency) {
  // Read once, since skipping the wait may change the state, and a second reading could then skip
  // the new challenge too. In a state other than these two, neither skip is called.
  const ChallengeState state = active_->State();
  if (state == ChallengeState::Loading) ChallengeManager::SkipLoadingChallenge(spendCurrency);
  if (state == ChallengeState::Active) ChallengeManager::SkipActiveChallenge(spendCurrency);
  UpdateView();
}

void ChallengeAlert::ToggleNotifications() {
  ChallengeManager::SetNotificationsEnabled(!ChallengeManager::NotificationsEnabled());
  UpdateSwitch();
}

}  // namespace tarnwick
