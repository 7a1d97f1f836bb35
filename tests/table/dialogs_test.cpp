/*
 * Plays games to their end and checks what the player is shown, paid and asked, then does the same
 * for the alerts that can interrupt a game. Several tests use one fixed winning deal whose
 * experience is known, and first set how much is missing to the next level, since that decides
 * what follows the win. They act through captions and the Escape key, and read the outcome from
 * stored experience, chips, the saved game and the current scene.
 */
#include <vector>

#include "economy/alerts/level_up_alert.h"
#include "economy/challenges/challenge_manager.h"
#include "economy/challenges/challenge_notification.h"
#include "economy/store/store_confirmation_alert.h"
#include "frontend/menu/game_menu_scene.h"
#include "frontend/profile/player_profile_alert.h"
#include "frontend/prompts/prompts.h"
#include "services/account/player_manager.h"
#include "services/config/review_manager.h"
#include "services/scenes/scene_names.h"
#include "services/storage/game_access_layer.h"
#include "services/storage/settings_access_layer.h"
#include "services/storage/statistics_access_layer.h"
#include "table/dialogs/disconnect_alert_dialog.h"
#include "table/dialogs/game_over_dialog.h"
#include "table/dialogs/notices.h"
#include "table/table_test.h"

namespace tarnwick {
namespace {

using Alerts = TableTest;

// A Mornel that puts every opponent out.
const Arrangement kWin{.difficulty = Difficulty::Easy,
                       .hands = {"AH,KH,QH", "4C,5D,10S", "6C,7D,JS", "8C,2D,QS"},
                       .tokens = {4, 0, 0, 0}};
// What winning with kWin adds when it is paid once. A watched video makes it 180.
constexpr int kWinExperience = 90;

class GameOver : public TableTest {
 protected:
  // So that this much more brings the next level.
  static void BeShortOfALevelBy(int experience) {
    // The player starts with no experience, so this lands the given amount below level 6. With 300
    // missing neither 90 nor the doubled 180 gets there, with 180 only the doubled win does, and
    // with 1 a plain win is enough.
    StatisticsAccessLayer::RecordExperience(PlayerManager::ExperienceForLevel(6) - experience);
  }

  // Leaves the game over dialog open. The caption is awaited first because the pointer from
  // FindLive is dereferenced unchecked. A test that may outlive the dialog should keep a Handle
  // instead of the reference.
  GameOverDialog& Win() {
    OpenAtRoundEnd(kWin);
    player_.PlayToEnd();
    game_.WaitFor("You won!");
    return *game_.FindLive<GameOverDialog>();
  }

  template <class Alert>
  Alert& WaitFor() {
    game_.RunUntil([this] { return game_.FindLive<Alert>() != nullptr; });
    return *game_.FindLive<Alert>();
  }

