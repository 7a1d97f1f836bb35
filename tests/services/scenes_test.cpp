/*
 * Checks how scenes change and fit the window, and how sound effects reach the host, on a headless
 * engine whose pixels, taps and played sounds can be read back. The fixture registers two scenes
 * alike, each with a white button over the whole screen, so the red value of one pixel tells how
 * dark the fade is. A test asks for a transition, runs frames and then measures. The interstitial
 * is a stored callback, and the test ends the ad by calling it.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "platform/core/enums.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/graphic.h"
#include "services/audio/sound_manager.h"
#include "services/scenes/ui_manager.h"
#include "services/storage/settings_access_layer.h"
#include "support/headless/headless.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

class Scenes : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Menu", "Table"}) {
      GetEngine().AddScene(name, [](Node& scene) {
        scene.AddComponent<UIManager>();
        Node& button = scene.AddChild("Play");
        button.Fill();
        button.AddComponent<Box>(BoxStyle{.fill = kWhite});
        button.AddComponent<Button>();
      });
    }
    // Nothing calls done by itself, so a transition with an interstitial stays in its old scene
    // until the test calls adEnded.
    UIManager::SetInterstitial([this](Action done) { adEnded = done; });
    GetEngine().LoadScene("Menu");
    game.Frame();
  }

  float Brightness() { return game.ColorAt({0, 0}).r; }

  Headless game{{.screenSize = {480, 270}}};
  Action adEnded;
};

TEST_F(Scenes, FadeOutTakingNoTapsAndFadeInAgain) {
  EXPECT_EQ(Brightness(), 1) << "a scene that was loaded directly has no fade";
  UIManager::TransitionToScene("Table", true, false);
  // This second request arrives during the first fade and is dropped: the game ends up in Table,
  // not back in Menu.
  UIManager::TransitionToScene("Menu", true, false);
  EXPECT_FALSE(game.CanTap("Play"));
  game.Run(0.15f);
  EXPECT_NEAR(Brightness(), 0.5f, 0.2f);

  game.WaitForScene("Table");
  EXPECT_LT(Brightness(), 0.1f);
  game.Run(0.15f);
  EXPECT_NEAR(Brightness(), 0.5f, 0.2f);
  EXPECT_TRUE(game.CanTap("Play"));
  game.Run(0.2f);
  EXPECT_EQ(Brightness(), 1);
  EXPECT_EQ(GetEngine().SceneName(), "Table");
}

TEST_F(Scenes, WaitForTheInterstitialWhichFollowsTheFade) {
  UIManager::TransitionToScene("Table", true, true);
  game.Run(0.2f);
  // An empty adEnded means that the ad has not been asked for while the fade is still running.
  EXPECT_FALSE(adEnded);
  game.Run(2);
  EXPECT_EQ(GetEngine().SceneName(), "Menu");

  UIManager::UpdateFadeVisibility(false);
  EXPECT_TRUE(game.CanTap("Play"));
  EXPECT_EQ(Brightness(), 1);
  UIManager::UpdateFadeVisibility(true);
  EXPECT_LT(Brightness(), 0.1f);
  adEnded();
  game.WaitForScene("Table");
}

TEST_F(Scenes, LoadAtOnceWhenNotAnimated) {
  UIManager::TransitionToScene("Table", false, false);
  game.Frame();
  EXPECT_EQ(GetEngine().SceneName(), "Table");
  EXPECT_EQ(Brightness(), 1);
}

TEST_F(Scenes, FollowTheShapeOfTheWindow) {
  // Wide windows keep their shape: 3600x1440 is divided by 1.2, and 1000x400 is multiplied by 2.7
  // to reach a height of 1080. The 4:3 window gets 1920x1080 instead.
  for (const auto& [screen, reference] :
       std::vector<std::pair<Vec2, Vec2>>{{{2400, 1080}, {2400, 1080}},
                                          {{3600, 1440}, {3000, 1200}},
                                          {{1000, 400}, {2700, 1080}},
                                          {{5120, 2160}, {2560, 1080}},
                                          {{1024, 768}, {1920, 1080}}}) {
    GetEngine().SetScreenSize(screen);
    EXPECT_EQ(GetEngine().ReferenceResolution(), reference) << screen.x;
  }
  GetEngine().SetScreenSize({3600, 1440});
  UIManager::TransitionToScene("Table", false, false);
  game.Frame();
  EXPECT_EQ(GetEngine().ReferenceResolution(), Vec2(3000, 1200));
}

TEST_F(Scenes, FitTheirPanelsIntoASafeArea) {
  Node& panel = game.Scene().AddChild("Panel");
  Node& left = game.Scene().AddChild("Left");
  auto& manager =
      game.Scene().AddComponent<UIManager>(UIManagerOptions{.panels = {panel}, .leftImage = left});
  GetEngine().SetScreenSize({1200, 560});
  // The reference is twice the screen, so the area of 1100x540 gives a panel of 2200x1080. An
  // inset of 20 at one edge only moves the centre by 10, which is 20 in reference units. The left
  // image fills the side inset of 50, hence 100.
  manager.ApplySafeArea({{50, 20}, {1150, 560}});
  EXPECT_EQ(GetEngine().ReferenceResolution(), Vec2(2400, 1120));
  EXPECT_EQ(panel.Size(), Vec2(2200, 1080));
  EXPECT_EQ(panel.Position(), Vec2(0, 20));
  EXPECT_EQ(left.Size().x, 100);
}

TEST(SoundEffects, EachHasItsFile) {
  Headless game;
  for (const Sounds sound : Enums::Values<Sounds>()) SoundManager::PlaySound(sound);
  // A skipped sound would shorten the list, which the loop below could not notice.
  EXPECT_EQ(game.GetHost().playedSounds.size(), Enums::Values<Sounds>().size());
  for (const std::string& path : game.GetHost().playedSounds) {
    EXPECT_TRUE(std::filesystem::exists(GetEngine().GetResources().Folder() / (path + ".wav")))
        << path;
  }
}

TEST(SoundEffects, FollowTheSettingButCanAlwaysBeStopped) {
  Headless game;
  SoundManager::PlaySound(Sounds::SlotSpin);
  SettingsAccessLayer::UpdateSounds(false);
  SoundManager::PlaySound(Sounds::Won);
  // Sounds are off here, yet the stop must reach the host, or a sound begun earlier would play on.
  SoundManager::StopSound(Sounds::SlotSpin);
  SettingsAccessLayer::UpdateSounds(true);
  SoundManager::PlaySound(Sounds::Knock);
  EXPECT_THAT(game.GetHost().playedSounds,
              ElementsAre("Sounds/SlotSpinningTriggerOnSpinTap", "Sounds/SndKnock"));
  EXPECT_THAT(game.GetHost().stoppedSounds, ElementsAre("Sounds/SlotSpinningTriggerOnSpinTap"));
}

}  // namespace
}  // namespace tarnwick
