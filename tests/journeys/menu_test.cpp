// The main menu's screens, and what opens over them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "economy/challenges/challenge_alert.h"
#include "economy/currency/currency_manager.h"
#include "economy/slots/daily_bonus_alert.h"
#include "economy/store/store_manager.h"
#include "frontend/menu/main_menu_script.h"
#include "frontend/prompts/prompts.h"
#include "services/analytics/analytics_manager.h"
#include "services/build/system_info.h"
#include "services/config/review_manager.h"
#include "services/scenes/scene_names.h"
#include "services/storage/game_access_layer.h"
#include "services/storage/statistics_access_layer.h"
#include "services/storage/storage_manager.h"
#include "support/game/menu_player.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Card = MenuCardType;

// Keeps the order in which the list gives its cards, since one test compares the whole sequence.
// Dual cards are left out, so the count can be lower than the number of cards in the list.
std::vector<MenuCardType> CardTypes(const Game& game) {
  std::vector<MenuCardType> types;
  for (const auto* card : game.FindLive<CardList>()->GetNode().GetAll<MainMenuCard>()) {
    if (card->type != Card::Dual) types.push_back(card->type);
  }
  return types;
}

// The page that the store shows, after which the store is closed.
StorePageType LeaveStore(Game& game) {
  // Something must already have been tapped or loaded that opens the store, or this wait runs out.
  // The page is read before Close, because the StoreManager is gone afterwards.
  game.RunUntil([&] { return game.FindLive<StoreManager>(); });
  const StorePageType page = game.FindLive<StoreManager>()->CurrentPage();
  game.Tap("Close");
  game.RunUntil([&] { return !game.FindLive<StoreManager>(); });
  return page;
}

// The second after the load gives the menu time to open whatever it shows on entry.
void Reenter(Game& game) {
  game.GetEngine().LoadScene(Scenes::kMainMenu);
  game.Run(1);
}

TEST(Welcome, GivesWayToTheMenuWhenSkippedOrWhenProgressArrives) {
  for (const bool skips : {true, false}) {
    Game game;
    game.WaitFor("Welcome");
    EXPECT_FALSE(game.Sees("Challenge"));
    game.Tap("Sign in");
    game.Tap("Close");
    game.RunUntil([&] { return game.CanTap("Sign in"); });
    EXPECT_EQ(game.Outside().cloud.collectionStarts, 1);

    skips ? game.Tap("Skip") : StatisticsAccessLayer::RecordExperience(10);
    game.WaitFor("Regular");
    EXPECT_TRUE(game.Sees("Challenge"));

    // Opens the difficulties, so that a menu that is rebuilt can be told from one left alone.
    // After a skip the new experience changes nothing and Easy stays. Otherwise the welcome still
    // reacts to it and Easy is gone after one frame.
    game.Tap("Regular");
    StatisticsAccessLayer::RecordExperience(10);
    game.Frame();
    EXPECT_EQ(game.Sees("Easy"), skips) << "only skipping stops the welcome from listening";
  }
}

TEST(Welcome, ProgressThatArrivesOnTheWayToTheTutorialLeavesItATutorial) {
  Game game;
  game.Tap("Play a first game");
  // The tutorial is chosen but its scene is not there yet. The same call brings up the menu in the
  // test above; here it must not change the stored choice, which a default GameConfiguration
  // reads.
  StatisticsAccessLayer::RecordExperience(10);
  WaitForSceneAfterMenu(game, Scenes::kGame);
  EXPECT_EQ(GameConfiguration().Type(), GameType::Tutorial);
}

TEST(MainMenu, OpensEachStorePageAndTheChallenge) {
  Game game(ReturningPlayer());
  const std::pair<const char*, StorePageType> openers[] = {{"CoinBalance", StorePageType::Coins},
                                                           {"ChipBalance", StorePageType::Chips},
                                                           {"Themes", StorePageType::Themes},
                                                           {"Banking", StorePageType::Unlocks}};
  for (const auto& [control, page] : openers) {
    game.Tap(control);
    EXPECT_EQ(LeaveStore(game), page) << control;
  }
  game.Tap("Menu");
  game.Tap("Store");
  EXPECT_EQ(LeaveStore(game), StorePageType::Coins);
  game.Tap("Challenge");
  EXPECT_TRUE(game.FindLive<ChallengeAlert>());
}

