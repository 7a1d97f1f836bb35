/*
 * Plays single moves on fresh and arranged boards and checks what they do to the hands, piles,
 * tokens, current seat and stage. Seats, Dealing and Turn are three names for one fixture and only
 * group the tests. Listed turns the possible moves into text in the board's own order; tests
 * compare that order and also pick moves by their index, so both depend on it.
 */
#include "cardgame/arranged_table.h"

namespace tarnwick {
namespace {

using enum GameVariant;
using testing::ElementsAre;
using Seats = ArrangedTable;
using Dealing = ArrangedTable;
using Turn = ArrangedTable;

std::vector<std::string> Listed(const GameBoard& board) {
  std::vector<std::string> texts;
  for (const MovePtr& move : board.PossibleMoves()) texts.push_back(Describe(move));
  return texts;
}

TEST_F(Seats, TheConfigurationStoresOnlyThePlayersOwnChoices) {
  GameConfiguration game;
  EXPECT_EQ(game, Game(Regular, GameType::Single, Difficulty::Easy));
  game.SetVariant(Banking);
  game.SetDifficulty(Difficulty::Hard);
  // SetVariant stores the choice and UpdateVariant does not, so the next configuration starts with
  // Banking although this one has gone over to Switch.
  game.UpdateVariant(Switch);
  EXPECT_EQ(game.PlayerCount(), 2);
  EXPECT_EQ(GameConfiguration(GameType::Tutorial), Game(Banking, GameType::Tutorial));
  EXPECT_FALSE(Prefs().HasKey("gameType"));
  Prefs().SetInt("gameVariant", 77);
  EXPECT_EQ(GameConfiguration().Variant(), Regular);
}

TEST_F(Seats, ComputersStartWithTheTokensOfTheirLevel) {
  for (const auto [type, difficulty, tokens] : {std::tuple{GameType::Tutorial, Difficulty::Hard, 1},
                                                {GameType::Single, Difficulty::Easy, 2},
                                                {GameType::Single, Difficulty::Medium, 3},
                                                {GameType::Single, Difficulty::Expert, 4}}) {
    const GameBoard board(Game(Regular, type, difficulty));
    // Seat 0 has 4 tokens whatever the level. A computer's shortfall counts as lost tokens: 4 - 2
    // = 2 on Easy, none on Expert. The tutorial gives 1 even on Hard.
    EXPECT_THAT(Tokens(board), ElementsAre(4, tokens, tokens, tokens));
    EXPECT_EQ(board.LostTokenCountForPlayer(3), 4 - tokens);
    EXPECT_EQ(board.Player(3).name, "Player 3");
  }
}

TEST_F(Seats, AreNamedByTheRuntimesHostOnceThereIsOne) {
  const GameConfiguration guest(GameType::Online, Regular, Difficulty::Easy, 1, 2);
  EXPECT_EQ(GameBoard(guest).Player(0).name, "Opponent");
  const auto host = std::make_shared<RecordingHost>();
  host->opponent = "Bo";
  runtime_.Provide<BoardHost>(host);
  GameBoard board(guest);
  EXPECT_EQ(board.Player(0).name, "Bo");
  EXPECT_EQ(board.Player(0).type, PlayerType::Remote);
  EXPECT_EQ(board.Player(1).name, "Ada");
  board.ApplyMove(board.DealMove());
  EXPECT_THAT(host->events, ElementsAre("started"));
  EXPECT_THAT(host->saves, testing::IsEmpty());
}

TEST_F(Dealing, SkipsSeatsThatAreOutAndCollectsTheAntes) {
  // Minus one token means out, while a seat with 1 can still pay and play on with 0. After dealer
  // 0 the deal therefore passes over seat 1 to seat 2, and seat 3 begins.
  BoardState state = Arrange({.variant = Banking, .tokens = {3, -1, 1, 2}});
  state.lastDealer = 0;
  state.handCount = 1;
  state.tokenPot = 1;
  GameBoard board(state, &host_);
  board.StartNewHand();
  const auto deal = board.DealMove();
  // Asking again returns the same deal instead of shuffling another, which lets a test change the
  // deal before it is applied.
  EXPECT_EQ(board.DealMove(), deal);
  board.ApplyMove(deal);

  EXPECT_EQ(deal->dealer, 2);
  EXPECT_EQ(board.CurrentPlayerId(), 3);
  EXPECT_TRUE(board.HandForPlayerId(1).IsEmpty());
  EXPECT_EQ(board.Deck().Count(), 52 - 9 - 3 - 1);
  EXPECT_THAT(Tokens(board), ElementsAre(2, -1, 0, 1));
  // Three antes of 1 make the 3; the old pot of 1 is not added to them.
  EXPECT_EQ(board.TokenPot(), 3);
  EXPECT_EQ(board.State().knownCards.cardsLeft.FindCard(*board.Deck().GetLastCard()), nullptr);
  EXPECT_THAT(host_.events, testing::IsEmpty());
  EXPECT_THAT(host_.saves, ElementsAre(GameStage::Deal, GameStage::Pick));
}

TEST_F(Dealing, TheIntroductionGivesSeatZeroAHandThatAJokerMakesThirtyOne) {
  GameBoard board(Game(Regular));
  ASSERT_TRUE(board.CanApplyMove(*board.PowerupIntroDealMove()));
  board.ApplyMove(board.PowerupIntroDealMove());
  board.ApplyMove(board.CreateJokerMove());
  board.ApplyMove(board.CreateDiscardMoveWithCard(CardOf("3C"), DiscardDestination::Discard));
  EXPECT_TRUE(board.HasMornel(0));
  EXPECT_EQ(board.Stage(), GameStage::EndRound);
}

TEST_F(Dealing, ThirtyOneInTheDealEndsTheRoundAtOnce) {
  for (const GameVariant variant : {Regular, Switch}) {
    GameBoard board(Game(variant));
    const auto deal = board.DealMove();
    // Ace, king and queen of one suit count 11 + 10 + 10. Two seats hold 31 at once, and seat 2 is
    // the one entered as the knocker.
    deal->playerHands[2] = deal->playerHands[3] = Cards("AH,KH,QH");
    board.ApplyMove(deal);
    EXPECT_EQ(board.Stage(), GameStage::EndRound);
    EXPECT_EQ(board.KnockPlayer(), 2);
  }
}

TEST_F(Turn, AfterAKnockEverySeatStillInHasOneMore) {
  // Seat 3 knocks, then seats 0 and 2 have a last turn each: seat 1 is out with -1, but a seat
  // with 0 tokens still plays. After them only EndRound is left.
  GameBoard board(Arrange({.tokens = {4, -1, 0, 4}, .current = 3}));
  EXPECT_THAT(Listed(board), ElementsAre("Pick Discard 5H", "Pick Deck 6H", "Knock"));
  board.ApplyMove(board.KnockMove());
  EXPECT_THAT(Listed(board), ElementsAre("Pick Discard 5H", "Pick Deck 6H", "Stand"));
  EXPECT_EQ(board.RoundCount(), 1);
  board.ApplyMove(board.CreateStandMove());
  EXPECT_EQ(board.CurrentPlayerId(), 2);
  board.ApplyMove(board.CreateStandMove());
  EXPECT_THAT(Listed(board), ElementsAre("EndRound"));
}

TEST_F(Turn, ACardFromElsewhereBecomesTheBoardsOwnAndTheTopOne) {
  // The same card lies at the bottom and on top. Taking the first match would leave 5H,2J; the
  // pile must lose its last card, and the hand must get that very object rather than the one in
  // the move.
  GameBoard board(Arrange({.pile = "2J,5H,2J", .current = 1}));
  const CardPtr top = board.DiscardPile().GetLastCard();
  board.ApplyMove(std::make_shared<PickMove>(1, PickMoveSource::Discard, CardOf("2J")));
  EXPECT_EQ(board.HandForPlayerId(1).GetLastCard(), top);
  EXPECT_EQ(board.DiscardPile().ToShortString(), "2J,5H");
  // A card just taken from the pile can't go straight back, so there is no move for it.
  EXPECT_EQ(board.DiscardMoveWithCard(*top), nullptr);

  board.ApplyMove(std::make_shared<DiscardMove>(1, DiscardDestination::Discard, CardOf("4C")));
  EXPECT_TRUE(board.DiscardPile().GetLastCard()->IsFaceUp());
  EXPECT_EQ(board.ScoreForPlayerId(1), 21);
  const KnownCards& known = board.State().knownCards;
  EXPECT_EQ(known.GetPlayerHand(1).ToShortString(), "2J");
  EXPECT_EQ(known.GetDiscarded(1).ToShortString(), "4C");
  EXPECT_EQ(known.cardsLeft.FindCard(PlayingCard("4C")), nullptr);
}

TEST_F(Turn, AWidowExchangeLastsUntilTheWidowIsWholeAgain) {
  GameBoard board(Arrange({.variant = Banking}));
  board.ApplyMove(board.MoveForCard(*board.Widow()[0]));
  board.ApplyMove(board.MoveForCard(*board.Widow()[0]));
  EXPECT_THAT(Listed(board),
              ElementsAre("Pick Widow 4H", "Discard Widow 2C", "Discard Widow 3D",
                          "Discard Widow 9S", "Discard Widow 2H", "Discard Widow 3H"));
  board.ApplyMove(board.PossibleMoves()[1]);
  EXPECT_EQ(board.Stage(), GameStage::WidowDiscard);
  EXPECT_EQ(board.CurrentPlayerId(), 0);
  // The first discard made the widow 4H,2C, still one short, so the same seat goes on, now with
  // discards only. Index 1 is 9S, after 3D; what stays is 3D,2H,3H, worth 2 + 3 in hearts.
  board.ApplyMove(board.PossibleMoves()[1]);
  EXPECT_EQ(board.Widow().ToShortString(), "4H,2C,9S");
  EXPECT_EQ(board.ScoreForPlayerId(0), 5);
  EXPECT_EQ(board.CurrentPlayerId(), 1);
}

TEST_F(Turn, SwitchRefreshesOnceAndDiscardsIntoTheShortHand) {
  // The last card of the deck is the top one, so AH,KH,QH is dealt as QH,KH,AH.
  GameBoard board(Arrange({.variant = Switch, .deckTop = "AH,KH,QH"}));
  EXPECT_THAT(
      Listed(board),
      ElementsAre("Pick Left 2H", "Pick Left 3H", "Pick Left 4H", "Pick Right 7H", "Pick Right 8H",
                  "Pick Right 9H", "Swap Left", "Swap Right", "Refresh Left up",
                  "Refresh Left down", "Refresh Right up", "Refresh Right down", "Knock"));
  const auto refresh = board.CreateRefreshMove(HandSelectSource::Right, false);
  board.ApplyMove(refresh);
  EXPECT_EQ(refresh->hand.ToShortString(), "QH,KH,AH");
  EXPECT_EQ(board.DiscardPile().ToShortString(), "7H,8H,9H");
  EXPECT_EQ(Listed(board).size(), 9U);

  board.ApplyMove(board.MoveForCard(*board.LeftHand()[0]));
  EXPECT_EQ(Listed(board)[0], "Discard Left 2C");
  board.ApplyMove(board.PossibleMoves()[0]);
  EXPECT_FALSE(board.HasRefreshed());

  // Seat 1 is about to get QH,KH,AH, of which only the king lies face up, so only that card
  // becomes known. The 31 ends the round with seat 1 as the knocker.
  board.RightHand()[1]->currentState = CardState::FaceUp;
  board.ApplyMove(board.CreateSwapMove(HandSelectSource::Right));
  EXPECT_EQ(board.State().knownCards.GetPlayerHand(1).ToShortString(), "KH");
  EXPECT_EQ(board.State().knownCards.GetDiscarded(1).ToShortString(), "4C,5D,10S");
  EXPECT_EQ(board.Stage(), GameStage::EndRound);
  EXPECT_EQ(board.KnockPlayer(), 1);
}

TEST_F(Turn, TheSwitchDealerChoosesAHandFirst) {
  GameBoard board(Game(Switch));
  const auto deal = board.DealMove();
  board.ApplyMove(deal);
  ASSERT_EQ(board.Stage(), GameStage::SelectHand);
  board.ApplyMove(board.CreateHandSelectMove(HandSelectSource::Left));
  // Hand 4 is the first one beyond the four seats; the dealer gets it, and the hand dealt to the
  // dealer takes its place on the left.
  EXPECT_EQ(board.HandForPlayerId(deal->dealer).ToString(), deal->playerHands[4].ToString());
  EXPECT_EQ(board.LeftHand().ToString(), deal->playerHands[deal->dealer].ToString());
  EXPECT_EQ(board.CurrentPlayerId(), (deal->dealer + 1) % 4);
}

TEST_F(Turn, TheDiscardAfterAJokerInSwitchGoesToThePile) {
  GameBoard board(Arrange({.variant = Switch}));
  board.ApplyMove(board.CreateJokerMove());
  // Each also holds for an empty list, but the next line needs at least one move.
  EXPECT_THAT(Listed(board), testing::Each(testing::StartsWith("Discard Discard ")));
  board.ApplyMove(board.PossibleMoves()[0]);
  EXPECT_EQ(board.LeftHand().Count(), 3);
  EXPECT_EQ(board.DiscardPile().ToShortString(), "2C");
}

TEST_F(Turn, ARefreshReshufflesAShortDeckAlikeOnBothDevices) {
  const auto refreshed = [] {
    BoardState state = Arrange({.variant = Switch, .hands = {"2C,3D,9S", "4C,5D,10S"}});
    while (state.deck.Count() > 2) state.discardPile.AppendCard(state.deck.DealCard());
    GameBoard board(state);
    board.ApplyMove(board.CreateRefreshMove(HandSelectSource::Left, true));
    EXPECT_EQ(board.DiscardPile().ToShortString(), "2H,3H,4H");
    // Two cards are too few for a hand of three, so the pile went back into the deck. Three cards
    // now lie in the pile, six in the side hands and six with the players: 52 - 15 = 37.
    EXPECT_EQ(board.Deck().Count(), 37);
    EXPECT_THAT(board.Deck().ToShortString(), testing::Not(testing::StartsWith("AC,3C")));
    return board.Deck().ToString() + board.LeftHand().ToString();
  };
  // The generator is not seeded between the calls, so the shuffle must follow from the board
  // alone.
  EXPECT_EQ(refreshed(), refreshed());
}

}  // namespace
}  // namespace tarnwick
