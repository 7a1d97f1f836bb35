// The side menu, and the rules and statistics that it opens.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frontend/cards/plain_record_cards.h"
#include "frontend/menu/game_menu_scene.h"
#include "frontend/menu/instructions_dialog.h"
#include "frontend/menu/small_dialogs.h"
#include "frontend/stats/statistics_dialog.h"
#include "platform/core/preferences.h"
#include "services/build/system_info.h"
#include "services/storage/game_access_layer.h"
#include "services/storage/settings_access_layer.h"
#include "services/storage/statistics_access_layer.h"
#include "support/game/menu_player.h"
#include "support/game/table_player.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

std::size_t SideMenus(const Game& game) { return game.Scene().GetAll<GameMenuScene>().size(); }

std::vector<std::string> TextsOn(const Node& node) {
  std::vector<std::string> texts;
  for (const Label* label : node.GetAll<Label>()) {
    if (label->GetNode().IsActiveInTree()) texts.push_back(label->GetText());
  }
  return texts;
}

TEST(SideMenu, EachPressOfTheBackKeyIsUsedOnce) {
  for (const bool atTable : {false, true}) {
    SCOPED_TRACE(atTable ? "at a table" : "in the main menu");
    Game game(ReturningPlayer());
    if (atTable) OpenTable(game, GameVariant::Regular);
    game.FrameEnded.connect([&] { ASSERT_LE(SideMenus(game), 1U); });
    for (const char* entry : {"Sound", "How to play", "Statistics", "Store"}) {
      game.Press(Key::Escape);
      game.Tap(entry);
      game.Run(1);
      game.Press(Key::Escape);
      game.Run(2);
      EXPECT_EQ(SideMenus(game), 0U) << entry;
    }
    for (int press = 0; press < 30; ++press) game.Press(Key::Escape);
  }
}

TEST(SideMenu, SoundAndSpeedAreKeptForTheNextLaunch) {
  auto game = std::make_unique<Game>(
      ReturningPlayer({}, [] { SettingsAccessLayer::UpdateGameSpeed(GameSpeed::Fast); }));
  game->Tap("Menu");
  game->Tap("Fast");
  game->Tap("Zippy");
  game->Tap("On");
  game->GetHost().playedSounds.clear();
  game->Tap("Normal");
  game->Tap("Fast");
  EXPECT_THAT(game->GetHost().playedSounds, testing::IsEmpty());

  Restart(game);
  game->Tap("Menu");
  game->WaitFor("Zippy");
  game->WaitFor("Off");
}

// The rows move down under a click aimed at Statistics, and the speed's row comes where it was.
TEST(SideMenu, AClickAsTheRowsMoveDownMeetsNoneOfThem) {
  Game game(ReturningPlayer({}, [] { SettingsAccessLayer::UpdateGameSpeed(GameSpeed::Fast); }));
  game.Tap("Menu");
  Node& challenge = *game.FindLive<GameMenuScene>()->GetNode().Find("Challenge");
  challenge.SetActive(false);
  game.RunUntil([&] { return game.HasSeen("Statistics"); });
  const Vec2 statistics = CentreOf(*game.Find("Statistics"));
  challenge.SetActive(true);
  game.Frame();
  game.TapAt(statistics);
  game.Run(1);
  EXPECT_EQ(SettingsAccessLayer::GetSpeed(), GameSpeed::Fast);
  EXPECT_FALSE(game.FindLive<StatisticsDialog>());
  game.TapAt(statistics);
  EXPECT_EQ(SettingsAccessLayer::GetSpeed(), GameSpeed::Zippy);
}

TEST(SideMenu, ASpeedThatNamesNoneIsWrittenBackAsItIs) {
  Game game(ReturningPlayer({}, [] { Prefs().SetInt("GameSpeed", 7); }));
  game.Tap("Menu");
  game.Tap("Fast");
  EXPECT_EQ(SettingsAccessLayer::GetStoredSpeed(), 7);
  EXPECT_EQ(SettingsAccessLayer::GetSpeed(), GameSpeed::Fast);
}

TEST(SideMenu, OffersOnlyTheWaysOutThatApply) {
  struct Case {
    PlatformType platform;
    GameType type;
    bool atTable;
    bool home;
    bool exit;
  };
  Game game(ReturningPlayer());
  game.Frame();
  for (const Case& each : {Case{PlatformType::Google, GameType::Single, false, false, true},
                           Case{PlatformType::Windows, GameType::Friendly, true, true, false},
                           Case{PlatformType::iOS, GameType::Online, true, false, false}}) {
    SystemInfoManager::RunAs(each.platform);
    GameAccessLayer::UpdateCurrentGame(each.type);
    auto& menu = GameMenuScene::Open(game.Scene());
    if (each.atTable) {
      menu.ReturnToMain.connect([] {});
      menu.ForfeitSelected.connect([] {});
    }
    game.Run(1);
    EXPECT_EQ(game.CanTap("Forfeit"), each.atTable);
    EXPECT_EQ(game.CanTap("Main menu"), each.home);
    EXPECT_EQ(game.CanTap("Exit"), each.exit);
    game.TapAt({800, 0});
    game.WaitUntilGone("SideMenu");
  }
}

