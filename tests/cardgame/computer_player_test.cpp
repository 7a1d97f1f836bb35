/*
 * Tests which move a computer player picks in a given position, level by level. Holding arranges a
 * board with seat 1 to move, Discarding puts the same board in the discard stage, and Choice lets
 * a new ComputerPlayer decide and returns its move as text. Where the choice is partly chance,
 * Choices gathers the results of many runs into a set.
 */
#include "cardgame/ai/computer_player.h"

#include <set>

#include "cardgame/arranged_table.h"

namespace tarnwick {
namespace {

using enum Difficulty;
using enum GameVariant;
using testing::StartsWith;
using testing::UnorderedElementsAre;

class Computer : public ArrangedTable {
 protected:
  // Seat 1 is to move, holding `hand`.
  static BoardState Holding(std::string_view hand, Arrangement plan) {
    plan.hands[1] = hand;
    plan.current = 1;
    return Arrange(plan);
  }

  static BoardState Discarding(std::string_view hand, const Arrangement& plan) {
    BoardState state = Holding(hand, plan);
    state.gameStage = GameStage::Discard;
    return state;
  }

  // The handler has to be connected before ComputeMove, and the text is read as soon as that
  // returns, so the move must be announced within the call.
  static std::string Choice(const BoardState& state) {
    const GameBoard board(state);
    ComputerPlayer computer(board);
    std::string choice;
    computer.MoveHandler.connect([&](const void*, MovePtr move) { choice = Describe(move); });
    computer.ComputeMove();
    return choice;
  }

