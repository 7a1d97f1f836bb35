// The player's badge, themes, challenges, level-ups, promotions and house ads.
#include "chapters.h"
#include "economy/alerts/level_up_alert.h"
#include "economy/alerts/no_videos_alert.h"
#include "economy/badge/challenge_button.h"
#include "economy/badge/player_info_node.h"
#include "economy/challenges/challenge_alert.h"
#include "economy/challenges/challenge_kinds.h"
#include "economy/challenges/challenge_manager.h"
#include "economy/challenges/challenge_notification.h"
#include "economy/currency/currency_manager.h"
#include "economy/promo/promo_ad_alert.h"
#include "economy/promo/promo_menu_card.h"
#include "economy/themes/theme_elements.h"
#include "economy/themes/theme_manager.h"
#include "platform/core/text.h"
#include "platform/desktop/ads/house_ad_screen.h"
#include "services/storage/statistics_access_layer.h"
#include "services/storage/storage_manager.h"
#include "support/game/stage.h"

namespace tarnwick {
namespace {

// Walks one game through badges, themes, challenges, alerts and house ads, with a picture at each
// stop. TourRewards grants experience, chips and a half-done challenge, then runs the chapters in
// order on that same game, so what one leaves in the managers the next one meets. That is why the
// badge chapter cancels its special offer and the theme chapter goes back to the default.
// SetMenuStage lays out the main menu's stage with the player's badge, the challenge button and
// the themes button.
void SetMenuStage(Game& game) {
  SetStage(game, ThemePosition::Main);
  game.Scene().Add(PlayerInfoNode::TopBar());
  game.Scene().Add(ChallengeButton::Pill().Pin(Anchor::kBottomLeft, 56, 44));
  game.Scene().Add(ThemedButton("Themes", {}).Pin(Anchor::kBottomRight, -56, 40));
}

// Needs an active challenge that counts towards a target: the cast to a reference throws
// std::bad_cast for another kind. TourRewards therefore unlocks the challenges before it first
// calls this. The result is the manager's own object, so changes to it show in the game.
CountingChallenge& ActiveChallenge() {
  return dynamic_cast<CountingChallenge&>(*ChallengeManager::ActiveChallenge());
}

void ShowBadges(const Tour& tour, Game& game) {
  SetMenuStage(game);
  // The offer starts before the promotion cards are built and ends after the picture, so later
  // chapters run without it.
  CurrencyManager::StartSpecialOfferCountDown();
  game.Scene().Add(Row(PromoMenuCard::Create(CardSize::Big),
                       Column(PlayerInfoNode::Pill(), PromoMenuCard::Create(CardSize::Small))));
  tour.Shoot(game, "store-badges-and-promotion-cards");
  CurrencyManager::CancelSpecialOffer();
}

void ShowThemes(const Tour& tour, Game& game) {
  SetMenuStage(game);
  for (const ThemeConfiguration& theme : ThemeManager::Themes()) {
    // Only an owner wears a paid one.
    StorageManager::EditUnlocks()->Set(theme.Id(), true);
    // The stage is built once, above the loop, so each picture relies on the standing scene taking
    // up the new theme.
    SettingsAccessLayer::UpdateTheme(theme.Id());
    tour.Shoot(game, "store-theme-scene-" + ToLower(theme.Id()), 5);
  }
  // Just the worn theme goes back; the unlocks set in the loop stay.
  SettingsAccessLayer::UpdateTheme(std::string(SettingsAccessLayer::kDefaultTheme));
}

void ShowChallenges(const Tour& tour, Game& game) {
  SetStage(game, ThemePosition::Game);
  ChallengeNotification::Open(game.Scene());
  tour.Shoot(game, "store-challenge-banner");
  // Set by hand, with no round played, while the banner is open, so the second picture shows the
  // same banner after the change.
  ActiveChallenge().SetState(ChallengeState::Completed);
  tour.Shoot(game, "store-challenge-banner-completed");

  // The completed challenge lives in ChallengeManager, not in the scene, so it outlasts the change
  // of stage.
  SetMenuStage(game);
  tour.Shoot(game, "store-challenge-button-completed");
  ChallengeAlert::Open(game.Scene());
  tour.Shoot(game, "store-challenge-completed");
  game.Tap("Claim");
  tour.Shoot(game, "store-challenge-claimed");
  game.Tap("Continue");
  tour.Shoot(game, "store-challenge-waiting");
  game.Tap("Start now");
  tour.Shoot(game, "store-challenge-skip");
  game.Tap("Watch video");
  // The video ends in its own time, so the text is awaited rather than a fixed pause.
  game.WaitFor("New challenge");
  tour.Shoot(game, "store-challenge-running");
}

void ShowAlerts(const Tour& tour, Game& game) {
  SetMenuStage(game);
  LevelUpAlert::Open(game.Scene());
  // Pressed before the picture, which therefore shows the alert 1.4 seconds after that press.
  game.Tap("Continue");
  tour.Shoot(game, "store-level-up", 1.4f);
  SetMenuStage(game);
  NoVideosAlert::Open(game.Scene());
  tour.Shoot(game, "store-no-video");
  SetMenuStage(game);
  PromoAdAlert::Open(game.Scene());
  tour.Shoot(game, "store-promotion");
}

void ShowHouseAds(const Tour& tour, Game& game) {
  for (std::size_t index = 0; index < kHouseSpots.size(); ++index) {
    // The flag is true for indexes 0, 2 and so on, so the ads alternate between its two values.
    // File names count from one: index 0 becomes store-house-ad-1.
    HouseAdScreen::Play(kHouseSpots[index], index % 2 == 0);
    tour.Shoot(game, "store-house-ad-" + std::to_string(index + 1), 2.5f);
    // Without this the next ad would start while the last one is still up.
    game.WaitUntilGone("HouseAd");
  }
}

}  // namespace

void TourRewards(const Tour& tour) {
  Game game(tour.NewDevice());
  SetStage(game, ThemePosition::Main);
  StatisticsAccessLayer::RecordExperience(450);
  CurrencyManager::AddChips(1250, false);
  ChallengeManager::UnlockChallenges();
  // Whole-number division: a target of 5 gives a count of 2, so the challenge is under way but not
  // completed.
  ActiveChallenge().count = ActiveChallenge().target / 2;
  // The functions must keep the same signature, or the list has no single type to loop over.
  for (const auto show : {ShowBadges, ShowThemes, ShowChallenges, ShowAlerts, ShowHouseAds}) {
    show(tour, game);
  }
}

}  // namespace tarnwick
