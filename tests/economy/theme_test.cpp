/*
 * Tests how the chosen theme reaches the scene: its pictures, its effect layers and the controls
 * in front of them. A theme is chosen through SettingsAccessLayer, while ThemeManager decides
 * which one is worn, depending on what the player owns and what the catalogue holds. Most tests
 * dress a scene first, then change the choice, the account or the screen and look at the same
 * nodes again. Tests that replace the catalogue do so before they dress a scene.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "economy/badge/challenge_button.h"
#include "economy/badge/player_info_node.h"
#include "economy/economy_game.h"
#include "economy/themes/theme_elements.h"
#include "economy/themes/theme_manager.h"
#include "services/account/play_fab_manager.h"
#include "services/account/player_manager.h"
#include "services/storage/storage_manager.h"
#include "widgets/buttons.h"

namespace tarnwick {
namespace {

class Themes : public EconomyTest {
 protected:
  void Dress(ThemePosition position) {
    ShowScene([position](Node& scene) {
      ThemeManager::Dress(scene, position);
      scene.Add(ThemedButton("Themes", {}));
    });
  }

  static void OwnEveryTheme() {
    for (const ThemeConfiguration& theme : ThemeManager::Themes()) {
      StorageManager::EditUnlocks()->Set(theme.Id(), true);
    }
    // Announced once, after all the flags are set, so that listeners find the complete set.
    StorageManager::UnlocksUpdated();
  }

  void SignIn(const std::string& email) {
    // Logging out first makes each sign-in start from a guest, also when another account was in
    // use.
    PlayerManager::Logout();
    PlayFabManager::LoginEmailAccount(email, "s3cret-word", false);
    Settle();
  }

  Node& Named(std::string_view name) const { return *game->Scene().Find(name); }
  std::string PictureOf(std::string_view name) const {
    return Named(name).Get<Image>()->GetSprite()->path;
  }
};

TEST_F(Themes, EveryThemeHasAllItsPicturesAndEffects) {
  OwnEveryTheme();
  Dress(ThemePosition::Main);
  // What the first dressing logged is dropped, so the check at the end covers just the changes of
  // theme.
  game->GetLog().Clear();
  for (const ThemeConfiguration& theme : ThemeManager::Themes()) {
    SettingsAccessLayer::UpdateTheme(theme.Id());
    for (const char* image : {"table", "blurredbackground", "cardBack", "icon", "logo"}) {
      EXPECT_TRUE(ThemeManager::GetSpriteForImage(image)) << theme.Id() << " " << image;
    }
    game->Run(0.2f);
    EXPECT_EQ(Named("BackEffects").Children().size(), theme.Prefabs().size()) << theme.Id();
  }
  EXPECT_THAT(game->GetLog().Lines(), testing::IsEmpty());
}

TEST_F(Themes, AChangeRedressesTheSceneOnceAndLastsIntoTheNextRun) {
  OwnEveryTheme();
  Dress(ThemePosition::Main);
  int updates = 0;
  ThemeManager::Instance()->ThemeUpdated.connect([&] { ++updates; });
  // Tarnwick is already worn and the second Reef changes nothing, so one of the three calls counts
  // as an update.
  for (const char* id : {"Tarnwick", "Reef", "Reef"}) SettingsAccessLayer::UpdateTheme(id);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(PictureOf("Background"), "Themes/Reef/Background");
  EXPECT_EQ(PictureOf("Themes"), "Themes/Reef/Button");

  Start();
  // The choice outlives the restart, but no pictures are at hand until a scene is dressed.
  EXPECT_FALSE(ThemeManager::GetSpriteForImage("cardBack"));
  Dress(ThemePosition::Game);
  EXPECT_EQ(PictureOf("Background"), "Themes/Reef/Table");
  // An id that is not in the catalogue falls back to Tarnwick.
  SettingsAccessLayer::UpdateTheme("Withdrawn");
  EXPECT_EQ(ThemeManager::CurrentTheme()->Id(), "Tarnwick");
}

// The choice is kept, for when the theme is owned again.
TEST_F(Themes, APaidOneIsWornOnlyWhileThePlayerOwnsIt) {
  world.accounts->Add("mary@tarnwick.example", "s3cret-word").inventory.items = {"theme.reef"};
  world.accounts->Add("tom@tarnwick.example", "s3cret-word");
  Dress(ThemePosition::Main);
  SettingsAccessLayer::UpdateTheme("Reef");
  EXPECT_EQ(ThemeManager::CurrentTheme()->Id(), "Tarnwick");

  SignIn("mary@tarnwick.example");
  EXPECT_EQ(PictureOf("Background"), "Themes/Reef/Background");
  SignIn("tom@tarnwick.example");
  EXPECT_EQ(PictureOf("Background"), "Themes/Tarnwick/Background");
  // The stored choice and the worn theme differ here: Tom's choice still reads Reef while he sees
  // Tarnwick. That is why Mary gets Reef back below without choosing it again.
  EXPECT_EQ(SettingsAccessLayer::GetTheme(), "Reef");
  SignIn("mary@tarnwick.example");
  EXPECT_EQ(ThemeManager::CurrentTheme()->Id(), "Reef");
}

TEST_F(Themes, EffectsGoToTheirOwnScenesAndLayers) {
  // Only the first theme's effects are replaced; the rest of the real catalogue stays as it is.
  Json table = ParseJson(*LoadText("Themes/ThemeConfig"));
  table[0]["prefabs"] = ParseJson(R"([
      {"file": "Snow", "type": "Universal", "position": "Background"},
      {"file": "Embers", "type": "Game", "position": "Front"}])");
  UseTable("Themes/ThemeConfig", WriteJson(table));
  for (const auto position : {ThemePosition::None, ThemePosition::Main, ThemePosition::Game}) {
    Dress(position);
    EXPECT_EQ(Named("BackEffects").Find("Snow") != nullptr, position != ThemePosition::None);
    EXPECT_EQ(Named("FrontEffects").Find("Embers") != nullptr, position == ThemePosition::Game);
    // Dress() adds its button after the theme's layers, so this holds only if the front layer
    // stays last when nodes are added later.
    EXPECT_EQ(game->Scene().Children().back()->Name(), "FrontEffects");
  }
}

TEST_F(Themes, TheWeatherHardlyShowsThroughTheControlsInFrontOfIt) {
  Handle<Node> weather;
  ShowScene([&weather](Node& scene) {
    ThemeManager::Dress(scene, ThemePosition::Main);
    // As bright as weather gets, and everywhere at once.
    scene.Find("BackEffects")->Add(Panel({.fill = kWhite}).Fill().As(weather));
    scene.Add(PlayerInfoNode::TopBar());
    scene.Add(ChallengeButton::Pill().Pin(Anchor::kBottomLeft, 56, 44));
    scene.Add(IconButton("Menu", {}).Pin(Anchor::kTopLeft, 38, -38));
  });
  for (const char* name : {"Profile", "CoinBalance", "Challenge", "Menu"}) {
    SCOPED_TRACE(name);
    const Node* control = game->Scene().Find(name);
    // The named node may be the pill itself or a wrapper whose first child is the pill.
    const Node& pill = control->Get<Box>() ? *control : *control->Children().front();
    // In the pill's round right end, just below its edge, where nothing is written.
    const float height = pill.Size().y;
    // A pill 200 wide and 40 high gives an offset of (80, 12): the middle of its round end, 8
    // short of the edge at 20.
    const Vec2 point = CentreOf(pill) + Vec2(pill.Size().x - height, height - 16) / 2.0f;
    weather->SetActive(true);
    const Color through = game->ColorAt(point);
    weather->SetActive(false);
    const Color without = game->ColorAt(point);
    // Both samples come from the same point and differ only in the weather, so the sum is what
    // shines through, on average less than 0.1 a channel.
    EXPECT_LT(through.r - without.r + through.g - without.g + through.b - without.b, 0.3f);
  }
}

TEST_F(Themes, BackgroundsKeepCoveringAScreenThatChangesShape) {
  Dress(ThemePosition::Main);
  game->Scene().Add(BlurredBackdrop());
  for (const Vec2 screen : {Vec2(1024, 768), Vec2(3440, 1440), Vec2(1080, 2340)}) {
    GetEngine().SetScreenSize(screen);
    game->Frame();
    for (const char* picture : {"Background", "BlurredBackdrop"}) {
      const Vec2 spare = Named(picture).Size() - game->Scene().Size();
      // The smaller surplus must be about zero: the picture touches the screen on one axis and may
      // overhang on the other. A picture of 1365 by 768 on a scene of 1024 by 768 has surpluses of
      // 341 and 0. A negative value would mean an uncovered strip.
      EXPECT_NEAR(std::min(spare.x, spare.y), 0, 1) << picture << " at " << screen.x;
    }
  }
}

TEST_F(Themes, AMalformedCatalogueIsReportedAndLeavesTheSceneBare) {
  UseTable("Themes/ThemeConfig", R"([{"id": "Tarnwick"}])");
  Dress(ThemePosition::Main);
  EXPECT_TRUE(Logged("Themes/ThemeConfig"));
  // With no usable entry there is no current theme at all, not even the default, so code that
  // dresses a scene has to cope with null.
  EXPECT_EQ(ThemeManager::CurrentTheme(), nullptr);
}

}  // namespace
}  // namespace tarnwick
