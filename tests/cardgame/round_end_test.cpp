/*
 * Tests how a round is settled and how a game ends: hand values, the tokens and points that change
 * hands, the reports to the host, the experience earned, and what a forfeit does. Showdown builds
 * a board on which the round is just over, and Settle makes the board's own end-of-round move,
 * applies it and returns it for inspection. The forfeit tests skip that step and end the game
 * directly.
 */
#include "cardgame/arranged_table.h"

namespace tarnwick {
namespace {

using enum GameVariant;
using testing::ElementsAre;
using Numbers = std::vector<int>;
using Forfeit = ArrangedTable;

class RoundEnd : public ArrangedTable {
 protected:
  // The round's end with these hand values. Without a knocker, the first 31 ended it.
  static BoardState Showdown(GameVariant variant, const Numbers& scores, std::optional<int> knocker,
                             const Numbers& tokens = {4, 4, 4, 4}) {
    BoardState state = Arrange({.variant = variant, .tokens = tokens, .knocker = knocker});
    // The scores replace whatever the arranged hands are worth, so a row can set up any result.
    // There must be one for each seat.
    for (PlayerInfo& player : state.players) player.score = scores[player.id];
    // The first seat with 31 is taken as the one that ended the round: 9, 31, 9, 0 gives seat 1.
    // Without a knocker some score must be 31, or the number would lie past the last seat.
    if (!knocker) state.knockPlayer = std::ranges::find(scores, 31) - scores.begin();
    state.tokenPot = variant == Banking ? 5 : 0;
    state.gameStage = GameStage::EndRound;
    return state;
  }

