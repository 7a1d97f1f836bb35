/*
 * Takes the player from the end of a game to a single CloseEventHandler signal. LoadGame pays the
 * chips, counts the game and records the experience, and a routine moves the badge to the new
 * totals shortly afterwards. Continue leads to one prompt, to a video offer or straight out. The
 * handlers steer each other through shared flags, and the ways out meet in Finish.
 */
#include "table/dialogs/game_over_dialog.h"

#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "cardgame/rules/game_board.h"
#include "economy/ads/advertising_manager.h"
#include "economy/alerts/level_up_alert.h"
#include "economy/currency/currency_manager.h"
#include "economy/store/store_confirmation_alert.h"
#include "frontend/profile/player_profile_alert.h"
#include "frontend/prompts/prompts.h"
#include "platform/core/preferences.h"
#include "platform/engine/engine.h"
#include "services/account/player_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/audio/sound_manager.h"
#include "services/config/review_manager.h"
#include "services/storage/game_access_layer.h"
#include "services/storage/settings_access_layer.h"
#include "services/storage/statistics_access_layer.h"
#include "services/storage/storage_manager.h"

namespace tarnwick {
namespace {

constexpr const char* kCountKey = "GameOver.Count";
constexpr std::string_view kOfferedAccountFlag = "GameOver.DisplayedFacebookEnable";
constexpr int kGameThatOffersAccount = 3;
constexpr float kExperienceDelay = 0.5f;

bool UsesFacebook() {
  return PlayerManager::GetAccountType() == PlayerManager::AccountType::Facebook;
}

// Returns the prize, which is 0 for anything but a won match with a stake.
int PayChips(const GameBoard& board) {
  if (board.Configuration().Type() != GameType::Online || !board.LocalPlayerWon()) return 0;
  const int prize =
      CurrencyManager::ChipsWinningsForLevel(SettingsAccessLayer::GetOnlineBetLevel());
  if (prize > 0) CurrencyManager::AddChips(prize, true);
  return prize;
}

// Both callers swap isTutorial_ to false first, so a dialog logs the completion once.
void CompleteTutorial() {
  AnalyticsManager::LogFTUECompletedTutorial();
  GameConfiguration().SetType(GameType::Single);
  GameAccessLayer::UpdateCurrentGame(GameType::Single);
}

}  // namespace

int GameOverDialog::GetGameOverCount() { return Prefs().GetInt(kCountKey, 0); }

void GameOverDialog::UpdateGameOverCount(int count) {
  Prefs().SetInt(kCountKey, count);
  Prefs().Save();
}

// Neither step remembers that a board was paid, so a board goes either here or to LoadGame, not to
// both.
void GameOverDialog::PayUnseen(GameBoard& board) {
  PayChips(board);
  board.RecordExperience();
}

// Reads xpEarned_, so LoadGame must have run by now. Otherwise the video button would be hidden,
// and nothing later shows it again.
void GameOverDialog::OnStart() {
  videoButton_->SetActive(xpEarned_ > 0 && AdvertisingManager::HasIncentivizedVideo());
  facebookButton_->SetActive(!UsesFacebook());
  playerInfo_->PlayerInfoLevelUp.connect(On(&GameOverDialog::PlayerInfoLevelUp));
}

void GameOverDialog::LoadGame(GameBoard& board) {
  isWon_ = board.LocalPlayerWon();
  isTutorial_ = shouldDisplayFacebook_ = board.Configuration().Type() == GameType::Tutorial;
  ShowResult();
  ShowChipsEarned(PayChips(board));
  CountGame();
  RecordExperience(board);
}

void GameOverDialog::ShowChipsEarned(int amount) {
  chipsEarnedLabel_->SetText(fmt::format("+{}", amount));
  chipsEarnedPanel_->SetActive(amount > 0);
}

void GameOverDialog::CountGame() {
  const int count = GetGameOverCount() + 1;
  UpdateGameOverCount(count);
  // The count must be exactly 3, so a lost third game passes up this offer. The flag stops a
  // repeat if UpdateGameOverCount ever sets the count back.
  if (count == kGameThatOffersAccount && isWon_ && !UsesFacebook() &&
      !StorageManager::LocalFlag(kOfferedAccountFlag)) {
    StorageManager::SetLocalFlag(kOfferedAccountFlag, true);
    shouldDisplayFacebook_ = true;
  }
}

void GameOverDialog::RecordExperience(GameBoard& board) {
  // The old level is read and the badge refreshed before the board records anything. Later there
  // would be no level to compare with, and the badge could not climb from the old total.
  const int previousLevel = PlayerManager::GetCurrentLevel();
  playerInfo_->UpdatePlayerInfo(false);
  xpEarned_ = board.RecordExperience();
  // A new level is announced first.
  continueButton_->SetActive(PlayerManager::GetCurrentLevel() == previousLevel);
  StartRoutine(ShowExperience());
}

Routine GameOverDialog::ShowExperience() {
  co_await Seconds(kExperienceDelay);
  playerInfo_->UpdatePlayerInfo(playerInfo_->AnimatedUpdates());
  UpdateXpLabel();
}

// Doubles only what is shown. With 40 earned the label reads 80 after a video, while xpEarned_
// stays 40 because VideoEnded records and confirms that second share.
void GameOverDialog::UpdateXpLabel() {
  xpLabel_->SetText(std::to_string(video_ == Video::Watched ? 2 * xpEarned_ : xpEarned_));
}

void GameOverDialog::PlayerInfoLevelUp() {
  // A new level rules out both the rating and the Instagram prompt, which share this flag. The
  // exchange below keeps a repeated signal from opening a second alert.
  canDisplayRateUs_ = false;
  if (std::exchange(hasLevelUp_, true)) return;
  LevelUpAlert::Open(GetNode()).AlertDone.connect(On(&GameOverDialog::LevelUpAlertDone));
}

void GameOverDialog::LevelUpAlertDone() {
  // Continue was already tapped when the level came from an accepted video offer, so there is
  // nothing to return to. Otherwise the button that RecordExperience hid comes back.
  if (continueTapped_) return Finish();
  continueButton_->SetActive(true);
}

void GameOverDialog::ContinueSelected() {
  if (IsLeaving() || std::exchange(continueTapped_, true)) return;
  if (std::exchange(isTutorial_, false)) CompleteTutorial();
  if (!ShowPrompt() && !OfferVideo()) Finish();
}

bool GameOverDialog::ShowPrompt() {
  if (shouldDisplayFacebook_) {
    auto& account = PlayerProfileAlert::Open(GetNode());
    account.UpdateCurrency(true);
    account.AlertDone.connect(On(&GameOverDialog::Finish));
    return true;
  }
  // The exchange stands last so that the chance is spent only when the other two checks pass.
  if (isWon_ && ReviewManager::CheckForReview() && std::exchange(canDisplayRateUs_, false)) {
    auto& prompt = RateUsAlert::Open(GetNode());
    prompt.AlertDone.connect(On([this, &prompt] {
      AnalyticsManager::LogReviewRequest(ReviewManager::ReviewTrigger, prompt.Accepted());
      Finish();
    }));
    return true;
  }
  if (isWon_ && ReviewManager::CheckForInstagramFollow() && canDisplayRateUs_) {
    InstagramFollowAlert::Open(GetNode()).AlertDone.connect(On(&GameOverDialog::Finish));
    return true;
  }
  return false;
}

bool GameOverDialog::OfferVideo() {
  // Offers the video only if a second share reaches the next level. With 950 experience, 60 earned
  // and a next level at 1000, 1010 is enough; with 930 it would not be.
  const int nextLevel = PlayerManager::ExperienceForLevel(PlayerManager::GetCurrentLevel() + 1);
  if (video_ != Video::Unseen || PlayerManager::GetExperience() + xpEarned_ < nextLevel ||
      !AdvertisingManager::HasIncentivizedVideo()) {
    return false;
  }
  choices_->SetActive(false);
  videoOfferPanel_->SetActive(true);
  return true;
}

void GameOverDialog::VideoButtonTapped() {
  if (IsLeaving() || video_ != Video::Unseen) return;
  video_ = Video::Playing;
  videoButton_->SetActive(false);
  AdvertisingManager::ShowIncentivizedVideo(On(&GameOverDialog::VideoEnded));
}

void GameOverDialog::VideoEnded(bool watched) {
  video_ = watched ? Video::Watched : Video::Unseen;
  if (!watched) {
    // The offer has replaced the choices by then, so an unwatched video ends the dialog. Before
    // Continue it simply stays open.
    if (continueTapped_) Finish();
    return;
  }
  StatisticsAccessLayer::RecordExperience(xpEarned_);
  UpdateXpLabel();
  playerInfo_->UpdatePlayerInfo(true);
  xpGainedEffect_->SetActive(true);
  auto& confirmation = StoreConfirmationAlert::Open(GetNode());
  confirmation.LoadXP(xpEarned_);
  // Closing reaches Finish through DismissAnimationDone, so no tap on Continue is needed.
  confirmation.AlertDone.connect(On([this] { Close(); }));
}

void GameOverDialog::FacebookConnectTapped() {
  PlayerProfileAlert::OpenFrom(GetNode(), "Game Over")
      .AlertDone.connect(On(&GameOverDialog::AccountDialogDone));
}

void GameOverDialog::AccountDialogDone() {
  if (!UsesFacebook()) return;
  facebookButton_->SetActive(false);
  shouldDisplayFacebook_ = false;
}

void GameOverDialog::ShareButtonTapped() { SoundManager::PlaySound(Sounds::ButtonTap); }

void GameOverDialog::Finish() {
  // One video can lead here twice, through its confirmation and through a level-up alert; the
  // first call wins.
  if (std::exchange(finished_, true)) return;
  // A video also leads out of the dialog, and the tutorial must not be offered again.
  if (std::exchange(isTutorial_, false)) CompleteTutorial();
  CloseEventHandler();
}

}  // namespace tarnwick
