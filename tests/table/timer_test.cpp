// The moves that an online table makes for a player whose time has run out.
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

}  // namespace
}  // namespace tarnwick
