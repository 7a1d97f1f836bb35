/*
 * Plays matches between two linked games, with Ann as master in seat 0 and Bob as guest in seat 1,
 * and compares their boards and chips. The fixture makes moves for whichever table is waiting and
 * runs Ann's frames, which carry Bob's game along. Chips and storage belong to the game that is
 * current, so a test makes the right one current before it reads them. Delays, cut connections and
 * forged events are put in at the rooms, beneath the game itself. The match must then still end
 * alike on both sides, or stop with the message of a lost connection.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cardgame/rules/board_json.h"
#include "economy/currency/currency_manager.h"
#include "online/protocol/game_messages.h"
#include "platform/core/enums.h"
#include "services/scenes/scene_names.h"
#include "services/storage/game_access_layer.h"
#include "support/game/menu_player.h"
#include "support/game/online_player.h"

namespace tarnwick {
namespace {

using Dunmere::Networking::MoveMessage;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// What the lowest stake leaves of a returning player's 1000 chips.
constexpr int kLost = 800;
// The stake of 200 given back.
constexpr int kRefunded = 1000;
// The 800 left after the stake and a prize of 350.
constexpr int kWon = 1150;
constexpr const char* kDisconnected = "Connection lost";
// Two hours of game time, after which a match that has stalled fails instead of looping on.
constexpr float kWholeGame = 7200;

std::int64_t ChipsOf(Game& game) {
  game.MakeCurrent();
  return CurrencyManager::CurrentChipsBalance();
}

// Reads the chips from a new launch, so the result counts if it was settled while quitting or at
// the next start, and has been stored.
std::int64_t ChipsAfterQuitting(Game& game) {
  game.MakeCurrent();
  game.GetEngine().Shutdown();
  Game next(game.NextLaunch());
  return ChipsOf(next);
}

// Inside this class the plain name Match means the class, so the tests start a match with
// TwoGames::Match.
class Match : public testing::Test, public TwoGames {
 protected:
  // One move by whoever has one to make, or a frame.
  void Step() {
    for (TablePlayer* table : {&annsTable, &bobsTable}) {
      if (table->IsWaiting() && !table->Script().IsGameOver()) table->Step();
    }
    ann.Frame();
  }

  void PlayUntil(const std::function<bool()>& done) {
    // The condition is checked first, so no move is made if it already holds. A failed assertion
    // leaves this function only, and the test that called it goes on.
    while (!done()) {
      ASSERT_LT(ann.GetEngine().Time(), kWholeGame);
      Step();
    }
  }

  void PlayUntilTurnOf(TablePlayer& table, GameStage stage = GameStage::Pick) {
    PlayUntil([&] { return table.IsWaiting() && table.Board().Stage() == stage; });
  }

  bool BothAreOver() const {
    return annsTable.Script().IsGameOver() && bobsTable.Script().IsGameOver();
  }

  // Notes each side's standings whenever it has settled a round.
  void RecordRounds() {
    // Needs boards on both sides, so it is called after the match has started. A settled round
    // stays on show for many frames, and the sets keep its standings once.
    ann.FrameEnded.connect([this] {
      for (const auto& [table, rounds] :
           {std::pair{&annsTable, &annsRounds}, {&bobsTable, &bobsRounds}}) {
        const GameBoard& board = table->Board();
        if (board.Stage() == GameStage::Completed || board.Stage() == GameStage::GameOver) {
          rounds->insert(Standings(board));
        }
      }
    });
  }

  void ExpectAnAgreedResult() {
    EXPECT_EQ(annsRounds, bobsRounds);
    EXPECT_EQ(annsTable.Board().GetWinner(), bobsTable.Board().GetWinner());
    // Either side may have won, but exactly one prize and one lost stake must come out.
    EXPECT_THAT((std::array{ChipsOf(ann), ChipsOf(bob)}), UnorderedElementsAre(kWon, kLost));
    EXPECT_FALSE(ann.GetLog().Contains("cannot be played") ||
                 bob.GetLog().Contains("cannot be played"));
  }

  // Raises the event at the sender's rooms without making the move on the sender's own board, as a
  // game that keeps to the rules would do first.
  static void Forge(Game& sender, const Move& move) {
    const RoomEvent event = MoveMessage(move).value();
    sender.Outside().rooms.RaiseEvent(event.code, event.content);
  }

  // The first Forfeit is in the side menu and the second confirms it in the dialog, which gets a
  // second to appear.
  static void Forfeit(Game& game) {
    game.Tap("Menu");
    game.Tap("Forfeit");
    game.Run(1);
    game.Tap("Forfeit");
  }

  std::set<std::string> annsRounds;
  std::set<std::string> bobsRounds;
};

class MatchOfVariant : public Match, public testing::WithParamInterface<GameVariant> {};

TEST_P(MatchOfVariant, IsPlayedToTheSameEndOnBothSidesWhateverTheDelays) {
  TwoGames::Match(GetParam());
  EXPECT_TRUE(ann.Sees("Bob") && bob.Sees("Ann"));
  // The wider range on Ann's side lets her events lag well behind Bob's.
  ann.Outside().rooms.SetRandomDelays(0, 60, 1);
  bob.Outside().rooms.SetRandomDelays(0, 20, 2);
  RecordRounds();
  PlayUntil([&] { return BothAreOver(); });
  ExpectAnAgreedResult();
}

INSTANTIATE_TEST_SUITE_P(Online, MatchOfVariant,
                         testing::Values(GameVariant::Regular, GameVariant::CutThroat,
                                         GameVariant::NoElimination, GameVariant::Banking),
                         [](const auto& info) { return Enums::Name(info.param); });

TEST_F(Match, GoesOnByTheTimersWhileNeitherPlayerDoesAnything) {
  TwoGames::Match(GameVariant::Banking);
  RecordRounds();
  ann.Run(200);
  // Nobody has made a move, so these events come from the timers, and both sides must have sent
  // some.
  for (Game* game : {&ann, &bob}) EXPECT_GE(game->Outside().rooms.RaisedEvents().size(), 3);
  PlayUntil([&] { return BothAreOver(); });
  ExpectAnAgreedResult();
}

TEST_F(Match, OneTurnsTimeCoversAWholeWidowExchange) {
  TwoGames::Match(GameVariant::Banking);
  PlayUntilTurnOf(annsTable);
  // Uses up most of the turn before the exchange begins. The two picks that follow take the first
  // card each time, since the one before has left the widow.
  ann.Run(27);
  const GameBoard& board = annsTable.Board();
  for (int pick = 0; pick < 2; ++pick)
    annsTable.Make(*board.CreatePickMoveFromWidow(board.Widow()[0]));
  // The discards are left to the timer. Three cards lie in the widow again when both picks have
  // been replaced, which must happen within the time that was left of this turn and not of a new
  // one.
  ann.RunUntil([&] { return board.Widow().Count() == 3; }, 8);

  PlayUntilTurnOf(bobsTable);
  bobsTable.Make(*bobsTable.Board().CreateKnockMove());
  bob.RunUntil([&] { return bobsTable.GetView().IsShowingRoundEnd(); }, 90);
  ann.Run(3);
  EXPECT_EQ(Standings(board), Standings(bobsTable.Board()));
}

TEST_F(Match, ADealThatArrivesWithTheRoundsLastMoveWaitsUntilTheRoundIsSettled) {
  TwoGames::Match(GameVariant::NoElimination);
  PlayUntilTurnOf(bobsTable);
  bobsTable.Make(*bobsTable.Board().CreateKnockMove());
  annsTable.Wait();
  // HandCount goes up with each deal, so an equal count later means that Bob has not yet taken the
  // next one.
  const int hand = annsTable.Board().HandCount();

  // Whatever Ann sends next queues up behind her pick.
  bob.Outside().rooms.SetDelay(300);
  annsTable.Make(*annsTable.Board().CreatePickMoveFromDeck());
  // Long enough for the pick to go out under the delay before it is lifted again.
  ann.Run(0.2f);
  bob.Outside().rooms.SetDelay(0);
  // Ann ends the round and deals the next one while Bob still waits for her pick. All of it then
  // reaches him together, and he has to show the round's result before he takes the deal.
  annsTable.PlayRound();
  annsTable.Step();
  ASSERT_EQ(bobsTable.Board().HandCount(), hand);

  bob.WaitFor("Tap to continue...");
  EXPECT_EQ(Standings(bobsTable.Board()), Standings(annsTable.Board()));
}

TEST_F(Match, ASlowGuestSettlesEveryRoundAndGetsItsResultAfterTheMasterHasLeft) {
  TwoGames::Match(GameVariant::NoElimination);
  RecordRounds();
  // Bob never taps a result away, so Ann's next deal and at last her leaving find him still there.
  while (!BothAreOver()) {
    ASSERT_FALSE(bob.Sees(kDisconnected));
    if (annsTable.IsWaiting()) annsTable.Step();
    // Bob makes his moves but leaves each result on show, so the next deal has to move him on. The
    // five standings below show that he skipped none.
    if (bobsTable.IsWaiting() && !bobsTable.GetView().IsShowingRoundEnd()) bobsTable.Step();
    ann.Frame();
  }
  EXPECT_EQ(bobsRounds.size(), 5);
  ExpectAnAgreedResult();
}

TEST_F(Match, AForfeitPaysTheOtherPlayerAndLeavesASavedGameAlone) {
  TwoGames::Match();
  bob.MakeCurrent();
  // Bob's game is current here, so the saved game is his. An online forfeit must not clear it.
  SaveDealtGame(GameVariant::Switch);
  Forfeit(bob);
  ann.RunUntil([&] { return BothAreOver(); });
  // The braces evaluate from left to right, which leaves Bob's game current for the look at his
  // saved game below.
  EXPECT_THAT((std::array{ChipsOf(ann), ChipsOf(bob)}), ElementsAre(kWon, kLost));
  EXPECT_TRUE(GameAccessLayer::SavedGame());
}

TEST_F(Match, AForfeitWhileTheLastRoundIsOnShowIsNotSent) {
  TwoGames::Match(GameVariant::CutThroat);
  PlayUntil([&] { return annsTable.Board().Stage() == GameStage::GameOver; });
  const bool annWon = annsTable.Board().LocalPlayerWon();
  Game& winner = annWon ? ann : bob;
  // Bob's board has to reach the end as well, or the forfeit could still decide the match.
  winner.RunUntil([&] { return bobsTable.Board().Stage() == GameStage::GameOver; });
  Forfeit(winner);
  ann.RunUntil([&] { return BothAreOver(); });
  EXPECT_EQ(ChipsOf(winner), kWon);
  EXPECT_EQ(ChipsOf(annWon ? bob : ann), kLost);
  // Code 5 is the forfeit, the event that the last test raises by hand. The winner sending it now
  // would hand the prize to the loser.
  EXPECT_NE(winner.Outside().rooms.RaisedEvents().back().code, 5);
}

TEST_F(Match, AWinnerWhoQuitsWhileTheLastRoundIsOnShowIsPaid) {
  TwoGames::Match(GameVariant::CutThroat);
  PlayUntil([&] { return annsTable.Board().Stage() == GameStage::GameOver; });
  ann.RunUntil([&] { return bobsTable.Board().Stage() == GameStage::GameOver; });
  Game& winner = annsTable.Board().LocalPlayerWon() ? ann : bob;
  // The prize is not yet paid while the round is on show. Quitting at this point must not lose it.
  EXPECT_EQ(ChipsOf(winner), kLost);
  EXPECT_EQ(ChipsAfterQuitting(winner), kWon);
}

TEST_F(Match, QuittingAtALostConnectionTakesTheEndingOnOffer) {
  TwoGames::Match();
  bob.Outside().rooms.CutConnection();
  // No round has been settled, so neither side leads and a draw is on offer. Quitting has to take
  // it and give the stake back.
  ann.WaitFor("Call it a draw", 40);
  EXPECT_EQ(ChipsAfterQuitting(ann), kRefunded);
}

TEST_F(Match, EachSeatHasOneJoker) {
  TwoGames::Match();
  PlayUntilTurnOf(bobsTable);
  bobsTable.Make(*bobsTable.Board().CreateJokerMove());
  const int hand = bobsTable.Board().HandCount();
  // Waits for the next deal, as the joker must stay spent in later hands and not just in this one.
  PlayUntil([&] { return bobsTable.Board().HandCount() > hand; });
  PlayUntilTurnOf(bobsTable);
  EXPECT_FALSE(bob.CanTap("Joker button") || ann.Sees(kDisconnected));
  // The button is gone on Bob's side, so the move is forged. Ann's game has to refuse it by its
  // own count.
  Forge(bob, *bobsTable.Board().CreateJokerMove());
  ann.WaitFor(kDisconnected);
}

TEST(ForgedMove, EndsTheMatchWithTheBoardUntouched) {
  using Forgery = MovePtr (*)(const GameBoard& board);
  const std::pair<const char*, Forgery> forgeries[] = {
      {"for the other seat",
       [](const GameBoard&) -> MovePtr { return std::make_shared<KnockMove>(0); }},
      {"a deal by the guest",
       [](const GameBoard& board) -> MovePtr { return board.CreateDealMove(); }},
      {"a card from deep in the deck",
       [](const GameBoard& board) -> MovePtr {
         // The seat is Bob's own, but the card is not the one that a pick from the deck would
         // give.
         return std::make_shared<PickMove>(1, PickMoveSource::Deck, board.Deck()[0]);
       }},
  };
  for (const auto& [what, forge] : forgeries) {
    SCOPED_TRACE(what);
    TwoGames games;
    games.Match();
    games.ann.RunUntil([&] { return games.annsTable.IsWaiting() || games.bobsTable.IsWaiting(); });
    // Lets everything already sent arrive, so that a later change of the board could come only
    // from the forged move.
    games.ann.Run(2);
    const std::string before = BoardToJson(games.annsTable.Board());
    const RoomEvent event = MoveMessage(*forge(games.bobsTable.Board())).value();
    games.bob.Outside().rooms.RaiseEvent(event.code, event.content);
    games.ann.WaitFor(kDisconnected);
    games.bob.WaitFor(kDisconnected);
    EXPECT_EQ(BoardToJson(games.annsTable.Board()), before);
  }
}

class MatchCutIn : public Match, public testing::WithParamInterface<GameStage> {};

TEST_P(MatchCutIn, LetsOneSideTakeWhatIsOfferedAndTheOtherPlayOnAgainstTheComputer) {
  TwoGames::Match(GameVariant::Banking);
  PlayUntil([&] { return bobsTable.Board().Stage() == GetParam(); });
  bob.Outside().rooms.CutConnection();
  ann.WaitFor(kDisconnected, 40);
  bob.WaitFor(kDisconnected, 40);
  // Bob has not answered the message yet. For 45 seconds neither a timer nor the computer may move
  // on his board.
  const std::string waiting = BoardToJson(bobsTable.Board());
  bob.Run(45);
  EXPECT_EQ(BoardToJson(bobsTable.Board()), waiting);

  // Ann's tokens less Bob's decide what she is offered: 3 against 2 is a win, 2 against 3 an end
  // at the cost of the stake, and equal counts a draw with a refund.
  const int lead =
      annsTable.Board().TokenCountForPlayerId(0) - annsTable.Board().TokenCountForPlayerId(1);
  ann.Tap(lead > 0 ? "Take the win" : lead < 0 ? "End the game" : "Call it a draw");
  ann.Run(1);
  EXPECT_EQ(ChipsOf(ann), lead > 0 ? kWon : lead < 0 ? kLost : kRefunded);

  bob.Tap("Continue");
  bob.WaitUntilGone(kDisconnected);
  bobsTable.PlayToEnd();
  // Bob's result comes from his own game against the computer and need not fit with Ann's, so both
  // can win.
  EXPECT_EQ(ChipsOf(bob), bobsTable.Board().LocalPlayerWon() ? kWon : kLost);
}

INSTANTIATE_TEST_SUITE_P(Online, MatchCutIn,
                         testing::Values(GameStage::Deal, GameStage::Pick, GameStage::Discard,
                                         GameStage::Widow, GameStage::WidowDiscard,
                                         GameStage::EndRound, GameStage::Completed),
                         [](const auto& info) { return Enums::Name(info.param); });

TEST(WaitingGuest, HasNoSideMenuAndGetsATwoSeatBoardOfTheRoomsVariantWhenTheWaitEnds) {
  for (const bool masterForfeits : {false, true}) {
    TwoGames games;
    EnterLobby(games.ann);
    EnterLobby(games.bob);
    // Ann's events now vanish without an error. Bob gets no deal and stays in the wait.
    games.ann.Outside().rooms.Script(MemoryRooms::Operation::RaiseEvent,
                                     MemoryRooms::Outcome::StaySilent);
    TapCard(games.ann, "Banking");
    TapCard(games.bob, "Banking");
    games.bob.WaitFor("Waiting");
    games.bob.Press(Key::Escape);
    games.bob.Run(1);
    EXPECT_FALSE(games.bob.Sees("Forfeit"));

    games.ann.Outside().rooms.Script(MemoryRooms::Operation::RaiseEvent,
                                     MemoryRooms::Outcome::Normal);
    // A forfeit ends the wait within two seconds. Without one Bob has to notice by himself that
    // nothing comes, for which he gets up to 60.
    if (masterForfeits) games.ann.Outside().rooms.RaiseEvent(5, {});
    games.bob.WaitFor(kDisconnected, masterForfeits ? 2 : 60);
    games.bob.Tap("Continue");
    games.bobsTable.PlayRound();
    // No deal from Ann has told Bob what is being played, so the variant has to come from the
    // room.
    EXPECT_EQ(games.bobsTable.Board().Variant(), GameVariant::Banking);
    EXPECT_EQ(games.bobsTable.Board().Players().size(), 2);
  }
}

}  // namespace
}  // namespace tarnwick
