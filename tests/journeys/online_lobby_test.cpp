/*
 * Drives the online lobby against rooms held in memory, from the tap on a card to a table or back
 * to the list. A search can end with another player, with a computer that the SearchTimer brings,
 * or with an offer of one, which AwaitTable takes. The tests set the outcome or delay of room
 * requests before the step that sends them, then check the chips, the text on show and the rooms
 * left on the hub. A player here starts with 1000 chips and the lowest stake is 200, so 800 means
 * one stake paid and 1000 none.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "economy/currency/currency_manager.h"
#include "online/lobby/lobby_panels.h"
#include "online/lobby/network_lobby_scene.h"
#include "platform/core/enums.h"
#include "services/account/player_manager.h"
#include "services/scenes/scene_names.h"
#include "services/storage/game_access_layer.h"
#include "support/game/menu_player.h"
#include "support/game/online_player.h"
#include "table/dialogs/table_alerts.h"

namespace tarnwick {
namespace {

using Operation = MemoryRooms::Operation;
using Outcome = MemoryRooms::Outcome;

// Until the table has its board, taking the computer's offer if it comes to that.
void AwaitTable(Game& game) {
  // The limit of 40 seconds lies beyond the 30 after which the longest search ends, so either way
  // of getting the computer fits in.
  game.RunUntil(
      [&] {
        if (game.CanTap("Play the computer")) game.Tap("Play the computer");
        return HasBoard(game);
      },
      40);
}

TEST(SearchTimer, BringsTheComputerToFourSearchesInFiveBeforeItIsOffered) {
  const Runtime runtime;
  std::map<int, int> endedAfter;
  for (int search = 0; search < 4000; ++search) {
    SearchTimer timer;
    // Starts at 1 because the step that ends the loop is not counted inside it; the key is thus
    // the number of seconds stepped.
    int seconds = 1;
    while (timer.Step(1) == SearchTimer::Verdict::KeepSearching) ++seconds;
    ++endedAfter[seconds];
  }
  // A share of 0.25 expects 1000 of the 4000 searches, give or take 90. That is a little over
  // three standard deviations for shares of this size.
  const auto about = [](int seconds, double share) {
    return testing::Pair(
        seconds, testing::AllOf(testing::Gt(4000 * share - 90), testing::Lt(4000 * share + 90)));
  };
  // Each share is what is left over from the earlier checks times the chance at this one: 0.25 at
  // 5 seconds, 0.75 * 0.35 = 0.2625 at 10, 0.4875 * 0.6 = 0.2925 at 20. These add up to 0.805, and
  // the remaining 0.195 last the full 30 seconds. ElementsAre also rules out an end at any other
  // second.
  EXPECT_THAT(endedAfter, testing::ElementsAre(about(5, 0.25), about(10, 0.2625), about(20, 0.2925),
                                               about(30, 0.195)));
}

TEST(Lobby, ANewcomerIsLedToAMatchAndWithoutAServerPlaysTheComputerForOneStake) {
  Game game(ReturningPlayer());
  game.Outside().rooms.Script(Operation::Connect, Outcome::Fail);
  EnterLobby(game);
  game.Tap("Play Regular");
  game.WaitFor("Network Connection Failed. Fix connection and try again.");
  AwaitTable(game);
  EXPECT_EQ(CurrencyManager::CurrentChipsBalance(), 800);

  TablePlayer table(game);
  if (game.Sees("Dialog")) game.WaitUntilGone("Dialog");
  table.PlayToEnd();
  // A win pays 350 on top of the 800 that the stake left; a loss pays nothing more.
  EXPECT_EQ(CurrencyManager::CurrentChipsBalance(), table.Board().LocalPlayerWon() ? 1150 : 800);
}

TEST(Lobby, AFailedConnectionBringsNobodyAndCostsNothingUnlessThePlayerChoosesTheComputer) {
  // On most seeds a search would have brought the computer by itself.
  for (const auto& [cancels, seed] : {std::pair{true, 1}, {false, 1}, {false, 2}, {false, 3}}) {
    SCOPED_TRACE(fmt::format("{}, seed {}", cancels ? "cancelled" : "computer chosen", seed));
    Game game(OnlinePlayer("Ann", {.device = {.seed = std::uint64_t(seed)}}));
    game.Outside().rooms.Script(Operation::Connect, Outcome::Fail);
    EnterLobby(game);
    TapCard(game, "Regular");
    game.WaitFor("Network Connection Failed. Fix connection and try again.");
    if (cancels) game.Tap("Cancel");
    // Longer than the longest search. A timer still running behind the failure message, or after
    // Cancel, would have brought a computer and taken the stake by now.
    game.Run(40);
    EXPECT_FALSE(HasBoard(game));
    EXPECT_EQ(CurrencyManager::CurrentChipsBalance(), 1000);
    if (cancels) {
      EXPECT_FALSE(game.Sees("MatchPanel"));
      EXPECT_TRUE(game.CanTap("Regular"));
      continue;
    }
    game.Tap("Play the computer");
    AwaitTable(game);
    EXPECT_EQ(CurrencyManager::CurrentChipsBalance(), 800);
  }
}

TEST(Lobby, TheComputerThatTheSearchBringsIsAGuestAndTheOneThatIsChosenTheOpponent) {
  std::set<bool> seen;
  // Whether the computer comes by itself depends on the seed, so seeds are tried until both
  // endings have been seen. The assertion keeps the loop from running on if one of them no longer
  // happens.
  for (std::uint64_t seed = 1; seen.size() < 2; ++seed) {
    ASSERT_LT(seed, 20);
    Game game(OnlinePlayer("Ann", {.device = {.seed = seed}}));
    EnterLobby(game);
    TapCard(game, "Regular");
    game.RunUntil([&] { return HasBoard(game) || game.CanTap("Play the computer"); }, 40);
    const bool chosen = !HasBoard(game);
    // insert reports false for an ending that has been checked already, and that seed is passed
    // over.
    if (!seen.insert(chosen).second) continue;
    AwaitTable(game);
    const std::string name = game.FindLive<GameSceneScript>()->Board()->Players()[1].name;
    EXPECT_TRUE(game.Sees(name));
    if (chosen) {
      EXPECT_EQ(name, "Opponent");
    } else {
      EXPECT_THAT(name, testing::StartsWith("Guest"));
      // Behind the five letters of "Guest" stands a number of five digits, as in "Guest12345",
      // hence the length of 10.
      EXPECT_THAT(std::stoi(name.substr(5)),
                  testing::AllOf(testing::Ge(10'000), testing::Le(20'000)));
      EXPECT_EQ(name.size(), 10);
    }
  }
}

TEST(Lobby, AForfeitWhileTheComputerIsThinkingEndsTheGameQuietly) {
  Game game(OnlinePlayer("Ann", {}));
  EnterLobby(game);
  TapCard(game, "Regular");
  AwaitTable(game);
  NetworkManager::Instance()->CreateBotOpponent();
  TablePlayer table(game);
  // The computer sits in seat 1. It is thinking when the turn is its own but no move has started.
  const auto isThinking = [&] {
    return !table.Script().MoveInProgress() && table.Board().CurrentPlayerId() == 1;
  };
  game.Tap("Menu");
  game.Tap("Forfeit");
  // Meanwhile the timer makes the player's moves.
  game.RunUntil([&] { return !isThinking(); }, 60);
  // The wait before this one lets any thinking already under way finish, so this one stops at the
  // beginning of a new spell, with the computer's move still to come.
  game.RunUntil(isThinking, 120);
  // Called directly, so that the forfeit falls in this very frame. From here on each frame is
  // checked, as a move that started late could be over again before the ten seconds end.
  game.FindLive<ForfeitAlertDialog>()->ForfeitAccepted();
  game.FrameEnded.connect([&] { ASSERT_FALSE(table.Script().MoveInProgress()); });
  game.Run(10);
  EXPECT_TRUE(table.Script().IsGameOver());
}

TEST(Lobby, TheStakeIsPaidOnceWhenAnOpponentArrivesAsTheComputerIsChosen) {
  // Bob gets a head start of 0 to 5 frames before Ann chooses the computer, which moves the choice
  // from before his arrival towards it and past it.
  for (int head = 0; head < 6; ++head) {
    TwoGames games({.device = {.seed = 3}});
    EnterLobby(games.ann);
    EnterLobby(games.bob);
    TapCard(games.ann, "Regular");
    games.ann.WaitFor("Waiting for Opponent...");
    // The very frame in which the opponent arrives, if they come first.
    const Handle<NetworkLobbyScene> lobby = games.ann.FindLive<NetworkLobbyScene>();
    // Makes the same choice from within the signal that reports the opponent, the closest that the
    // two can come.
    NetworkManager::Instance()->matchReady.connect(
        lobby->On(&NetworkLobbyScene::ComputerButtonTapped));
    TapCard(games.bob, "Regular");
    for (int frame = 0; frame < head; ++frame) games.bob.Frame();
    // Bob's frames have made his game the current one. Ann's has to be current again before her
    // lobby is used and her chips are read.
    games.ann.MakeCurrent();
    // The lobby may already have given way to the table, and the handle is then empty.
    if (lobby) lobby->ComputerButtonTapped();
    AwaitTable(games.ann);
    EXPECT_EQ(CurrencyManager::CurrentChipsBalance(), 800) << head;
  }
}

TEST(Lobby, ABalanceThatNoLongerCoversTheStakeOpensTheChipStoreOverAWorkingList) {
  for (const bool whileSearching : {false, true}) {
    Game game(OnlinePlayer("Ann", {}));
    EnterLobby(game);
    // One chip short of the stake before the card is tapped, so the tap itself meets the low
    // balance. In the other pass the chips go down just after the search has begun, and the
    // shortage shows when the match is to be paid for.
    if (!whileSearching) CurrencyManager::SetChips(199);
    TapCard(game, "Regular");
    CurrencyManager::SetChips(199);
    game.RunUntil(
        [&] {
          if (game.CanTap("Play the computer")) game.Tap("Play the computer");
          return game.Sees("Stack of Chips");
        },
        40);
    game.Tap("Stack of Chips");
    game.Tap("Continue");
    // A search that ended in the store must not leave its room open for others to join.
    EXPECT_EQ(game.Outside().world.roomHub->RoomCount(), 0);
    TapCard(game, "Regular");
    AwaitTable(game);
    // 199 chips and the 1000 bought, less one stake of 200.
    EXPECT_EQ(CurrencyManager::CurrentChipsBalance(), 999);
  }
}

TEST(Lobby, TheComputersOfferLeavesCancelUnderTheFinger) {
  Game game(ReturningPlayer());
  EnterLobby(game);
  game.Tap("Play Regular");
  game.WaitFor("Waiting for Opponent...");
  // Taken before the offer appears. The tap further down goes to this same point, so an offer that
  // pushed Cancel aside or covered it would be hit instead.
  const Vec2 cancel = CentreOf(game.WaitFor("Cancel"));
  // Called directly instead of waiting for the search to run out, which on some seeds would bring
  // the computer without an offer.
  game.FindLive<MatchPanel>()->OfferComputer();
  game.Run(1);
  EXPECT_TRUE(game.CanTap("Play the computer"));
  EXPECT_TRUE(game.Sees("Waiting for Opponent..."));

  game.TapAt(cancel);
  game.Run(2);
  EXPECT_FALSE(game.Sees("Play the computer"));
  EXPECT_FALSE(HasBoard(game));
  EXPECT_EQ(CurrencyManager::CurrentChipsBalance(), 1000);
}

TEST(Lobby, ALockedVariantWithNobodyToJoinLeadsToItsUnlockAndCancellingToTheList) {
  Game game(ReturningPlayer());
  EnterLobby(game);
  game.Tap("Other games");
  game.Tap("Got it");
  // Banking is still locked for this player and nobody has a room to join, so the search turns
  // into the offer to unlock it.
  TapCard(game, "Banking");
  game.WaitFor("Unlock now");
  game.Tap("Close");
  TapCard(game, "Regular");
  game.WaitFor("Waiting for Opponent...");
  game.Tap("Cancel");
  // Outlasts any search, so a timer that Cancel failed to stop would show up as a room or a paid
  // stake.
  game.Run(40);
  EXPECT_EQ(game.Outside().world.roomHub->RoomCount(), 0);
  game.Tap("Back");
  game.WaitForScene(Scenes::kMainMenu);
  EXPECT_EQ(CurrencyManager::CurrentChipsBalance(), 1000);
}

TEST(Lobby, ASearchBegunAsTheListIsAskedForStaysOnShow) {
  Game game(ReturningPlayer());
  EnterLobby(game);
  game.Run(1);
  for (const char* button : {"Other games", "Play Regular"}) {
    const Vec2 point = CentreOf(game.WaitFor(button));
    // Down and Up are sent by hand for both buttons, to let the search begin while the list is
    // still on its way. A list that arrives late must not replace the panel.
    game.Send(PointerInput::Phase::Down, point);
    game.Send(PointerInput::Phase::Up, point);
  }
  game.Run(1);
  EXPECT_TRUE(game.Sees("Waiting for Opponent..."));
}

// Behind a quarter of a second each way, the room that was left is still being left.
constexpr int kSlowRoundTrip = 8;

TEST(Lobby, ASearchBegunAsTheLastRoomIsLeftWaitsForTheLeaveAndGoesAhead) {
  for (const GameType type : {GameType::Online, GameType::Friendly}) {
    SCOPED_TRACE(Enums::Name(type));
    Game game(OnlinePlayer("Ann", {}));
    EnterLobby(game, type);
    const auto search = [&] {
      type == GameType::Online ? TapCard(game, "Regular") : CreateFriendlyMatch(game, "porch");
    };
    search();
    game.WaitFor("Waiting for Opponent...");
    // Set once the first room is up, so that the leave is slow and the second search starts before
    // it is through.
    game.Outside().rooms.SetDelay(kSlowRoundTrip);
    game.Tap("Cancel");
    search();
    // The case needs the connection to be still up at this point; otherwise there would be no
    // leave to wait for.
    ASSERT_TRUE(game.Outside().rooms.IsConnected());
    bool interrupted = false;
    // Looks at each frame, because a panel that vanished or an error that flashed up in between
    // would be gone again by the end. Once set, the flag stays set.
    game.FrameEnded.connect(
        [&] { interrupted |= !game.Sees("MatchPanel") || game.SeesTextWith("Unable"); });
    game.WaitFor("Waiting for Opponent...", 8);
    EXPECT_FALSE(interrupted);
    // One room means that the old one was left and the new one made.
    EXPECT_EQ(game.Outside().world.roomHub->RoomCount(), 1);
  }
}

TEST(Lobby, AFriendlyMatchWhoseRoomIsRefusedSaysThatItCouldNotBeCreated) {
  Game game(OnlinePlayer("Ann", {}));
  EnterLobby(game, GameType::Friendly);
  game.Outside().rooms.SetDelay(kSlowRoundTrip);
  game.Outside().rooms.Script(Operation::Create, Outcome::Refuse);
  CreateFriendlyMatch(game, "porch");
  game.WaitFor("Unable to Create Match. Try again.");
  EXPECT_FALSE(game.SeesTextWith("Join"));
  game.Tap("Cancel");
  game.Run(1);
  EXPECT_TRUE(game.CanTap("Regular"));
}

TEST(Lobby, ANameThatOthersWouldNotSeeIsGivenAsTheReasonUntilThePlayerChangesIt) {
  constexpr const char* kRefused = "Other players cannot see your name. Change it in your account.";
  // Both characters are drawn as blanks although neither is a plain space, so a check for an empty
  // or trimmed name would let them through.
  Game game(OnlinePlayer("\u2800\u3164", {}));
  EnterLobby(game);
  TapCard(game, "Regular");
  game.WaitFor(kRefused);
  game.Tap("Cancel");
  game.GetEngine().LoadScene(Scenes::kMainMenu);
  game.Run(1);
  EnterLobby(game, GameType::Friendly);
  CreateFriendlyMatch(game, "porch");
  game.WaitFor(kRefused);
  game.Tap("Cancel");
  JoinFriendlyMatch(game, "porch");
  game.WaitFor(kRefused);
  // Once, since no other try would be taken either.
  const auto joins = std::ranges::count_if(
      game.Outside().rooms.Requests(),
      [](const auto& request) { return std::holds_alternative<RoomRequests::Join>(request); });
  EXPECT_EQ(joins, 1);
  EXPECT_EQ(game.Outside().world.roomHub->RoomCount(), 0);

  game.Tap("Cancel");
  // The zero-width joiner inside the emoji is invisible too, but must not count against a name
  // that others can see.
  PlayerManager::UpdatePlayerName("Ann \U0001F469\u200D\U0001F4BB");
  CreateFriendlyMatch(game, "porch");
  game.WaitFor("Waiting for Opponent...");
}

TEST(Lobby, AFriendlyMatchRefusedForTooManyTriesSaysWhenToTryAgain) {
  for (const bool creates : {false, true}) {
    Game game(OnlinePlayer("Ann", {}));
    EnterLobby(game, GameType::Friendly);
    game.Outside().rooms.Script(creates ? Operation::Create : Operation::Join,
                                Outcome::TriedTooOften);
    creates ? CreateFriendlyMatch(game, "porch") : JoinFriendlyMatch(game, "porch");
    game.WaitFor(std::string(creates ? "Unable to Create Match. " : "") +
                 "Too many tries. Try again in 6 seconds.");
    // Stays within the six seconds of the message, in which it must not turn into a connection
    // failure.
    game.Run(5);
    EXPECT_FALSE(game.SeesTextWith("Network Connection Failed"));
    game.Tap("Cancel");
    game.Run(1);
    EXPECT_TRUE(game.CanTap("Regular"));
  }
}

// After a match the menu shows the stakes, and the second click comes where the fourth is.
TEST(Lobby, ADoubleClickOnContinueAfterAMatchLeavesTheStakesUntouched) {
  Game game(ReturningPlayer());
  game.Outside().rooms.Script(Operation::Connect, Outcome::Fail);
  EnterLobby(game);
  game.Tap("Play Regular");
  AwaitTable(game);
  TablePlayer table(game);
  table.PlayToEnd();
  // Too few for Lakeside, so a stray second click on it would open the chip store and be noticed.
  CurrencyManager::SetChips(400);
  game.DoubleClick("Continue", 0.12f, "Lakeside");
  game.WaitForScene(Scenes::kMainMenu);
  game.Run(2);
  EXPECT_FALSE(game.Sees("Stack of Chips"));
  // A single tap does lead to the store, which shows that the earlier check could have failed.
  game.Tap("Lakeside");
  game.WaitFor("Stack of Chips");
}

// Cancel comes where Create was, under the second click of a double click.
TEST(Lobby, ADoubleClickOnCreateMakesTheFriendlyMatchAndWaitsInIt) {
  Game game(OnlinePlayer("Ann", {}));
  EnterLobby(game, GameType::Friendly);
  TapCard(game, "Regular");
  game.DoubleClick("Create", 0.12f, "Cancel");
  game.Run(2);
  // Had the second click reached Cancel, the panel and the room would be gone by now.
  EXPECT_TRUE(game.Sees("Waiting for Opponent..."));
  EXPECT_EQ(game.Outside().world.roomHub->RoomCount(), 1);
  game.Tap("Cancel");
  game.Run(2);
  EXPECT_EQ(game.Outside().world.roomHub->RoomCount(), 0);
}

TEST(Lobby, FriendsMeetByNamePlayForNothingAndFindTheMatchAgain) {
  TwoGames games;
  const auto both = {&games.ann, &games.bob};
  for (Game* game : both) EnterLobby(*game, GameType::Friendly);
  JoinFriendlyMatch(games.bob, "porch");
  games.bob.WaitFor("Match not Found, Game does not exist. Try again.");
  games.bob.Tap("Cancel");
  // The names differ in case and in a trailing space, yet all stand for one match: Bob cannot
  // create "PORCH" beside it, and "porch" finds it.
  CreateFriendlyMatch(games.ann, "Porch ");
  games.ann.WaitFor("Waiting for Opponent...");
  CreateFriendlyMatch(games.bob, "PORCH");
  games.bob.RunUntil([&] { return games.bob.SeesTextWith("Unable to Create Match. "); });
  games.bob.Tap("Cancel");
  JoinFriendlyMatch(games.bob, "porch");

  for (Game* game : both) {
    AwaitTable(*game);
    EXPECT_EQ(CurrencyManager::CurrentChipsBalance(), 1000);
  }
  for (Game* game : both) {
    game->GetEngine().LoadScene(Scenes::kMainMenu);
    game->Run(1);
    EnterLobby(*game, GameType::Friendly);
  }
  // Neither types the name again; the lobby has to remember it through the visit to the menu.
  games.ann.Tap("Create it again");
  games.bob.Tap("Join it again");
  games.bob.WaitFor("Ann");
}

}  // namespace
}  // namespace tarnwick
