/*
 * Checks what the storage layer keeps across a restart, in which form it is written, and how
 * little is lost when an entry cannot be read. Most tests write through the managers or straight
 * into the preferences, start the game again on the same device and read back. Changes can reach
 * the preferences a frame later, so a test runs a frame before it looks at the stored text of a
 * finished or reset game. Events and balances are followed on to the account that is registered
 * later.
 */
#include <gmock/gmock.h>

#include "cardgame/ai/random_player.h"
#include "cardgame/rules/board_json.h"
#include "platform/core/json.h"
#include "services/account/player_manager.h"
#include "services/notifications/notification_manager.h"
#include "services/services_game.h"
#include "services/storage/game_access_layer.h"
#include "services/storage/packed_text.h"
#include "services/storage/settings_access_layer.h"
#include "services/storage/statistics_access_layer.h"
#include "services/storage/storage_manager.h"
#include "services/storage/stored_moment.h"

namespace tarnwick {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class Storage : public ServicesTest {
 protected:
  void SetUp() override { Start(); }

  // Dealing is enough to make the board the saved game, so some tests call this and ignore the
  // result.
  static std::shared_ptr<GameBoard> DealtBoard(GameType type) {
    auto board = std::make_shared<GameBoard>(
        GameConfiguration(type, GameVariant::Regular, Difficulty::Easy));
    board->ApplyMove(board->DealMove());
    return board;
  }
};

TEST_F(Storage, ValuesKeepTheirKindAcrossARestart) {
  Document nested;
  nested.Set("list", StoredList{"a", 2, 2.5});
  nested.Child("empty");
  StorageManager::SetLocalValue("nested", nested);
  // Too large for 32 bits: Int must then answer nothing rather than a truncated number, while
  // Int64 returns it whole.
  StorageManager::SetLocalValue("large", std::int64_t{1} << 60);
  StorageManager::SetLocalValue("none", {});
  StorageManager::SetLocalMoment("when", Now());
  // No frame runs between the two calls, so both see the same time.
  const Moment when = Now();
  StorageManager::SetLocalFlag("on", true);
  StorageManager::SetLocalFlag("off", false);

  Start();
  EXPECT_EQ(StorageManager::LocalValue("nested").Map(), nested);
  EXPECT_EQ(StorageManager::LocalValue("large").Int64(), std::int64_t{1} << 60);
  EXPECT_EQ(StorageManager::LocalValue("large").Int(), std::nullopt);
  EXPECT_EQ(StorageManager::LocalMoment("when"), when);
  EXPECT_TRUE(StorageManager::LocalFlag("on"));
  // A flag set to false is stored as such and not removed, which LocalFlag alone could not tell
  // from one that was never set.
  EXPECT_TRUE(StorageManager::LocalFlags().Contains("off"));
  EXPECT_THAT(Stored().GetString("localSettings"), HasSubstr(R"("none":null)"));
  EXPECT_THAT(Stored().GetString("localSettings"),
              HasSubstr(R"({"$type":"List","$values":["a",2,2.5]})"));
}

TEST(StoredMoment, CountsTicksFromYearOneUnderTheTopBit) {
  // The epoch lies 621355968000000000 ticks after the start of year one. With the top bit set,
  // which takes away 2 to the power of 63, this reads as the negative number here.
  EXPECT_EQ(MomentToText(Moment()), "-8602016068854775808");
  // Text without the top bit is accepted too: one tick more than the epoch gives Ticks(1).
  EXPECT_EQ(MomentFromText("621355968000000001"), Moment(Ticks(1)));
  EXPECT_EQ(MomentFromText("yesterday"), std::nullopt);
}

TEST_F(Storage, ADamagedEntryIsLoggedAndTakesNoOtherWithIt) {
  DealtBoard(GameType::Single);
  StorageManager::SetLocalValue("kept", 1);
  StatisticsAccessLayer::RecordPlayerMornel(GameVariant::Banking, Difficulty::Expert);
  // Lets the changes reach the preferences before they are copied as the healthy state.
  game->Frame();
  const auto healthy = Stored().All();

  for (const std::string_view key :
       {"localSettings", "localAppState", "localSavedGame", "pendingGameEvents"}) {
    for (const std::string& damage :
         {std::string("{\"a\":"), std::string("17"), std::string("[1e999]"),
          std::string(100'000, '['), std::string("AAAA"), Zip("{}")}) {
      SCOPED_TRACE(std::string(key) + " = " + damage.substr(0, 10));
      // The game has to end first, or it could still write its own data over the damage.
      game.reset();
      Stored().SetString(key, damage);
      Start();
      EXPECT_TRUE(Logged("Could not read " + std::string(key)));
      // The three comparisons share a pattern: the value is there exactly when another entry was
      // damaged. For pendingGameEvents all three must hold their data.
      EXPECT_EQ(StorageManager::LocalValue("kept").HasValue(), key != "localSettings");
      EXPECT_EQ(StatisticsAccessLayer::GetStatistic("Banking.Mornel.Expert") == 1,
                key != "localAppState");
      EXPECT_EQ(StorageManager::SavedGame() != nullptr, key != "localSavedGame");
    }
    // Without this the next key would be tried with two damaged entries. An entry that was never
    // written has nothing to put back.
    if (healthy.contains(key))
      Stored().SetString(key, std::get<std::string>(healthy.find(key)->second));
  }
}

TEST_F(Storage, AValueOfTheWrongKindReadsAsAbsentAndSparesItsNeighbours) {
  // The number is far outside the range of an integer and reads as 0, while the 3 in quotes is
  // still accepted as a number.
  Stored().SetString("localAppState",
                     R"({"statistics":{"Experience":1e300,"Loss.Online":"3"},"unlocks":7,
      "playfab":{"Statistics":[1],"Currencies":{"CO":{}},"Unlocks":[1],"Inventory.Publication":{"id":"x"}}})");
  Stored().SetString("localSettings", R"({"flags":"yes","coinBalance":4})");
  Start();
  EXPECT_EQ(PlayerManager::GetExperience(), 0);
  EXPECT_FALSE(StorageManager::LocalFlag("any"));
  Register("mary@tarnwick.example");
  EXPECT_EQ(StatisticsAccessLayer::GetOnlineStatistic(GameVariant::Regular, StatisticType::Loss),
            3);
  // The 4 coins beside the unusable flags survive. A new account has none, so the first
  // synchronisation publishes all 4.
  EXPECT_EQ(Account("mary@tarnwick.example").inventory.currencies["CO"], 4);
}

TEST_F(Storage, ADeeplyNestedValueDoesNotCostItsNeighboursAtTheNextStart) {
  // Forty lists inside one another. If they were written back in a form that the next start
  // refuses, the whole entry would go and take kept with it.
  Stored().SetString("localSettings",
                     R"({"deep":)" + std::string(40, '[') + std::string(40, ']') + "}");
  Start();
  StorageManager::SetLocalValue("kept", 1);
  Start();
  EXPECT_EQ(StorageManager::LocalValue("kept").Int(), 1);
}

TEST(PackedText, UnpacksAnythingUpToItsLimit) {
  // A fixed seed keeps the noise the same in every run.
  Random random(3);
  std::string noise(5000, ' ');
  for (char& byte : noise) byte = static_cast<char>(random.Bits());
  for (const std::string& text :
       {std::string(), std::string("a"), noise, std::string(kMaxUnzippedSize, 'x')}) {
    // Compared inside EXPECT_TRUE, so a failure does not print a text of the maximum size.
    EXPECT_TRUE(UnZip(Zip(text)) == text);
  }
  EXPECT_EQ(Zip("a"), "AGE=");
  // One character over the limit has to fail when unpacking, although packing accepts it.
  EXPECT_THROW(UnZip(Zip(std::string(kMaxUnzippedSize + 1, 'x'))), DataError);
  EXPECT_THROW(UnZip("not Base64!"), DataError);
  // Well-formed Base64, so this must be refused for its content.
  EXPECT_THROW(UnZip("/////w=="), DataError);
}

TEST_F(Storage, TheTutorialIsResumedAfterARestartAndEndsAtLevelTwo) {
  auto board = DealtBoard(GameType::Tutorial);
  // Before the restart this is the very same object. Afterwards it is a new one, so the boards are
  // compared by their JSON.
  EXPECT_EQ(GameAccessLayer::SavedGame(), board);
  const std::string saved = BoardToJson(*board);

  Start();
  board = GameAccessLayer::SavedGame();
  ASSERT_TRUE(board);
  EXPECT_EQ(BoardToJson(*board), saved);
  EXPECT_EQ(GameAccessLayer::GetCurrentGame(), GameType::Tutorial);

  const sigc::trackable observer;
  const GameBoard* completed = nullptr;
  NotificationManager::AddObserver(GameBoard::kGameCompletedNotification, observer,
                                   [&](const GameBoard& over) { completed = &over; });
  while (board->Stage() != GameStage::GameOver) {
    const MovePtr move = SimulatedMove(*board);
    // No move to simulate means that the hand is over, and the loop goes on with a new one until
    // the game ends.
    move ? board->ApplyMove(move) : board->StartNewHand();
  }
  board->RecordExperience();
  // The saved game is cleared in the preferences only once a frame has run.
  game->Frame();
  EXPECT_EQ(completed, board.get());
  EXPECT_EQ(Stored().GetString("localSavedGame"), "");
  EXPECT_EQ(StatisticsAccessLayer::GetStatistic(StatisticType::GameCount, Difficulty::Easy), 1);
  EXPECT_EQ(PlayerManager::GetCurrentLevel(), 2);
}

TEST_F(Storage, AResetLeavesNoSettingsAndNoSavedGame) {
  DealtBoard(GameType::Single);
  StorageManager::EditUnlocks()->Set("Expert", true);
  StorageManager::SetLocalValue("gone", 1);
  StorageManager::ResetGameProgress();
  game->Frame();
  // Joined together, the two texts are empty only if both entries are.
  EXPECT_EQ(Stored().GetString("localSettings") + Stored().GetString("localSavedGame"), "");
  Start();
  EXPECT_TRUE(StorageManager::UnlocksObject().IsEmpty());
  // The new start writes its sessions afresh, so the settings are usable again right after a
  // reset.
  EXPECT_TRUE(StorageManager::LocalValue("sessions").IsMap());
}

TEST_F(Storage, EventsWaitInTheirListsAcrossARestart) {
  const Moment afternoon = std::chrono::sys_days(2026y / 3 / 2) + 15h + 4min;
  StorageManager::AddAppEvent(
      std::make_shared<GameEvent>(GameVariant::Regular, Difficulty::Easy, StatisticType::Victory));
  StorageManager::AddAppEvent(std::make_shared<UnlockEvent>(UnlockType::Banking));
  StorageManager::AddAppEvent(std::make_shared<SessionEvent>(2, afternoon));
  Start();

  // A reference to the live list, which is why its size can be checked again after the removal.
  // The unlock is not in it, as it waits among the inventory events.
  const auto& events = StorageManager::PendingGameEvents();
  ASSERT_EQ(events.size(), 2U);
  EXPECT_EQ(events[0]->ToDictionary().Get("key").Text(), "Regular.Victory.Easy");
  // The hour is on the twelve-hour clock with no mark for the afternoon, so 15:04 is written as
  // 03:04.
  EXPECT_EQ(events[1]->ToDictionary().Get("date").Text(), "2026-03-02 03:04:00");
  for (const AppEvent::Ptr& event : events) {
    // Reading and writing once more must change nothing, or events would drift with each restart.
    EXPECT_EQ(AppEvent::FromDictionary(event->ToDictionary())->ToDictionary(),
              event->ToDictionary());
  }
  const Document unlock = StorageManager::PendingInventoryEvents().at(0)->ToDictionary();
  EXPECT_EQ(unlock,
            StoredValue::FromJson(R"({"type":"Unlock","unlock":"Banking","value":"true"})").Map());
  // The function that rebuilds game and session events does not take an unlock and answers null.
  EXPECT_EQ(AppEvent::FromDictionary(unlock), nullptr);

  // Removes the victory and leaves the session event.
  StorageManager::RemoveAppEvents([](const AppEvent& event) { return event.Type() == "Game"; });
  EXPECT_EQ(events.size(), 1U);
  Register("mary@tarnwick.example");
  // With false the call leaves the state at Ready; only true starts the upload.
  StorageManager::FlushPendingEvents(false);
  EXPECT_EQ(StorageManager::CurrentState(), StorageManager::State::Ready);
  StorageManager::FlushPendingEvents(true);
  EXPECT_EQ(StorageManager::CurrentState(), StorageManager::State::Uploading);
}

TEST(StatisticNames, AreThoseThatTheBackendKnows) {
  using enum StatisticType;
  // The full form is variant, statistic, difficulty. Experience drops both the variant and the
  // difficulty, and online names leave out the Regular variant but keep Switch.
  EXPECT_EQ(GetStatisticName(GameVariant::Banking, Mornel, Difficulty::Expert),
            "Banking.Mornel.Expert");
  EXPECT_EQ(GetStatisticName(GameVariant::Regular, Experience, Difficulty::Hard), "Experience");
  EXPECT_EQ(GetOnlineStatisticName(GameVariant::Regular, Victory), "Victory.Online");
  EXPECT_EQ(GetOnlineStatisticName(GameVariant::Switch, Loss), "Switch.Loss.Online");
}

TEST_F(Storage, SettingsStartFromTheirDefaultsAndLast) {
  EXPECT_TRUE(SettingsAccessLayer::GetPlaySounds());
  EXPECT_EQ(SettingsAccessLayer::GetSpeed(), GameSpeed::Fast);
  EXPECT_EQ(SettingsAccessLayer::GetThemeCategory(), ThemeCategory::Games);
  EXPECT_EQ(SettingsAccessLayer::GetTheme(), "Tarnwick");
  EXPECT_FALSE(GameAccessLayer::HasFriendlyGame());

  int updates = 0;
  SettingsAccessLayer::SettingsUpdated().connect([&] { ++updates; });
  SettingsAccessLayer::UpdateGameSpeed(GameSpeed::Zippy);
  SettingsAccessLayer::UpdateSounds(false);
  SettingsAccessLayer::UpdateTheme("FallTheme");
  GameAccessLayer::RecordFriendlyGame("lake", GameVariant::Switch, true);
  // Four changes raise the signal once, so a listener cannot count on hearing of each of them.
  EXPECT_EQ(updates, 1);

  Start();
  EXPECT_FALSE(SettingsAccessLayer::GetPlaySounds());
  EXPECT_EQ(SettingsAccessLayer::GetSpeed(), GameSpeed::Zippy);
  EXPECT_EQ(GameAccessLayer::GetFriendlyGameVariant(), GameVariant::Switch);
  EXPECT_TRUE(GameAccessLayer::GetFriendlyGameCreated());
}

TEST_F(Storage, AFormerThemeNumberIsHonouredIfThatThemeExists) {
  // Makes HalloweenTheme the one theme that exists, so number 1 is honoured and number 2 falls
  // back on the default.
  SettingsAccessLayer::SetThemeLookup([](const std::string& id) { return id == "HalloweenTheme"; });
  Stored().SetInt("CurrentTheme", 1);
  EXPECT_EQ(SettingsAccessLayer::GetTheme(), "HalloweenTheme");
  Stored().SetInt("CurrentTheme", 2);
  EXPECT_EQ(SettingsAccessLayer::GetTheme(), "Tarnwick");
  // Reading the theme also stores the outcome by name, even when it is the fallback.
  EXPECT_EQ(Stored().GetString("CurrentThemeValue"), "Tarnwick");
}

}  // namespace
}  // namespace tarnwick