TEST(Instructions, CanBeReadToTheEndAndEachPageOpensAtItsTop) {
  Game game(ReturningPlayer());
  game.Tap("Menu");
  game.Tap("How to play");
  game.Run(1);
  game.Drag({200, -300}, {200, 1500});
  game.WaitFor("Jokers");
  game.Tap("Variants");
  game.Frame();
  EXPECT_EQ(game.FindLive<ScrollView>()->NormalizedPosition(), 0);
  EXPECT_TRUE(game.SeesTextWith("Three cards of one rank"));
}

TEST(Instructions, CloseSilentlyByTheBackKeyAndWithATapByTheCross) {
  Game game(ReturningPlayer());
  for (const bool byKey : {true, false}) {
    SCOPED_TRACE(byKey ? "back key" : "cross");
    game.Tap("Menu");
    game.Tap("How to play");
    game.Run(1);
    game.GetHost().playedSounds.clear();
    if (byKey) {
      game.Press(Key::Escape);
    } else {
      game.Tap("Close");
    }
    game.RunUntil([&] { return !game.FindLive<InstructionsDialog>(); });
    EXPECT_EQ(game.GetHost().playedSounds.empty(), byKey);
  }
}

TEST(Instructions, ATallerScreenShowsMoreOfAPage) {
  std::vector<float> shown;
  for (const Vec2 screen : {Vec2{1920, 1080}, Vec2{1440, 1080}}) {
    SCOPED_TRACE(screen.x);
    Game game(ReturningPlayer({.device = {.screenSize = screen}}));
    game.Tap("Menu");
    game.Tap("How to play");
    game.Run(0.5f);
    shown.push_back(game.FindLive<ScrollView>()->GetNode().FrameOnCanvas().Size().y);
    EXPECT_TRUE(game.CanTap("Close"));
  }
  EXPECT_GT(shown[1], shown[0] + 200);
}

TEST(Statistics, OpenAtTheLastChoiceAndCycleThroughTheVariants) {
  Game game(ReturningPlayer({}, [] {
    GameConfiguration().SetVariant(GameVariant::Switch);
    GameConfiguration().SetDifficulty(Difficulty::Expert);
    for (const bool won : {true, false, false}) {
      StatisticsAccessLayer::UpdateGameStatistics(GameVariant::Switch, Difficulty::Expert, won);
    }
    StatisticsAccessLayer::RecordPlayerMornel(GameVariant::Regular, Difficulty::Expert);
  }));
  game.Tap("Menu");
  game.Tap("Statistics");
  game.WaitFor("Expert");
  const Node& expert = game.FindLive<StatisticsCard>()->GetNode();
  const auto wonShare = [&] { return expert.GetAll<PieChart>().front()->Data().front().percent; };
  EXPECT_THAT(TextsOn(expert),
              ElementsAre("Expert", "Played", "3", "Won", "1", "Lost", "2", "Mornels", "0"));
  EXPECT_NEAR(wonShare(), 33.33f, 0.01f);

  game.Tap("VariantSelector");
  EXPECT_THAT(TextsOn(expert), ElementsAre("Expert", "No games yet", "Played", "0", "Won", "0",
                                           "Lost", "0", "Mornels", "1"));
  EXPECT_EQ(wonShare(), 50);

  game.Tap("VariantSelector");
  game.Run(2);
  const Node& front = *game.Find("VariantSelector")->Children().back();
  EXPECT_THAT(TextsOn(front), ElementsAre("Cut Throat", testing::_));
  EXPECT_EQ(front.Children().front()->Opacity(), 1);
}

TEST(Statistics, TheStripSnapsToTheNearestCard) {
  Game game(ReturningPlayer());
  StatisticsDialog::Open(game.Scene());
  game.Run(1);
  ScrollView& strip = *game.FindLive<ScrollView>();
  for (const auto& [released, stop] :
       {std::pair(0.17f, 0.0f), {0.49f, 0.321f}, {0.51f, 0.652f}, {0.9f, 0.975f}}) {
    strip.SetNormalizedPosition(released);
    strip.DragEnded();
    game.Run(0.4f);
    EXPECT_NEAR(strip.NormalizedPosition(), stop, 0.001f) << released;
  }
}

TEST(SmallDialogs, ReportTheirChoices) {
  Game game(ReturningPlayer());
  std::string heard;
  auto& menu = GameMenuDialog::Open(game.Scene());
  menu.RestartEventHandler.connect([&] { heard += "restart "; });
  menu.CloseEventHandler.connect([&] { heard += "close"; });
  game.Tap("Restart");
  game.TapAt({-900, 0});
  EXPECT_EQ(heard, "restart close");

  ConfigurationSceneScript::Open(game.Scene());
  for (const char* shown : {"Easy", "Medium", "Hard", "Easy"}) game.Tap(shown);
  EXPECT_EQ(GameConfiguration().Difficulty(), Difficulty::Medium);
}

TEST(PlainCards, FollowTheUnlocksAndTheSavedGame) {
  Game game(ReturningPlayer({}, [] { SaveDealtGame(GameVariant::Banking); }));
  game.Scene().DestroyChildren();
  game.Scene().Add(Row(ResumeGameMenuCard::Create(), GameTypeCard::Create(GameVariant::Switch),
                       GameMenuCard::Create(GameVariant::Regular, Difficulty::Expert))
                       .With<MainMenuScrollManager>());
  game.WaitFor("Easy game in progress");
  EXPECT_FALSE(game.Sees("Not played yet"));
  UnlockEverything();
  EXPECT_FALSE(game.Sees("Padlock"));
  EXPECT_TRUE(game.Sees("Not played yet"));
}

}  // namespace
}  // namespace tarnwick
