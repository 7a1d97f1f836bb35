/*
 * Checks how experience becomes levels and rewards, and how play and purchases place a player in a
 * category. The level table is a resource of the device, so a test that replaces it does so before
 * Start. Expected values are worked out from small tables or prices, and the shipped table is
 * checked only for its shape.
 */
#include "services/account/player_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/services_game.h"
#include "services/storage/statistics_access_layer.h"
#include "services/storage/storage_manager.h"

namespace tarnwick {
namespace {

using Levels = ServicesTest;

TEST_F(Levels, FollowTheTableAndGoOnBeyondIt) {
  device.resources->replacedTexts["Data/Levels"] =
      R"([{"level":1,"xpThreshold":0,"coins":5},{"level":2,"xpThreshold":100,"coins":10},
          {"level":3,"xpThreshold":300,"coins":20}])";
  Start();
  const LevelTable& table = LevelTable::Get();
  // The table ends at 300 for level 3. Beyond it each level takes 2000 more: 2300 for level 4 and
  // 4300 for level 5, while the coins stay at those of the last row.
  for (const auto& [experience, level] :
       {std::pair(0, 1), {99, 1}, {100, 2}, {2299, 3}, {2300, 4}}) {
    EXPECT_EQ(table.LevelForExperience(experience), level);
  }
  EXPECT_EQ(PlayerManager::ExperienceForLevel(5), 4300);
  EXPECT_EQ(PlayerManager::GetCoinsForLevel(9), 20);
  // With no experience at all the progress is a hundredth, not zero.
  EXPECT_FLOAT_EQ(PlayerManager::GetLevelCompletionPercent(), 0.01f);

  StatisticsAccessLayer::PlayerExperienceUpdated().connect(
      [] { throw std::runtime_error("oops"); });
  // From level 1 straight to 3, which pays 20 and not 10 + 20. Then (1300 - 300) / (2300 - 300) is
  // the half expected below. The listener that throws costs the player nothing of this.
  StatisticsAccessLayer::RecordExperience(1300);
  EXPECT_EQ(PlainWallet::Coins(), 20) << "only the level reached is rewarded";
  EXPECT_TRUE(Purse().IsCurrencyUnlocked());
  EXPECT_FLOAT_EQ(PlayerManager::GetLevelCompletionPercent(), 0.5f);
  EXPECT_EQ(Outside().cloud.events.back(), (AnalyticsEvent{"Level_Reached", {{"level", 3}}}));
  EXPECT_TRUE(Logged("Player Experience Updated Failed: oops"));
}

TEST_F(Levels, ABadTableIsReportedByNameAndTheGameStarts) {
  // Missing, broken off, an object instead of a list, and a row without its other fields.
  for (const auto& table :
       std::vector<std::optional<std::string>>{std::nullopt, "[{", "{}", R"([{"level":1}])"}) {
    device.resources->replacedTexts["Data/Levels"] = table;
    Start();
    EXPECT_TRUE(Logged("The table Data/Levels is"));
    EXPECT_TRUE(Logged("Could not load levels"));
    EXPECT_EQ(PlayerManager::GetCurrentLevel(), 1);
  }
}

TEST_F(Levels, TheShippedTableRisesSteadily) {
  Start();
  EXPECT_FALSE(Logged("Data/"));
  // One point less than needed is still the old level, so no two thresholds are equal or out of
  // order.
  for (int level = 1; level < 50; ++level) {
    const int needed = PlayerManager::ExperienceForLevel(level + 1);
    EXPECT_EQ(LevelTable::Get().LevelForExperience(needed - 1), level);
    EXPECT_EQ(LevelTable::Get().LevelForExperience(needed), level + 1);
    EXPECT_GT(PlayerManager::GetCoinsForLevel(level), 0);
  }
}

using PlayerCategory = ServicesTest;

TEST_F(PlayerCategory, RisesWithPlayUnlocksAndProducts) {
  using enum PlayerManager::Category;
  Start();
  // A joker and a single game leave the player a newbie; the second game lifts the category
  // although it was lost.
  Purse().jokerUnlocked = true;
  StatisticsAccessLayer::UpdateGameStatistics(GameVariant::Regular, Difficulty::Easy, true);
  EXPECT_EQ(PlayerManager::GetPlayerCategory(), Newbie);
  StatisticsAccessLayer::UpdateGameStatistics(GameVariant::Switch, Difficulty::Expert, false);
  EXPECT_EQ(PlayerManager::GetPlayerCategory(), Initial);
  StorageManager::EditUnlocks()->Set("CutThroat", true);
  // A price that is no number has to count as nothing, or the sums below would not come out.
  PlayerManager::LogInAppPurchase({.defaultCost = "free"});
  EXPECT_EQ(PlayerManager::GetPlayerCategory(), Small);
  PlayerManager::LogInAppPurchase({.defaultCost = "29.99"});
  EXPECT_EQ(PlayerManager::GetPlayerCategory(), Large);
  // A cent is enough because payments add up: 29.99 and 0.01 make 30.
  PlayerManager::LogInAppPurchase({.defaultCost = "0.01"});
  EXPECT_EQ(PlayerManager::GetPlayerCategory(), VIP);
}

TEST_F(PlayerCategory, StartsFromTheProductsThatAnalyticsRecorded) {
  Start();
  // The product bought twice counts twice, 2 x 19.99 = 39.98, and the unknown one adds nothing.
  for (const char* id : {"iap.coins.large", "iap.gone", "iap.coins.large"}) {
    AnalyticsManager::LogPurchase({.id = id}, {}, {});
  }
  EXPECT_EQ(PlayerManager::GetPlayerCategory(), PlayerManager::Category::VIP);
  EXPECT_EQ(StorageManager::LocalValue("PlayerManager.CurrencyPurchased").Text(), "39.98");
}

}  // namespace
}  // namespace tarnwick
