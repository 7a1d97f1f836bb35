// Screens that change with time, in a window that is left alone and paced as the desktop paces it.
#include <gtest/gtest.h>

#include "support/game/menu_player.h"
#include "support/game/online_player.h"
#include "support/headless/still_window.h"

namespace tarnwick {
namespace {

// A spinner turns a spoke at a time, twelve a second: each gets its frame.
TEST(LeftAloneInTheLobby, ShowsEverySpokeOfTheSearchsSpinner) {
  Game game(ReturningPlayer());
  EnterLobby(game);
  game.Tap("Play Regular");
  game.WaitFor("Waiting for Opponent...");
  StillWindow window(game);
  window.Run(3);
  const std::vector<double>& changes = window.Changes();
  ASSERT_GE(changes.size(), 30U);
  for (std::size_t i = changes.size() - 24; i < changes.size(); ++i) {
    EXPECT_LT(changes[i] - changes[i - 1], 0.09) << "at " << changes[i];
  }
}

}  // namespace
}  // namespace tarnwick
