#include "table/table_test.h"

namespace tarnwick {
namespace {

using TurnCaption = TableTest;

// The caption follows the table a frame later.
TEST_F(TurnCaption, SaysWhenTheTurnIsThePlayersAndWhoseKnockLeavesTheLastOne) {
  Open(Arrangement{});
  game_.Frame();
  EXPECT_TRUE(game_.Sees("Your turn"));
  player_.Make(*Board().KnockMove());
  game_.Frame();
  EXPECT_FALSE(game_.Sees("Your turn"));
  EXPECT_TRUE(game_.Sees("You knocked: last turn"));
  player_.PlayRound();
  game_.Frame();
  EXPECT_FALSE(game_.SeesTextWith("knocked"));

  Open(Arrangement{.knocker = 2});
  game_.Frame();
  EXPECT_TRUE(game_.Sees("Player 2 knocked: last turn"));
  EXPECT_FALSE(game_.Sees("Your turn"));
}

// The board reaches the end of the round as the last discard is made, while that discard is still
// on its way to the pile: the caption stays until the round's end is shown.
TEST_F(TurnCaption, StaysWhileTheLastTurnAfterAKnockIsShown) {
  for (const auto& [knocker, caption] : {std::pair(std::optional<int>(), "You knocked: last turn"),
                                         {std::optional(1), "Player 1 knocked: last turn"}}) {
    Open(Arrangement{.knocker = knocker});
    if (!knocker) player_.Make(*Board().KnockMove());
    for (int frame = 0; Board().Stage() != GameStage::EndRound; ++frame) {
      ASSERT_LT(frame, 10'000) << "the round does not end";
      if (player_.IsWaiting()) {
        player_.Step();
      } else {
        game_.Frame();
      }
    }
    game_.Frame();
    ASSERT_TRUE(player_.GetView().PresentedMove());
    EXPECT_EQ(player_.GetView().PresentedMove()->moveType, MoveType::Discard);
    EXPECT_TRUE(game_.Sees(caption)) << caption;
    game_.RunUntil([&] { return player_.GetView().IsShowingRoundEnd(); });
    game_.Frame();
    EXPECT_FALSE(game_.SeesTextWith("knocked")) << caption;
  }
}

}  // namespace
}  // namespace tarnwick
