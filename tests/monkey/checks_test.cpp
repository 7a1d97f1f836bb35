// Each fault that the monkey is there to find, put in its way on purpose.
#include <csignal>
#include <functional>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "monkey/romp.h"
#include "monkey/supervisor.h"
#include "services/storage/storage_manager.h"
#include "support/game/table_player.h"

namespace tarnwick {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The sabotage runs outside the matcher, so an exception that it throws itself fails the test.
// Only Run may throw, and it must be a runtime_error whose text contains the complaint.
void ExpectFailure(const std::function<void(Game&)>& sabotage, const std::string& complaint) {
  Romp romp(1);
  sabotage(romp.GetGame());
  EXPECT_THAT([&] { romp.Run(30); }, ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
}

// A logic_error is not a runtime_error, so the monkey has to catch it and report it in its own
// words.
TEST(Monkey, FindsAnExceptionInACallback) {
  ExpectFailure([](Game& game) { game.GetEngine().Post([] { throw std::logic_error("Oops"); }); },
                "A callback failed: Oops");
}

TEST(Monkey, FindsANegativeBalance) {
  ExpectFailure([](Game&) { StorageManager::SetLocalValue("chipsBalance", -1); },
                "A balance is negative");
}

TEST(Monkey, FindsAComplaintInTheLog) {
  ExpectFailure([](Game&) { LoadSprite("Cards/Eleven"); }, "The log says: Missing resource");
}

TEST(Monkey, FindsATableThatDiffersFromItsBoard) {
  const auto addCard = [](Game& game) {
    OpenTable(game, GameVariant::Regular);
    const TablePlayer player(game);
    const Table& table = player.GetTable();
    game.RunUntil([&] { return player.IsWaiting(); });
    // The deck's last card is laid on the discard fan of the table alone. The board is not told,
    // so the two disagree.
    table.AddCard(*table.discardFan, table.deckFan->LastCard()->Card(), {0, 0});
  };
  ExpectFailure(addCard, "The table differs from the board");
}

TEST(Monkey, FindsAScreenThatNothingLeaves) {
  const auto wallIn = [](Game& game) {
    // The scene's builder adds nothing, so there is nothing in it to press.
    game.GetEngine().AddScene("Cell", [](Node&) {});
    game.GetEngine().LoadScene("Cell");
  };
  ExpectFailure(wallIn, "Nothing leaves this screen");
}

TEST(Monkey, NamesItsSeedAfterACrashOrAFailure) {
  testing::internal::CaptureStderr();
  // SIGKILL cannot be caught, so the job has to run in a process of its own for this test to
  // survive it.
  EXPECT_FALSE(Supervise(41, [] { std::raise(SIGKILL); }));
  EXPECT_FALSE(Supervise(42, [] { throw std::runtime_error("Oops"); }));
  // A job that succeeds adds nothing to the error output, hence no mention of 43 below.
  EXPECT_TRUE(Supervise(43, [] {}));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "The game crashed: Killed\nFailed with --seed 41\nOops\nFailed with --seed 42\n");
}

}  // namespace
}  // namespace tarnwick
