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

}  // namespace
}  // namespace tarnwick