  void LeaveByTheBackKey() {
    // The condition itself presses the key, so the presses go on through however many alerts stand
    // between the table and the main menu.
    game_.RunUntil([this] {
      game_.Press(Key::Escape);
      return game_.GetEngine().SceneName() == Scenes::kMainMenu;
    });
  }
};

TEST_F(GameOver, AVideoDoublesTheExperienceOnceHoweverOftenItIsAskedFor) {
  BeShortOfALevelBy(300);
  const int before = PlayerManager::GetExperience();
  const Handle<GameOverDialog> dialog = Win();
  game_.Tap("Double XP");
  WaitFor<StoreConfirmationAlert>();
  EXPECT_TRUE(game_.Sees(std::to_string(2 * kWinExperience)));

  // Asks for the video again after every frame, and for Continue as soon as the dialog is closing,
  // to provoke a second payment. The Handle is captured by value and tested before each call,
  // because the dialog goes away while this handler stays connected.
  game_.FrameEnded.connect([dialog] {
    if (dialog) dialog->VideoButtonTapped();
    if (dialog && dialog->IsClosing()) dialog->ContinueSelected();
  });
  LeaveByTheBackKey();
  // Exactly 180 more: a repeated reward would add to it, and a Continue that paid separately would
  // as well.
  EXPECT_EQ(PlayerManager::GetExperience(), before + 2 * kWinExperience);
  EXPECT_EQ(game_.Outside().ads.Count(ScriptedAds::kShowRewarded), 1);
}

TEST_F(GameOver, ATutorialThatIsLeftThroughAVideoIsOver) {
  BeShortOfALevelBy(300);
  OpenTable(game_, GameVariant::Regular, GameType::Tutorial);
  player_.PlayToEnd();
  game_.Tap("Double XP");
  LeaveByTheBackKey();
  // Read after the table has been left, so this is the type that remains behind for what comes
  // next, not that of the running game.
  EXPECT_EQ(GameConfiguration().Type(), GameType::Single);
}

TEST_F(GameOver, OffersAVideoThatWouldBringTheNextLevel) {
  // A plain win leaves 90 still missing, while the doubled one reaches level 6 exactly, which is
  // the case in which the offer is worth making.
  BeShortOfALevelBy(2 * kWinExperience);
  // A first win can bring the prompt to follow the page, and a win leads to at most one prompt, so
  // that one has to be out of the way for the video to be offered.
  ReviewManager::DeclineInstagramPage();
  Win();
  game_.Tap("Continue");
  game_.Tap("Watch");
  game_.Run(1);
  EXPECT_EQ(PlayerManager::GetCurrentLevel(), 6);
  LeaveByTheBackKey();
}

TEST_F(GameOver, ANewLevelComesBeforeContinueAndInPlaceOfAnyPrompt) {
  BeShortOfALevelBy(1);
  Win();
  WaitFor<LevelUpAlert>();
  // The button is already in the scene but inactive, so the dialog cannot be left from under the
  // alert.
  EXPECT_FALSE(game_.Scene().Find("Continue")->IsActive());
  game_.RunUntil([this] {
    game_.Press(Key::Escape);
    return !game_.FindLive<LevelUpAlert>();
  });
  game_.Tap("Continue");
  // The short limit leaves no time for a prompt between Continue and the main menu.
  game_.WaitForScene(Scenes::kMainMenu, 0.1f);
}

TEST_F(GameOver, EachWinLeadsToAtMostOnePrompt) {
  game_.Outside().ads.SetOffline(true);
  StatisticsAccessLayer::RecordExperience(PlayerManager::ExperienceForLevel(30));
  for (int win = 1; win <= 4; ++win) {
    Win();
    game_.Tap("Continue");
    // Each alert is compared with its own win number, so its absence after the other wins is
    // checked too: the first win asks for a follow, the second for nothing, the third shows the
    // profile and the fourth asks for a rating.
    EXPECT_EQ(game_.FindLive<InstagramFollowAlert>() != nullptr, win == 1) << win;
    EXPECT_EQ(game_.FindLive<RateUsAlert>() != nullptr, win == 4) << win;
    EXPECT_EQ(game_.FindLive<PlayerProfileAlert>() != nullptr, win == 3) << win;
    LeaveByTheBackKey();
  }
}

TEST_F(GameOver, OfAnOnlineGamePaysTheWinnerAndKeepsTheSavedGame) {
  BeShortOfALevelBy(300);
  Open(Arrangement{});
  // Taken after an offline game has been opened, so that an online game which wrote or cleared the
  // save would show up as a difference.
  const auto saved = GameAccessLayer::SavedGame();
  SettingsAccessLayer::UpdateOnlineBetLevel(1);
  for (const int loser : {0, 1}) {
    // Read before the table opens, so the comparison covers the whole online game. When seat 1
    // forfeits, the local player gains the winnings of level 1. When seat 0 does, the balance ends
    // where it stood.
    const auto chips = CurrencyManager::CurrentChipsBalance();
    OpenTable(game_, GameVariant::Regular, GameType::Online);
    Board().ForfeitForPlayer(loser, true);
    player_.Wait();
    EXPECT_EQ(CurrencyManager::CurrentChipsBalance() - chips,
              loser == 1 ? CurrencyManager::ChipsWinningsForLevel(1) : 0);
    EXPECT_EQ(GameAccessLayer::SavedGame(), saved);
  }
}

TEST_F(GameOver, AForfeitEndsTheGameAtOnceAndEarnsNothing) {
  Open(Arrangement{});
  game_.Press(Key::Escape);
  game_.Tap("Forfeit");
  game_.Tap("Play on");
  game_.WaitUntilGone("Give up?");
  // A move made after Play on proves that the declined forfeit left the game playable.
  player_.Make(*Board().CreatePickMoveFromDeck());

  game_.Tap("Menu");
  // The first tap is the menu's entry and only opens the alert. The second is the alert's own
  // button and ends the game.
  game_.Tap("Forfeit");
  game_.Tap("Forfeit");
  game_.WaitFor("You lost");
  EXPECT_FALSE(GameAccessLayer::SavedGame());
  EXPECT_EQ(PlayerManager::GetExperience(), 0);
  game_.Tap("Continue");
  game_.WaitForScene(Scenes::kMainMenu);
}

TEST_F(GameOver, TakesAwayTheControlsOfTheTurnThatItEnded) {
  Open(Arrangement{});
  // Without this the last check would also pass if the button had never been there.
  ASSERT_TRUE(game_.Sees("Knock button"));
  game_.Tap("Menu");
  game_.Tap("Forfeit");
  game_.Tap("Forfeit");
  game_.WaitFor("You lost");
  EXPECT_FALSE(game_.Sees("Knock button"));
}

TEST_F(GameOver, ALossIsToldUnderARibbonOfItsOwn) {
  Open(Arrangement{});
  game_.Tap("Menu");
  game_.Tap("Forfeit");
  game_.Tap("Forfeit");
  game_.WaitFor("You lost");
  EXPECT_TRUE(game_.Sees("Dusk ribbon"));
  EXPECT_FALSE(game_.Sees("Ribbon"));
  game_.Tap("Continue");

  Win();
  EXPECT_TRUE(game_.Sees("Ribbon"));
  EXPECT_FALSE(game_.Sees("Dusk ribbon"));
}

TEST_F(GameOver, GoingHomeFromTheLastRoundStillPaysForTheGame) {
  OpenAtRoundEnd(kWin);
  game_.Tap("Menu");
  game_.Tap("Main menu");
  // Leaving for the main menu passes through the game over dialog, because the round on show has
  // already decided the game.
  game_.WaitFor("You won!");
  EXPECT_GT(PlayerManager::GetExperience(), 0);
}

TEST(LastRound, IsPaidOnceWhenThePlayerQuitsWhileItIsOnShow) {
  for (const bool byTheMenu : {false, true}) {
    // Each pass has a game of its own, held by pointer because Restart takes the owner.
    auto game = std::make_unique<Game>();
    StatisticsAccessLayer::RecordExperience(PlayerManager::ExperienceForLevel(5));
    BoardState state = Arrange(kWin);
    state.gameStage = GameStage::EndRound;
    OpenTable(*game, state);
    game->WaitFor("Tap to continue...");
    if (byTheMenu) {
      GameMenuScene::ExitButtonTapped();
      game->WaitForScene(Scenes::kQuitting);
    }
    Restart(game);
    // An exact sum catches both mistakes: a win that is lost on quitting would add nothing, and
    // one paid again after the restart would add 180.
    EXPECT_EQ(PlayerManager::GetExperience(),
              PlayerManager::ExperienceForLevel(5) + kWinExperience);
  }
}

TEST_F(Alerts, ADisconnectOffersTheEndingThatTheTokensHaveEarned) {
  struct Case {
    std::vector<int> tokens;
    bool backgrounded;
    int betLevel;
    std::string button;
    std::string note;
    OutcomeType outcome;
  };
  const auto plus = [](int chips) { return "+" + std::to_string(chips); };
  // Equal tokens give a draw even to the player who went to the background. With 3 against 2 the
  // player who stayed takes the win, but the one who went to the background loses, as does whoever
  // has fewer. A bet level of -1 makes it a friendly match, which just continues.
  for (const Case& lost :
       std::vector<Case>{{{2, 2},
                          true,
                          1,
                          "Call it a draw",
                          plus(CurrencyManager::ChipsBetForLevel(1)),
                          OutcomeType::Draw},
                         {{3, 2},
                          false,
                          1,
                          "Take the win",
                          plus(CurrencyManager::ChipsWinningsForLevel(1)),
                          OutcomeType::Win},
                         {{3, 2}, false, -1, "Continue", "A friendly match", OutcomeType::Continue},
                         {{3, 2}, true, 1, "End the game", "Backgrounding", OutcomeType::Lose},
                         {{1, 2}, false, 1, "End the game", "Opponent", OutcomeType::Lose}}) {
    SettingsAccessLayer::UpdateOnlineBetLevel(lost.betLevel);
    auto& dialog = DisconnectAlertDialog::Open(game_.GetEngine().Overlay());
    dialog.LoadGame(GameBoard(Arrange({.hands = {"2C,3D,9S", "4C,5D,10S"}, .tokens = lost.tokens})),
                    lost.backgrounded);
    OutcomeType outcome = OutcomeType::None;
    // Connected before the tap, and started from None, so an alert that never reports fails the
    // check. The handler refers to locals of this pass, so the dialog has to be finished before
    // the pass ends.
    dialog.AlertDone.connect([&] { outcome = dialog.Outcome(); });
    game_.Tap(lost.button);
    EXPECT_TRUE(game_.SeesTextWith(lost.note)) << lost.note;
    game_.WaitUntilGone("Connection lost");
    EXPECT_EQ(outcome, lost.outcome);
  }
}

TEST_F(Alerts, ARefreshFaceDownKeepsTheTurnAndIsOfferedOnlyOnce) {
  Open(Arrangement{.variant = GameVariant::Switch});
  game_.Tap("Refresh left");
  game_.Tap("Close");
  game_.WaitUntilGone("Face up");
  EXPECT_FALSE(Board().HasRefreshed());

  player_.Make(*Board().CreateRefreshMove(HandSelectSource::Left, false));
  player_.Wait();
  // A swap can still be chosen, so the turn was kept, while the other hand's refresh is gone
  // because one has been used.
  EXPECT_TRUE(game_.Sees("Swap left"));
  EXPECT_FALSE(game_.Sees("Refresh right"));
}

TEST_F(Alerts, ANoticeLeavesByItselfOrWhenItIsSkipped) {
  int done = 0;
  DrawNotification::Open(game_.GetEngine().Overlay()).NotificationDone.connect([&] { ++done; });
  game_.Tap("OK");
  game_.Run(1);
  EXPECT_EQ(done, 1);
  RoundOverNotification::Open(game_.Scene()).NotificationDone.connect([&] { ++done; });
  // Nothing is tapped here, so the notice has to end by its own time. The shared counter also
  // shows that the skipped one did not report twice.
  game_.Run(6);
  EXPECT_EQ(done, 2);
}

TEST_F(Alerts, ARunningChallengeIsAnnouncedForAMoment) {
  // Has to come before the table opens, as the announcement is expected as soon as it has.
  ChallengeManager::UnlockChallenges();
  Open(Arrangement{});
  EXPECT_TRUE(game_.FindLive<ChallengeNotification>());
  game_.RunUntil([this] { return !game_.FindLive<ChallengeNotification>(); });
}

}  // namespace
}  // namespace tarnwick