TEST(MainMenu, WhatIsBoughtInTheStoreCanBePlayedAtOnce) {
  Game game(ReturningPlayer({}, [] { CurrencyManager::SetCurrency(1000); }));
  // Destroys the store's node instead of tapping Close, after two seconds for the purchase to go
  // through.
  const auto buy = [&](const char* card) {
    game.Tap(card);
    game.Tap("Unlock now");
    game.Run(2);
    game.FindLive<StoreManager>()->GetNode().Destroy();
  };
  buy("Switch");
  TapCard(game, "Switch");
  game.WaitFor("Tap to unlock");
  // Expert is bought while the difficulties of Switch are on show. The purchase must not choose
  // it: the stored difficulty is still Easy, and becomes Expert with the tap that follows once the
  // lock's text has gone.
  buy("Expert");
  EXPECT_EQ(GameConfiguration().Difficulty(), Difficulty::Easy);
  game.WaitUntilGone("Tap to unlock");
  game.Tap("Expert");
  EXPECT_EQ(GameConfiguration(),
            GameConfiguration(GameType::Single, GameVariant::Switch, Difficulty::Expert));
}

TEST(MainMenu, ShowsAnOfferOnEntryAndKeepsItsCardWhileItRuns) {
  Game game(ReturningPlayer({}, [] {
    CurrencyManager::SetCurrency(1000);
    CurrencyManager::UnlockPurchase(UnlockType::CutThroat, false);
  }));
  // Thirty days on, an offer is due at the next entry.
  game.SkipTime(std::chrono::days(30));
  Reenter(game);
  EXPECT_EQ(LeaveStore(game), StorePageType::Special);
  // CutThroat was unlocked above, so its card counts as a GameMode while the other unbought games
  // are Locked. The match is exact: one card more, one fewer or two swapped fail it.
  EXPECT_THAT(CardTypes(game),
              ElementsAre(Card::GameMode, Card::SpecialOffer, Card::Locked, Card::GameMode,
                          Card::GameMode, Card::Locked, Card::Locked, Card::Promo));
  // What the store covered has to be seen again before it takes a press.
  game.Run(InputRouter::kSettleSeconds);
  // Presses the offer's card by its place, 240 to the left of the list's centre and 170 off it in
  // y, so a new card size or order moves the point.
  game.TapAt(CentreOf(game.FindLive<CardList>()->GetNode()) + Vec2(-240, 170));
  EXPECT_EQ(LeaveStore(game), StorePageType::Special);

  // The menu is not entered again here. The card has to leave by itself, within one frame of the
  // offer's end.
  game.SkipTime(std::chrono::days(30));
  game.Frame();
  EXPECT_THAT(CardTypes(game), testing::Not(Contains(Card::SpecialOffer)));
}

TEST(MainMenu, AnUpdatePromptPostponesTheNewFeatures) {
  Game game(ReturningPlayer());
  game.Run(1);
  // One above the running version makes the update prompt due, and the old number stored next
  // makes the new features due too. Both compete for the same entry, and the update prompt has to
  // win it.
  AnalyticsManager::SetMinimumVersion(CurrentBundleVersion::versionCode + 1);
  StorageManager::SetLocalValue(ReviewManager::NewFeaturesVersion, "1");
  Reenter(game);
  EXPECT_FALSE(game.FindLive<NewFeaturesAlert>());
  game.Tap("Download");
  EXPECT_EQ(game.GetHost().openedLinks.size(), 1U);

  // The minimum version is still too high, yet the prompt has had its turn, so this entry belongs
  // to the new features.
  Reenter(game);
  EXPECT_FALSE(game.FindLive<UpdatePromptAlert>());
  EXPECT_TRUE(game.FindLive<NewFeaturesAlert>());
}

TEST(MainMenu, EveryCardOfTheLongestListIsInReachOfOneOfItsEnds) {
  Game game(ReturningPlayer({.device = {.screenSize = {1024, 768}}}, UnlockEverything));
  game.Frame();
  auto unreached = game.FindLive<CardList>()->GetNode().GetAll<MainMenuCard>();
  ASSERT_EQ(unreached.size(), 7U);
  // The first drag pulls the list towards its start and the second, from x 500 to -600, towards
  // its end. Cards that can be tapped after either one are crossed off, so a card within reach
  // only halfway along would be left over.
  for (const float pull : {100.0f, -1100.0f}) {
    game.Drag({500, 0}, {500 + pull, 0}, 2);
    game.Run(3);
    std::erase_if(unreached, [&](MainMenuCard* card) { return game.CanTap(card->GetNode()); });
  }
  EXPECT_THAT(unreached, testing::IsEmpty());
}

TEST(FollowPrompt, PaysOnceHoweverOftenItIsTapped) {
  Game game(ReturningPlayer());
  const auto before = CurrencyManager::CurrentBalance();
  InstagramFollowAlert::Open(game.Scene());
  // The first tap pays. The loop goes on tapping for as long as the button can still be found,
  // which includes the time in which the prompt is leaving; the balance must rise by 5 and not by
  // 10.
  game.Tap("Follow");
  while (const Node* button = game.Find("Follow")) game.TapAt(CentreOf(*button));
  EXPECT_EQ(CurrencyManager::CurrentBalance(), before + 5);
  EXPECT_EQ(game.GetHost().openedLinks.size(), 1U);
  EXPECT_FALSE(ReviewManager::CheckForInstagramFollow());
}

