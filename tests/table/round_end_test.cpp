/*
 * Checks what the table shows when a round ends, when it goes on, and what it clears away. Tests
 * arrange a board at or near the end of a round, let the view present it and read scores, markers
 * and tokens from the seat panels. Where a deal is applied by hand, the board takes it first and
 * the view is then given the same move. Two more tests cover the layout of a two-player Switch
 * table while a hand is being chosen.
 */
#include "cardgame/cards/deck.h"
#include "table/table_test.h"

namespace tarnwick {
namespace {

using RoundEnd = TableTest;

TEST_F(RoundEnd, ShowsEveryScoreAndTheLoserWhoIsOutOnlyAfterTheTap) {
  OpenAtRoundEnd({.variant = GameVariant::CutThroat,
                  .hands = {"7C,7D,7S", "4C,5D,2S", "6C,9D,JS", "8C,2D,QS"},
                  .tokens = {4, 1, 4, 4},
                  .knocker = 0});
  // Three of a kind counts 30.5. Seat 1 has no two cards of one suit, so its best single card, the
  // five, is its score and the lowest at the table. It pays its only token and is out.
  EXPECT_EQ(OnPanel(0, "Score"), "30.5");
  EXPECT_EQ(OnPanel(1, "Score"), "5");
  EXPECT_EQ(OnPanel(1, "Tokens lost"), "-1");
  EXPECT_EQ(OnPanel(2, "Tokens lost"), "");
  // Half a minute without a tap must not move the round on, so the loser is not yet shown as out.
  game_.Run(30);
  EXPECT_FALSE(game_.Sees("Skull"));
  EXPECT_EQ(OnPanel(1, "Out"), "");

  game_.TapAt(At("Tap to continue..."));
  EXPECT_TRUE(game_.Sees("Skull"));
  EXPECT_EQ(OnPanel(1, "Out"), "OUT");
  EXPECT_EQ(OnPanel(2, "Out"), "");
  player_.Wait();
  EXPECT_EQ(player_.GetTable().seats[1].hand->Count(), 0);
}

TEST_F(RoundEnd, AMornelMarksOnlyThoseWhoPaid) {
  // Seat 1 also holds 31, with 11, 10 and 10 in spades, so it pays nothing while seats 2 and 3
  // lose a token each.
  Arrangement plan{.hands = {"AH,KH,QH", "AS,KS,10S", "6C,7D,JS", "8C,2D,QS"}};
  OpenAtRoundEnd(plan);
  EXPECT_EQ(OnPanel(0, "Mornel marker"), "Mornel!");
  EXPECT_EQ(OnPanel(1, "Tokens lost"), "");
  EXPECT_EQ(OnPanel(2, "Tokens lost"), "-1");

  plan.variant = GameVariant::NoElimination;
  OpenAtRoundEnd(plan);
  EXPECT_EQ(OnPanel(0, "Points gained"), "+6");
  EXPECT_EQ(OnPanel(0, "Points"), "6");
  // The same deal in NoElimination is settled in points, so no token is taken.
  EXPECT_EQ(OnPanel(2, "Tokens lost"), "");
}

TEST_F(RoundEnd, AnEmptyDeckIsADraw) {
  BoardState state = Arrange({});
  // Moves the whole deck to the discard pile and leaves the deck empty, so no card disappears from
  // the game.
  state.discardPile.AppendCardsFromCollection(std::exchange(state.deck, {}));
  state.gameStage = GameStage::EndRound;
  Open(state);
  EXPECT_TRUE(game_.Sees("Out of cards. Turn ends in draw."));
  EXPECT_FALSE(game_.Sees("Tokens lost"));
}

// The player's Wait holds the tokens on the table against the board's.
TEST_F(RoundEnd, TheBankingPotAlwaysMatchesTheBoard) {
  OpenAtRoundEnd({.variant = GameVariant::Banking,
                  .hands = {"AH,KH,QH", "4C,5D,10S", "6C,7D,JS", "8C,2D,QS"},
                  .tokens = {3, 0, 3, 3}},
                 4);
  EXPECT_EQ(OnPanel(0, "Points gained"), "+7");

  OpenAtRoundEnd({.variant = GameVariant::Banking, .knocker = 0}, 4);
  // What cannot be shared evenly among the three stays behind in the pot.
  EXPECT_EQ(Board().TokenPot(), 1) << "three hands share the pot";
  player_.Step();
  player_.Wait();
  EXPECT_TRUE(game_.Sees("2/5"));
}

TEST_F(RoundEnd, ASwitchDealThatEndsItShowsAndClearsTheDealersTwoHands) {
  Open(Arrangement{.variant = GameVariant::Switch});
  const auto deal = std::make_shared<DealMove>(Deck::NewStandardDeck(), 1);
  for (const auto* hand :
       {"2C,3D,9S", "4C,5D,10S", "AH,KH,QH", "8C,2D,QS", "2H,3H,4H", "7H,8H,9H"}) {
    // Each hand is taken out of the deal's own deck, so no card is dealt twice. The third hand is
    // worth 31, which is what ends the round at the deal.
    deal->playerHands.push_back(TakeFrom(deal->deck, hand));
  }
  Board().StartNewHand();
  Board().ApplyMove(deal);
  player_.GetView().ApplyMove(deal);
  player_.Wait();
  ASSERT_TRUE(player_.GetView().IsShowingRoundEnd());
  EXPECT_EQ(player_.GetTable().seats[1].hand->ToString(), "[CardFanController: Cards=4C,5D,10S]");

  Board().StartNewHand();
  Board().ApplyMove(deal);
  player_.GetView().ApplyMove(deal);
  // Stops two seconds into the second deal, so loading an empty board has to remove cards that are
  // still being presented.
  game_.Run(2);
  player_.GetView().LoadGame(std::make_shared<GameBoard>(Board().Configuration()));
  EXPECT_THAT(game_.Scene().GetAll<CardController>(), testing::IsEmpty());
}

TEST_F(RoundEnd, ThirtyOneAfterAKnockBringsAWarning) {
  Open(Arrangement{
      .hands = {"7C,QH,AH", "4C,5D,10S", "6C,7D,JS", "8C,2D,QS"}, .pile = "KH", .knocker = 2});
  EXPECT_EQ(OnPanel(2, "Knock marker"), "Knock!") << "also in a resumed game";
  // Seat 2 has already knocked, so the local player cannot.
  EXPECT_FALSE(game_.Sees("Knock button"));
  game_.Tap("Pile");
  player_.Wait();
  // Taking the king of hearts and throwing the seven away leaves ace, king and queen of hearts,
  // which make 31.
  game_.TapAt(player_.PointOn("7C"));
  game_.WaitFor("Mornel warning", 1);
}

TEST_F(TableTest, ASwitchDealerSeesWhichHandWasDealt) {
  BoardState state = Arrange({.variant = GameVariant::Switch, .hands = {"2C,3D,9S", "4C,5D,10S"}});
  state.gameStage = GameStage::SelectHand;
  state.lastDealer = 0;
  Open(state);
  const Vec2 dealt = At("Dealt to you");
  // The three of diamonds is the middle card of the hand, so the caption is centred above it.
  EXPECT_NEAR(dealt.x, At("Card 3D").x, 40);
  EXPECT_GT(dealt.y, At("Card 3D").y + 100);
  const Vec2 table = At("From the table");
  EXPECT_NEAR(table.y, dealt.y, 1);
  EXPECT_LT(table.x, dealt.x - 300);
  // Both are 64 high.
  EXPECT_GE(At("Message").y - dealt.y, 64);

  player_.Make(*Board().CreateHandSelectMove(HandSelectSource::Right));
  EXPECT_FALSE(game_.Sees("Dealt to you") || game_.Sees("From the table"));
}

TEST_F(TableTest, TheLocalPlayerOfTwoSitsAtTheBottomAndTheOtherAtTheTop) {
  for (const int local : {0, 1}) {
    BoardState state =
        Arrange({.variant = GameVariant::Switch, .hands = {"2C,3D,9S", "4C,5D,10S"}});
    state.configuration.SetPlayerId(local);
    // Moves the local player's type to the seat under test. For seat 0 this swaps a value with
    // itself and changes nothing.
    std::swap(state.players[0].type, state.players[local].type);
    state.gameStage = GameStage::SelectHand;
    state.currentPlayerId = state.lastDealer = local;
    Open(state);

    // The seats are turned for the viewer: the local hand lies at the bottom whether its number is
    // 0 or 1.
    EXPECT_LT(At(local == 0 ? "Card 2C" : "Card 4C").y, -300);
    EXPECT_GT(At(local == 0 ? "Card 4C" : "Card 2C").y, 300);
    EXPECT_FALSE(game_.Sees("Left seat") || game_.Sees("Right seat"));
    player_.GetView().UpdateMoveTimer(17.9f, true);
    // The fraction is cut off, not rounded, so 17.9 seconds read as 17.
    EXPECT_EQ(OnPanel(local, "Timer"), "17");

    player_.Make(*Board().CreateHandSelectMove(HandSelectSource::Left));
    EXPECT_GT(At("Timer").y, 300) << "the opponent is waited for";
  }
}

}  // namespace
}  // namespace tarnwick
