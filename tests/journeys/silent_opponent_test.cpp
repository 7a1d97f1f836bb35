// An online opponent who stays connected and stops moving.
#include <gtest/gtest.h>

#include "economy/currency/currency_manager.h"
#include "support/game/online_player.h"

namespace tarnwick {
namespace {

TEST(SilentOpponent, EndsTheMatchAsALostConnectionWouldOnceTheirTurnHasRunOut) {
  TwoGames games;
  games.Match();
  Game& ann = games.ann;
  const GameBoard& board = games.annsTable.Board();
  // Bob's table plays on by its timer, but nothing that it sends arrives.
  games.bob.Outside().rooms.Script(MemoryRooms::Operation::RaiseEvent,
                                   MemoryRooms::Outcome::StaySilent);
  double bobsTurnSince = 0;
  sigc::connection clock = ann.FrameEnded.connect([&] {
    if (board.CurrentPlayerId() != 1) bobsTurnSince = ann.GetEngine().Time();
  });
  ann.RunUntil(
      [&] {
        if (games.annsTable.IsWaiting() && board.CurrentPlayerId() == 0) games.annsTable.Step();
        return ann.Sees("Connection lost");
      },
      60);
  clock.disconnect();
  const double waited = ann.GetEngine().Time() - bobsTurnSince;
  EXPECT_GE(waited, 45);
  EXPECT_LT(waited, 48);
  games.bob.WaitFor("Connection lost", 2);

  const int lead = board.TokenCountForPlayerId(0) - board.TokenCountForPlayerId(1);
  ann.Tap(lead > 0 ? "Take the win" : lead < 0 ? "End the game" : "Call it a draw");
  ann.Run(1);
  ann.MakeCurrent();
  EXPECT_EQ(CurrencyManager::CurrentChipsBalance(), lead > 0 ? 1150 : lead < 0 ? 800 : 1000);
}

}  // namespace
}  // namespace tarnwick
