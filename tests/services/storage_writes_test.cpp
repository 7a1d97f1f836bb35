// When the local documents reach the preferences: once at the end of a frame that changed them,
// and at a pause or a quit.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "cardgame/ai/random_player.h"
#include "cardgame/rules/board_json.h"
#include "platform/engine/engine.h"
#include "services/services_game.h"
#include "services/storage/game_access_layer.h"
#include "services/storage/statistics_access_layer.h"
#include "services/storage/storage_manager.h"

namespace tarnwick {
namespace {

// Counts the writes that reach it, key by key, unchanged ones too, and the requests for the disk.
class CountingPreferences final : public Preferences {
 public:
  void Save() override { ++saves; }

  // A key that was never written has no entry here, and Writes reports it as 0. The transparent
  // comparison lets it look up a string_view without building a string.
  std::map<std::string, int, std::less<>> writes;
  int saves = 0;

 protected:
  void Set(std::string_view key, Value value) override {
    ++writes[std::string(key)];
    // The value still reaches the base class, so a test can start the game again and read back
    // what was stored.
    Preferences::Set(key, std::move(value));
  }
};

class StorageWrites : public ServicesTest {
 protected:
  void SetUp() override {
    // The counting store has to be in place before Start, or the game would run on another one and
    // the counters would stay at zero.
    device.preferences = counting;
    Start();
    // One frame writes out what starting up has changed; only then are the counters cleared, so
    // they show the test's own changes alone.
    game->Frame();
    counting->writes.clear();
    counting->saves = 0;
  }

  static std::shared_ptr<GameBoard> DealtBoard() {
    auto board = std::make_shared<GameBoard>(
        GameConfiguration(GameType::Single, GameVariant::Regular, Difficulty::Easy));
    board->ApplyMove(board->DealMove());
    return board;
  }

  int Writes(std::string_view key) const {
    const auto count = counting->writes.find(key);
    return count == counting->writes.end() ? 0 : count->second;
  }

  std::shared_ptr<CountingPreferences> counting = std::make_shared<CountingPreferences>();
};

TEST_F(StorageWrites, AFrameWritesEachChangedDocumentOnceWithItsLastState) {
  const auto board = DealtBoard();
  board->ApplyMove(SimulatedMove(*board));
  StorageManager::SetLocalValue("first", 1);
  StorageManager::SetLocalFlag("second", true);
  StatisticsAccessLayer::RecordPlayerMornel(GameVariant::Banking, Difficulty::Expert);
  StorageManager::EditStatistics()->Set("Experience", "40");
  // Counts cannot be negative, so a sum of 0 means that none of the three documents was written
  // before the frame ended.
  EXPECT_EQ(Writes("localSettings") + Writes("localSavedGame") + Writes("localAppState"), 0);

  game->Frame();
  // More changes were made above than there are documents, so exactly one write per key shows that
  // changes are gathered until the frame ends.
  for (const std::string_view key : {"localSettings", "localSavedGame", "localAppState"}) {
    EXPECT_EQ(Writes(key), 1) << key;
  }
  const std::string saved = BoardToJson(*board);
  Start();
  EXPECT_EQ(BoardToJson(*GameAccessLayer::SavedGame()), saved);
  EXPECT_EQ(StorageManager::LocalValue("first").Int(), 1);
  EXPECT_TRUE(StorageManager::LocalFlag("second"));
  EXPECT_EQ(StatisticsAccessLayer::GetStatistic("Banking.Mornel.Expert"), 1);
  EXPECT_EQ(StatisticsAccessLayer::GetExperience(), 40);
}

TEST_F(StorageWrites, OnlyTheAppStateAndTheEventListsAskForTheDisk) {
  const struct {
    const char* what;
    std::function<void()> change;
    bool asksForTheDisk;
  } cases[] = {
      {"settings", [] { StorageManager::SetLocalValue("a", 1); }, false},
      {"saved game", [] { DealtBoard(); }, false},
      {"statistics", [] { StorageManager::EditStatistics()->Set("Experience", "1"); }, true},
      {"unlocks", [] { StorageManager::EditUnlocks()->Set("Expert", true); }, true},
      {"events",
       [] { StorageManager::AddAppEvent(std::make_shared<UnlockEvent>(UnlockType::Banking)); },
       true},
  };
  for (const auto& [what, change, asksForTheDisk] : cases) {
    SCOPED_TRACE(what);
    // The counter runs on from case to case, so without this reset one request would make the
    // later cases look as if they had asked too.
    counting->saves = 0;
    change();
    game->Frame();
    EXPECT_EQ(counting->saves > 0, asksForTheDisk);
  }
}

TEST_F(StorageWrites, AChangeLeftAtAPauseOrAtQuittingIsStored) {
  StorageManager::SetLocalValue("paused", 7);
  game->GetEngine().SetPaused(true);
  // No frame runs between the change and this check, so the pause itself must have written the
  // value.
  EXPECT_EQ(StoredValue::FromJson(Stored().GetString("localSettings")).Map().Get("paused").Int(),
            7);

  // The game is resumed first, so that the next change comes after the pause and only the
  // destruction of the game can store it.
  game->GetEngine().SetPaused(false);
  StorageManager::EditUnlocks()->Set("Banking", true);
  game.reset();
  EXPECT_THAT(Stored().GetString("localAppState"), testing::HasSubstr(R"("Banking":true)"));
}

}  // namespace
}  // namespace tarnwick