  static std::set<std::string> Choices(const BoardState& state) {
    std::set<std::string> choices;
    // If four moves were equally likely, a given one would be missed in all 100 runs with a chance
    // of about 3 in 10 trillion.
    for (int i = 0; i < 100; ++i) choices.insert(Choice(state));
    return choices;
  }
};

TEST_F(Computer, KnocksFromAThresholdThatRisesWithTheRounds) {
  for (const auto [difficulty, round, threshold] : {std::tuple{Easy, 0, 25},
                                                    {Medium, 1, 22},
                                                    {Medium, 2, 25},
                                                    {Hard, 1, 20},
                                                    {Expert, 2, 23},
                                                    {Hard, 3, 23},
                                                    {Expert, 4, 25}}) {
    BoardState state = Holding("4C,5D,10S", {.difficulty = difficulty, .round = round});
    // The score is written in directly, since these cards are worth only 10. One point below the
    // threshold and the threshold itself pin down the exact limit.
    state.players[1].score = threshold - 1;
    EXPECT_NE(Choice(state), "Knock");
    state.players[1].score = threshold;
    EXPECT_EQ(Choice(state), "Knock");
    // The score is still high enough, but a round is knocked only once, so the computer has to
    // pick a card.
    state.hasKnock = true;
    EXPECT_THAT(Choice(state), StartsWith("Pick"));
  }
}

TEST_F(Computer, TakesThePileOnlyWhenItsLevelFindsItWorthwhile) {
  // A 3H lifts the hearts of KH,3C,4D from 10 to 13 and a medium computer leaves it, while a 4H
  // makes 14 and is taken. Rows that name no level refuse that 14 and take the 5H for 15. Once
  // seat 0 has knocked, an expert leaves a 2H that makes 19 and takes one that makes 20.
  const std::tuple<std::string_view, Arrangement, bool> cases[] = {
      {"KH,3C,4D", {.difficulty = Easy, .pile = "2H"}, true},
      {"KH,3C,4D", {.difficulty = Easy, .pile = "9S"}, false},
      {"KH,3C,4D", {.difficulty = Medium, .pile = "3H"}, false},
      {"KH,3C,4D", {.difficulty = Medium, .pile = "4H"}, true},
      {"KH,4H,4D", {.difficulty = Medium, .pile = "AS"}, true},
      {"KH,5H,4D", {.difficulty = Medium, .pile = "AH"}, false},
      {"KH,3C,4D", {.pile = "4H"}, false},
      {"KH,3C,4D", {.pile = "5H"}, true},
      {"KH,9H,4D", {.pile = "3H"}, true},
      {"KH,QH,4H", {.pile = "2J", .round = 4}, true},
      {"AH,3C,4D", {.variant = CutThroat, .difficulty = Expert, .pile = "AS"}, true},
      {"AH,3C,4D", {.variant = CutThroat, .pile = "AS"}, false},
      {"KH,7H,4D", {.pile = "2H", .knocker = 0}, true},
      {"KH,7H,4D", {.difficulty = Expert, .pile = "2H", .knocker = 0}, false},
      {"KH,8H,4D", {.difficulty = Expert, .pile = "2H", .knocker = 0}, true},
  };
  for (const auto& [hand, plan, takesPile] : cases) {
    EXPECT_THAT(Choice(Holding(hand, plan)), StartsWith(takesPile ? "Pick Discard" : "Pick Deck"))
        << hand << " and " << plan.pile;
  }
}

TEST_F(Computer, WeighsTheWidowAgainstThePileAndTheDeck) {
  Arrangement plan = {.variant = Banking, .pile = "5S", .widow = "2H,9H,KD"};
  const BoardState state = Holding("KH,3C,4D", plan);
  EXPECT_EQ(Choice(state), "Pick Widow 2H");
  // The 9H would make 19 and the 2H only 12, but the 9H is not chosen until it lies face up.
  TurnUp(state.widow);
  EXPECT_EQ(Choice(state), "Pick Widow 9H");
  // Nothing but the top of the deck differs from the first board, and that alone draws the choice
  // away from the widow.
  plan.deckTop = "AS";
  EXPECT_EQ(Choice(Holding("KH,3C,4D", plan)), "Pick Deck AS");
}

TEST_F(Computer, InSwitchPrefersAGainThenABlindCardThenARefresh) {
  const auto choices = [](std::string_view left, std::string_view right, bool rightIsUp) {
    const BoardState state = Holding("KH,7H,4D", {.variant = Switch, .left = left, .right = right});
    TurnUp(state.leftHand);
    if (rightIsUp) TurnUp(state.rightHand);
    return Choices(state);
  };
  // The 9H makes 26 and the 8H 25, yet both turn up, so the computer does not insist on the
  // greatest gain.
  EXPECT_THAT(choices("9H,2S,3S", "8H,4S,5C", true),
              UnorderedElementsAre("Pick Left 9H", "Pick Right 8H"));
  // The left hand is worth 25 in spades against the 17 in hearts that the computer holds, so it
  // takes the whole hand.
  EXPECT_THAT(choices("KS,8S,7S", "3C,4S,5C", true), UnorderedElementsAre("Swap Left"));
  // The 2H in sight adds only 2 to 17, so each of the three cards lying face down is as good a
  // choice.
  EXPECT_THAT(choices("2H,2S,3S", "8H,4S,5C", false),
              UnorderedElementsAre("Pick Right 8H", "Pick Right 4S", "Pick Right 5C"));
  EXPECT_THAT(choices("2H,2S,3S", "3C,4S,5C", true),
              UnorderedElementsAre("Refresh Left up", "Refresh Left down", "Refresh Right up",
                                   "Refresh Right down"));
}

TEST_F(Computer, DiscardsWhatLeavesTheBestHandAndBreaksTiesByLevel) {
  // KH and QH make 20 whether the 7C or the QS goes, so the level settles it: an easy computer
  // throws the 7C and a medium one the QS.
  const std::tuple<std::string_view, Arrangement, std::string> cases[] = {
      {"KH,QH,7C,QS", {.difficulty = Easy}, "7C"},
      {"KH,QH,AC,QS", {.difficulty = Easy}, "QS"},
      {"KH,QH,7C,QS", {.difficulty = Medium}, "QS"},
      {"KH,QH,7C,AS", {.difficulty = Medium}, "7C"},
      {"KH,QH,QS,7C", {}, "7C"},
      {"KH,QH,AC,KS", {}, "KS"},
      {"KH,QH,2J,AC", {}, "AC"},
      {"AH,2H,9C,5C", {.difficulty = Easy}, "2H"},
      {"AH,2H,9C,5C", {}, "5C"},
      {"KH,QH,7C,QS", {.variant = CutThroat}, "QS"},
      {"KH,QH,AC,2J", {.difficulty = Expert}, "2J"},
      {"KH,QH,AC,2J", {.difficulty = Expert, .knocker = 0}, "AC"},
  };
  for (const auto& [hand, plan, card] : cases) {
    EXPECT_EQ(Choice(Discarding(hand, plan)), "Discard Discard " + card) << hand;
  }
  BoardState justPicked = Discarding("KH,QH,9H,2C", {});
  // Throwing the 2C would leave 29. The mark makes it the card just taken from the pile, which a
  // computer may not throw back, so the 9H goes and 20 is left.
  justPicked.pickedDiscard = true;
  EXPECT_EQ(Choice(justPicked), "Discard Discard 9H");
}

TEST_F(Computer, AnExpertRemembersWhatIsGoneAndWhatTheNextSeatCollects) {
  BoardState state = Discarding("8H,7H,8C,6C", {.difficulty = Expert});
  EXPECT_EQ(Choice(state), "Discard Discard 6C");
  // Hearts are worth 15 here and clubs 14. With the AH gone there is less to hope for in hearts,
  // and the expert gives up the point to keep the clubs.
  state.knownCards.RecordDiscardMove(DiscardMove(0, DiscardDestination::Discard, CardOf("AH")));
  EXPECT_EQ(Choice(state), "Discard Discard 7H");

  state = Discarding("KH,QH,9C,KS", {.difficulty = Expert});
  EXPECT_EQ(Choice(state), "Discard Discard 9C");
  // Seat 2 moves next and has shown that it wants clubs. Throwing the KS leaves the same 20 as
  // throwing the 9C, without feeding it.
  state.knownCards.RecordPickMove(PickMove(2, PickMoveSource::Discard, CardOf("3C")));
  EXPECT_EQ(Choice(state), "Discard Discard KS");
  state.hasKnock = true;
  // When seat 2 is the one that knocked, what it collects no longer matters and the 9C goes again.
  state.knockPlayer = 2;
  EXPECT_EQ(Choice(state), "Discard Discard 9C");
}

}  // namespace
}  // namespace tarnwick
