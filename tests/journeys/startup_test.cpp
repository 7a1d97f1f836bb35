#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cardgame/rules/game_configuration.h"
#include "economy/currency/currency_manager.h"
#include "services/account/player_manager.h"
#include "services/build/system_info.h"
#include "services/scenes/scene_names.h"
#include "services/storage/game_access_layer.h"
#include "support/game/game.h"

namespace tarnwick {
namespace {

TEST(Startup, OnlyTheFirstLaunchMakesAGuestAndGivesTheFirstCoins) {
  auto game = std::make_unique<Game>();
  const std::string name = PlayerManager::GetPlayerName();
  EXPECT_THAT(name, testing::MatchesRegex("Guest[0-9]{5}"));
  EXPECT_EQ(CurrencyManager::CurrentBalance(), PlayerManager::GetCoinsForLevel(1));
  EXPECT_EQ(GameConfiguration().Type(), GameType::Tutorial);
  EXPECT_TRUE(GameAccessLayer::IsFirstSession());
  CurrencyManager::SetCurrency(1);
  GameConfiguration().SetType(GameType::Single);

  Restart(game);
  EXPECT_EQ(PlayerManager::GetPlayerName(), name);
  EXPECT_EQ(CurrencyManager::CurrentBalance(), 1);
  EXPECT_EQ(GameConfiguration().Type(), GameType::Single);
  EXPECT_FALSE(GameAccessLayer::IsFirstSession());
}

TEST(Startup, TheQuittingSceneAsksTwiceOnlyOfAnIosBuildOnAMac) {
  for (const bool onMac : {false, true}) {
    Game game({.beforeStart = [&](Game&) { SystemInfoManager::RunAs(PlatformType::iOS, onMac); }});
    int requests = 0;
    game.GetEngine().QuitRequested.connect([&] { ++requests; });
    game.GetEngine().LoadScene(Scenes::kQuitting);
    game.Frame();
    EXPECT_EQ(requests, onMac ? 2 : 1);
  }
}

// The desktop has no game services of the platform's, and the slot machines' table is the game's
// own: neither is news in the log.
TEST(Startup, LogsNoSignInToGameServicesThatAreNotThereNorTheSlotMachinesTable) {
  Game game({.beforeStart = [](Game& started) { started.Outside().gameServices.present = false; }});
  game.Run(2);
  EXPECT_EQ(game.Outside().gameServices.Count("Authenticate"), 0);
  EXPECT_FALSE(game.GetLog().Contains("Game Center"));
  EXPECT_FALSE(game.GetLog().Contains("levelUp"));
}

}  // namespace
}  // namespace tarnwick
