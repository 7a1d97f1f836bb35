// The opponent as the table knows them, over a session that is in no room.
#include "table/scene/online_opponent.h"

#include <utility>

#include <gtest/gtest.h>

#include "support/boards/arrangement.h"
#include "support/doubles/outside_doubles.h"
#include "support/headless/headless.h"

namespace tarnwick {
namespace {

// Links an opponent to a session and counts in one number whatever the session reports, be it a
// move, a forfeit or a lost connection.
class Opponent : public testing::Test {
 protected:
  Opponent() {
    const auto lose = [this] { ++lost; };
    opponent.Link(session, {.configurationReceived = lose,
                            .moveReceived = lose,
                            .forfeitReceived = lose,
                            .connectionLost = lose});
    // Linking may already have called one of the handlers, so the count begins only after it.
    lost = 0;
  }

  // Seat 1, theirs, is to pick.
  static BoardState TheirTurn() {
    return Arrange({.hands = {"2C,3D,9S", "4C,5D,10S"}, .current = 1});
  }

  // The order of these members matters: the session lives in the game's scene, so the game is
  // built first, and the opponent, which is linked to the session, is destroyed before the game.
  Headless game;
  OutsideDoubles& outside = OutsideDoubles::Install();
  TarnwickNetworkManager& session =
      game.Scene().AddChild("Session").AddComponent<TarnwickNetworkManager>();
  OnlineOpponent opponent;
  int lost = 0;
};

TEST_F(Opponent, AcceptsOnlyLegalMovesOfTheirOwnSeat) {
  GameBoard theirs(TheirTurn());
  BoardState state = TheirTurn();
  // The same cards with the turn at seat 0, so a pick that is legal on this board still is not the
  // opponent's to make.
  state.currentPlayerId = 0;
  GameBoard ours(std::move(state));
  EXPECT_TRUE(opponent.Accept(theirs, *theirs.CreatePickMoveFromDeck()));
  EXPECT_FALSE(opponent.Accept(ours, *ours.CreatePickMoveFromDeck()));
  // The seat and the turn are right here, so it is the card named with the pick that makes the
  // move illegal.
  EXPECT_FALSE(opponent.Accept(theirs, PickMove(1, PickMoveSource::Deck, theirs.Deck()[0])));
}

TEST_F(Opponent, PlaysOneJokerAMatch) {
  GameBoard board(TheirTurn());
  EXPECT_TRUE(opponent.Accept(board, *board.CreateJokerMove()));
  EXPECT_FALSE(opponent.Accept(board, *board.CreateJokerMove()));
  // Only the second joker is refused. The opponent can still go on with an ordinary pick.
  EXPECT_TRUE(opponent.Accept(board, *board.CreatePickMoveFromDeck()));
}

TEST_F(Opponent, IsThoughtStalledOnceTheirTurnHasRunWellPastItsTime) {
  opponent.Watch();
  EXPECT_FALSE(opponent.Stalled(OnlineOpponent::kPatience - 1));
  // Every run of the turn loop while they think watches again; that must not start the wait anew.
  opponent.Watch();
  // One second short and one second more add up to kPatience, although Watch was called in
  // between.
  EXPECT_TRUE(opponent.Stalled(1));
  // A stall is reported once. After that, time no longer counts until the opponent is watched
  // again.
  EXPECT_FALSE(opponent.Stalled(OnlineOpponent::kPatience));

  opponent.Watch();
  opponent.StopWatching();
  EXPECT_FALSE(opponent.Stalled(OnlineOpponent::kPatience));
}

TEST_F(Opponent, IsNoLongerWatchedOnceTheConnectionHasGone) {
  opponent.Watch();
  EXPECT_TRUE(opponent.LoseConnection());
  // Only the first call reports the loss, so a caller can act on it once.
  EXPECT_FALSE(opponent.LoseConnection());
  EXPECT_FALSE(opponent.Stalled(OnlineOpponent::kPatience));
  // Watching again after the loss has no effect, so the same opponent is not reported as stalled
  // as well.
  opponent.Watch();
  EXPECT_FALSE(opponent.Stalled(OnlineOpponent::kPatience));
  // Until it is closed, what they sent before is still played out.
  EXPECT_TRUE(opponent.HasLeft());
}

TEST_F(Opponent, GivesTheGameToTheSideThatThePlayerChoseOnceTheyHaveGone) {
  // The ending is the local player's, in seat 0, so Win names seat 0 as the winner and Lose names
  // seat 1.
  for (const auto& [ending, winner] : {std::pair{OutcomeType::Win, 0}, {OutcomeType::Lose, 1}}) {
    GameBoard board(TheirTurn());
    opponent.EndWithout(board, ending);
    EXPECT_EQ(board.Stage(), GameStage::GameOver);
    EXPECT_EQ(board.GetWinner(), winner);
  }
}

TEST_F(Opponent, HearsTheSessionUntilItIsClosed) {
  session.connectionLost.emit();
  session.opponentLeft.emit();
  // Both signals reach the handlers, so an opponent who leaves is noticed as well as a broken
  // connection.
  EXPECT_EQ(lost, 2);

  opponent.Close();
  EXPECT_FALSE(opponent.IsLinked() || opponent.IsConnected() || opponent.HasLeft());
  session.connectionLost.emit();
  session.moveReceived.emit();
  EXPECT_EQ(lost, 2);
  // After closing, a move can still be sent without a session to take it, and there is none to be
  // received.
  opponent.Send(*GameBoard(TheirTurn()).CreateKnockMove());
  EXPECT_FALSE(opponent.TakeMove());
}

}  // namespace
}  // namespace tarnwick