TEST(GameInProgressPrompt, ReportsTheLastChoiceOnce) {
  Game game(ReturningPlayer());
  std::string heard;
  auto& prompt = GameInProgressAlert::Open(game.Scene());
  prompt.NewGame.connect([&] { heard += "new"; });
  prompt.ResumeGame.connect([&] { heard += "resume"; });
  // Both within one frame, before the dialog has begun to leave.
  game.RunUntil([&] { return game.HasSeen("New game") && game.HasSeen("Resume"); });
  // Both points are taken before either press. Down and Up are sent by hand, as a whole tap could
  // let a frame pass and the dialog begin to leave. The answer must be "resume" exactly, so
  // "newresume" fails as well as "new".
  const Vec2 first = CentreOf(*game.Find("New game"));
  game.Send(PointerInput::Phase::Down, first);
  game.Send(PointerInput::Phase::Up, first);
  game.TapAt(CentreOf(*game.Find("Resume")));
  game.Run(1);
  EXPECT_EQ(heard, "resume");
}

// The type and the stake are checked before the wait, since they have to be stored by the time the
// lobby loads. A friendly match has no stake: its level is -1 and no bet is shown.
void ExpectLobby(Game& game, GameType type, int betLevel) {
  EXPECT_EQ(GameAccessLayer::GetCurrentGame(), type);
  EXPECT_EQ(SettingsAccessLayer::GetOnlineBetLevel(), betLevel);
  WaitForSceneAfterMenu(game, Scenes::kOnlineLobby);
  game.WaitFor("VariantOptions");
  EXPECT_EQ(game.Sees("Bet"), type == GameType::Online);
}

TEST(OnlineOptions, TheFirstVisitLeadsThroughOneSlotMachineToTheLobby) {
  Game game;
  game.Tap("Play online");
  game.Tap("Spin for chips");
  // A second tap on the same button, which must not open a second machine; the count below has to
  // be one.
  game.TapAt(CentreOf(*game.Find("Spin for chips")));
  game.Tap("Spin");
  EXPECT_EQ(game.Scene().GetAll<DailyBonusAlert>().size(), 1U);
  game.RunUntil([] { return CurrencyManager::CurrentChipsBalance() > 0; });
  // Escape is sent only while the machine is open and not yet closing. The alert is looked up anew
  // on each call, so the pointer is not kept past its life.
  game.RunUntil([&] {
    const auto* alert = game.FindLive<DailyBonusAlert>();
    if (alert && !alert->IsClosing()) game.Press(Key::Escape);
    return !alert && game.Sees("OnlineIntroduction");
  });
  game.Tap("Find an opponent");
  ExpectLobby(game, GameType::Online, 0);
}

TEST(OnlineOptions, AnIntroductionWorksAgainAfterTheChipStore) {
  Game game(ReturningPlayer({}, [] {
    // Brings the introduction back for a player who has seen it. With 199 chips the lowest stake
    // of 200 is one chip out of reach, so looking for an opponent leads to the store, while a
    // friendly match is still open to them.
    StorageManager::SetLocalFlag(MainMenuScript::kDisplayedOnlineIntroFlag, false);
    CurrencyManager::SetChips(199);
  }));
  game.Tap("Online");
  game.Tap("Find an opponent");
  EXPECT_EQ(LeaveStore(game), StorePageType::Chips);
  game.Tap("Play a friend");
  ExpectLobby(game, GameType::Friendly, -1);
}

TEST(OnlineOptions, OnlyAStakeThatTheChipsCoverLeadsToTheLobby) {
  Game game(ReturningPlayer());
  game.Tap("Online");
  // With 1000 chips a stake of 2500 leads to the store. Campfire is covered and is stored as level
  // 2, counted from 0.
  game.Tap("2500");
  EXPECT_EQ(LeaveStore(game), StorePageType::Chips);
  game.Tap("Campfire");
  ExpectLobby(game, GameType::Online, 2);
  EXPECT_EQ(CurrencyManager::CurrentChipsBalance(), 1000) << "the stake is paid at the match";

  game.Tap("Back");
  game.WaitFor("OnlineOptions");
}

TEST(OnlineOptions, ARefusedVersionKeepsTheSinglePlayerOptions) {
  Game game(ReturningPlayer());
  game.Run(1);
  AnalyticsManager::SetInvalidVersion(true);
  game.Tap("Online");
  game.Tap("Later");
  game.RunUntil([&] { return game.CanTap("Regular"); });

  // With Online stored as the current type the menu would come back to the online options, as it
  // does after Back in the test above. The refusal has to hold on this way in too.
  GameAccessLayer::UpdateCurrentGame(GameType::Online);
  Reenter(game);
  game.Tap("Later");
  game.RunUntil([&] { return game.CanTap("Regular"); });
}

}  // namespace
}  // namespace tarnwick
