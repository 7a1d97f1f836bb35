// The moves that an online table makes for a player whose time has run out.
#include "support/headless/still_window.h"
#include "table/table_test.h"

namespace tarnwick {
namespace {

class TimedOut : public TableTest {
 protected:
  MoveType AwaitAutomaticMove() {
    game_.RunUntil([this] { return player_.GetView().PresentedMove() != nullptr; }, 31);
    return player_.GetView().PresentedMove()->moveType;
  }
};

TEST_F(TimedOut, NeitherKnocksNorStands) {
  // Either would come up in one draw of three.
  for (int draw = 0; draw < 8; ++draw) {
    for (const std::optional<int> knocker : {std::optional<int>(), std::optional(1)}) {
      Open(Arrangement{.hands = {"2C,3D,9S", "4C,5D,10S"}, .knocker = knocker});
      ASSERT_EQ(AwaitAutomaticMove(), MoveType::Pick);
    }
  }
}

TEST_F(TimedOut, KeepsTheDealtHandForASwitchDealer) {
  BoardState state = Arrange({.variant = GameVariant::Switch, .hands = {"2C,3D,9S", "4C,5D,10S"}});
  state.gameStage = GameStage::SelectHand;
  state.lastDealer = 0;
  Open(state);
  EXPECT_EQ(AwaitAutomaticMove(), MoveType::HandSelect);
  EXPECT_EQ(Hand(), "2C,3D,9S");
}

// The timers count on the fixed steps, which ask for no frames: a window left alone keeps their
// time, and shows each second of it.
TEST_F(TimedOut, AWindowLeftAloneMovesAtTheEndOfATurnAndOfARoundsShow) {
  const Arrangement plan{.hands = {"2C,3D,9S", "4C,5D,10S"}};
  for (const bool roundEnd : {false, true}) {
    SCOPED_TRACE(roundEnd ? "the end of a round" : "a turn");
    if (roundEnd) {
      OpenAtRoundEnd(plan);
      game_.WaitFor("Tap to continue...");
    } else {
      Open(plan);
    }
    StillWindow window(game_);
    const double start = game_.GetEngine().Time();
    const auto moved = [&] {
      return roundEnd ? !game_.Sees("Tap to continue...")
                      : player_.GetView().PresentedMove() != nullptr;
    };
    ASSERT_TRUE(window.RunUntil(moved, 40)) << "slept after " << game_.GetEngine().Time() - start;
    EXPECT_NEAR(game_.GetEngine().Time() - start, roundEnd ? 10 : 30, 0.5);
    const std::vector<double>& changes = window.Changes();
    ASSERT_FALSE(changes.empty());
    for (std::size_t i = 1; i < changes.size(); ++i) {
      EXPECT_LT(changes[i] - changes[i - 1], 1.05) << "at " << changes[i] - start;
    }
  }
}

}  // namespace
}  // namespace tarnwick