  static std::shared_ptr<EndRoundMove> Settle(GameBoard& board) {
    const auto end = board.EndRoundMove();
    board.ApplyMove(end);
    return end;
  }
};

TEST_F(RoundEnd, AHandIsWorthItsBestSuit) {
  // A joker counts as the best card its suit still lacks: 5C with two jokers is 5 + 11 + 10 = 26,
  // and an ace with one is 11 + 10 = 21. CutThroat values three of a kind at 30.5, between 30 and
  // 31, so three sevens rise from 7 to 30.5.
  for (const auto [hand, regular, cutThroat] : {std::tuple{"", 0.F, 0.F},
                                                {"AH,KH,QH", 31, 31},
                                                {"JH,AH,3C", 21, 21},
                                                {"AH,10H,2J", 31, 31},
                                                {"KC,2J,2J", 31, 31},
                                                {"5C,2J,2J", 26, 30.5},
                                                {"7C,7D,7H", 7, 30.5},
                                                {"AS,AH,2J", 21, 30.5},
                                                {"2S,9H,2J", 20, 20}}) {
    EXPECT_EQ(ScoreForHand(Cards(hand), Regular), regular) << hand;
    EXPECT_EQ(ScoreForHand(Cards(hand), CutThroat), cutThroat) << hand;
  }
}

TEST_F(RoundEnd, TokensAndPointsFollowTheVariant) {
  struct Case {  // NOLINT(clang-analyzer-optin.performance.Padding): in the order of the table
    GameVariant variant;
    Numbers scores;
    std::optional<int> knocker;
    Numbers tokensBefore, tokensAfter, lostPlayers, points;
    bool handWon;
  };
  const Numbers fours = {4, 4, 4, 4};
  // In the first row seats 1 and 2 tie for the lowest hand and pay a token each, which puts seat 2
  // out at -1; seat 3 is already out and its 0 is ignored. In the second the knocker is among the
  // lowest and pays 2 alone, while seat 1, with the same 10, pays nothing.
  const Case cases[] = {
      {Regular, {25, 10, 10, 0}, 0, {4, 1, 0, -1}, {4, 0, -1, -1}, {1, 2}, {}, true},
      {Switch, {10, 10, 20, 20}, 0, fours, {2, 4, 4, 4}, {0}, {}, false},
      {CutThroat, {30, 10, 20, 20}, 2, {4, 1, 4, 4}, {4, -1, 4, 4}, {1}, {}, false},
      {Regular, {31, 31, 30, 0}, {}, {4, 4, 4, -1}, {4, 4, 3, -1}, {}, {}, true},
      {Banking, {25, 25, 9, 9}, 3, {0, 1, 0, 1}, {2, 3, -1, 1}, {}, {2, 2, 0, 0}, true},
      {Banking, {9, 31, 9, 0}, {}, {3, 0, 0, -1}, {2, 7, -1, -1}, {}, {-1, 7, -1, -1}, false},
      // A damaged board without a seat in play: the pot stays, where it was shared by none.
      {Banking, {25, 25, 9, 9}, 0, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {}, {0, 0, 0, 0}, false},
      {NoElimination, {30, 20, 10, 10}, 2, fours, fours, {}, {3, 2, 0, 1}, true},
      {NoElimination, {10, 10, 30, 30}, 0, fours, fours, {}, {1, 2, 3, 3}, false},
      {NoElimination, {20, 20, 20, 20}, 1, fours, fours, {}, {3, 4, 3, 3}, true},
      {NoElimination, {9, 9, 31, 9}, {}, fours, fours, {}, {0, 0, 6, 0}, false},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(&expected - cases);
    // A host for each row, so that no events carry over from the row before.
    RecordingHost host;
    GameBoard board(
        Showdown(expected.variant, expected.scores, expected.knocker, expected.tokensBefore),
        &host);
    const auto end = Settle(board);
    EXPECT_EQ(end->endType, expected.knocker ? EndRoundType::Knock : EndRoundType::Mornel);
    EXPECT_EQ(Tokens(board), expected.tokensAfter);
    // It stays empty after a 31, even in the Regular row where seat 2 pays a token.
    EXPECT_EQ(end->lostPlayers, expected.lostPlayers);
    // Banking splits the pot of 5 between two winners as 2 each. A 31 takes the whole pot and a
    // token from each other seat in play: 5 + 1 + 1 = 7.
    EXPECT_EQ(end->playerPoints, expected.points);
    if (expected.variant == NoElimination) {
      EXPECT_EQ(PerSeat(board, &PlayerInfo::gameScore), expected.points);
    }
    EXPECT_EQ(std::ranges::count(host.events, "hand"), expected.handWon ? 1 : 0);
  }
}

TEST_F(RoundEnd, AnEmptyDeckIsADrawEvenAfterAKnock) {
  BoardState state = Arrange({.knocker = 2});
  while (state.deck.Count() > 1) state.discardPile.AppendCard(state.deck.DealCard());
  GameBoard board(state, &host_);
  // Takes the one card left in the deck, so the round ends when this turn does.
  board.ApplyMove(board.PickMoveFromDeck());
  board.ApplyMove(board.PossibleMoves()[0]);
  EXPECT_EQ(Settle(board)->endType, EndRoundType::OutOfCards);
  // A draw costs nobody a token, not even the seat that knocked.
  EXPECT_THAT(Tokens(board), ElementsAre(4, 4, 4, 4));
  EXPECT_THAT(host_.events, ElementsAre("meld"));
  EXPECT_EQ(board.Stage(), GameStage::Completed);
}

TEST_F(RoundEnd, TheLastRoundTellsTheHostEverythingInOrder) {
  // Seat 1 has no tokens left to pay with and drops to -1, which leaves seat 0 alone and ends the
  // game along with the round.
  GameBoard board(Showdown(Regular, {31, 9, 0, 0}, {}, {0, 0, -1, -1}), &host_);
  Settle(board);
  EXPECT_THAT(host_.events, ElementsAre("mornel", "hand", "meld", "won", "completed"));
  // One save, made when the game is already over, so the finished round is not saved on its own.
  EXPECT_THAT(host_.saves, ElementsAre(GameStage::GameOver));
}

TEST_F(RoundEnd, EachVariantEndsTheGameByItsOwnRule) {
  // Regular goes on until one seat is left. Banking stops after 5 hands, but a tie for the lead,
  // as with 5 and 5 tokens after 6 hands, keeps it going. With every seat out, the game is over
  // and seat 0 is named the winner.
  for (const auto& [variant, tokens, hands, over, winner] :
       {std::tuple{Regular, Numbers{0, -1, 0, -1}, 9, false, 0},
        {Regular, {-1, -1, 2, 4}, 1, true, 2},
        {Banking, {2, 9, 1, 1}, 4, false, 1},
        {Banking, {2, 9, 1, 1}, 5, true, 1},
        {Banking, {2, 5, 5, 1}, 6, false, 1},
        {Banking, {-1, -1, -1, -1}, 2, true, 0},
        {NoElimination, {4, 4, 4, 4}, 4, false, 2},
        {NoElimination, {4, 4, 4, 4}, 5, true, 2}}) {
    BoardState state = Arrange({.variant = variant, .tokens = tokens});
    state.handCount = hands;
    // Seats 2 and 3 lead with equal points, and the earlier seat wins. The Banking rows ignore
    // these points and go by tokens.
    state.players[2].gameScore = state.players[3].gameScore = 7;
    const GameBoard board(state);
    EXPECT_EQ(board.IsGameOver(), over) << Enums::Name(variant) << hands;
    EXPECT_EQ(board.GetWinner(), winner) << Enums::Name(variant) << hands;
  }
}

TEST_F(RoundEnd, ExperienceDependsOnTheGameTheResultAndTheLevel) {
  using enum GameType;
  enum class End { Won, Lost, Left, GaveUp };
  // A lost single game earns 1000 at level 1, as much as this host asks for level 2, but only 60
  // at level 2. Giving up an online game pays at level 1 and not at level 2, while leaving a
  // friendly one still earns 40.
  for (const auto [type, end, level, earned] : {std::tuple{Online, End::Won, 1, 120},
                                                {Friendly, End::Left, 1, 40},
                                                {Online, End::GaveUp, 1, 1000},
                                                {Online, End::GaveUp, 2, 0},
                                                {Tutorial, End::GaveUp, 1, 0},
                                                {Tutorial, End::Lost, 5, 1000},
                                                {Single, End::Lost, 1, 1000},
                                                {Single, End::Won, 2, 150},
                                                {Single, End::Lost, 2, 60}}) {
    RecordingHost host;
    host.level = level;
    BoardState state = GameBoard(Game(Regular, type)).State();
    // A loss is set up before the board is made. A win needs no step of its own, since a new board
    // already counts as won by seat 0.
    if (end == End::Lost) state.players[0].tokenCount = kOutOfGame;
    GameBoard board(state, &host);
    if (end == End::Left || end == End::GaveUp) board.ForfeitForPlayer(0, end == End::Left);
    EXPECT_EQ(board.RecordExperience(), earned);
    EXPECT_EQ(host.experience, earned);
  }
}

TEST_F(Forfeit, NeverWinsTheGame) {
  // Seat 0 leads or ties for the lead in every row, so a winner picked without regard to the
  // forfeit would be seat 0. With 9, 2, 5 and 5 points the game goes to seat 2, the first of the
  // next best.
  for (const auto& [variant, points, tokens, winner] :
       {std::tuple{NoElimination, Numbers{9, 2, 5, 5}, Numbers{4, 4, 4, 4}, 2},
        {NoElimination, {0, 0, 0, 0}, {4, 4, 4, 4}, 1},
        {Banking, {0, 0, 0, 0}, {5, 0, 0, 0}, 1},
        {Banking, {0, 0, 0, 0}, {5, 0, 1, 3}, 3}}) {
    RecordingHost host;
    BoardState state = Arrange({.variant = variant, .tokens = tokens});
    for (PlayerInfo& player : state.players) player.gameScore = points[player.id];
    GameBoard board(state, &host);
    board.ForfeitForPlayer(0, false);
    EXPECT_EQ(board.GetWinner(), winner);
    EXPECT_THAT(host.events, ElementsAre("lost", "completed"));
    EXPECT_THAT(host.saves, ElementsAre(GameStage::GameOver));
  }
}

TEST_F(Forfeit, OnAFinishedGameChangesNothing) {
  GameBoard board(Game(Regular, GameType::Online), &host_);
  // With two at the table, this already ends the game in favour of seat 0. The forfeit that
  // follows comes from the winner, and it must not turn the win into a loss or be reported a
  // second time.
  board.ForfeitForPlayer(1, true);
  board.ForfeitForPlayer(0, false);
  EXPECT_EQ(board.GetWinner(), 0);
  EXPECT_TRUE(board.State().canRecordExperience);
  EXPECT_THAT(host_.events, ElementsAre("won online", "completed"));
}

}  // namespace
}  // namespace tarnwick
