/*
 * Checks that CanApplyMove refuses moves that break the rules, even ones made by hand with a false
 * seat, card or source. A test arranges a board, asks about a move, and often applies a legal one
 * to reach the next stage and ask again. Asking changes nothing on the board, so many moves can be
 * tried on the same one.
 */
#include <functional>

#include "cardgame/arranged_table.h"

namespace tarnwick {
namespace {

using enum GameVariant;
using From = PickMoveSource;
using To = DiscardDestination;
using Side = HandSelectSource;
using MoveCheck = ArrangedTable;

const std::vector<std::string_view> kTwoHands = {"2C,3D,9S", "4C,5D,10S"};

TEST_F(MoveCheck, APickNeedsTheSeatTheStageAndTheCard) {
  // The last card in each text is the top one, so the 6H and the 5H can be taken while the KC and
  // the KD lie beneath them.
  GameBoard board(Arrange({.pile = "KD,5H", .deckTop = "KC,6H"}));
  EXPECT_TRUE(board.CanApplyMove(PickMove(0, From::Deck, CardOf("6H"))));
  EXPECT_TRUE(board.CanApplyMove(PickMove(0, From::Discard, CardOf("5H"))));
  // The copy keeps the identity of the top card but shows another rank, so a matching identity
  // alone must not be enough.
  const CardPtr forged = board.Deck().GetLastCard()->Copy();
  forged->rank = kAceRank;
  for (const PickMove& pick :
       {PickMove(1, From::Deck, CardOf("6H")), PickMove(-7, From::Deck, CardOf("6H")),
        PickMove(0, From::Deck, CardOf("KC")), PickMove(0, From::Discard, CardOf("KD")),
        PickMove(0, From::Deck, forged), PickMove(0, From::Deck),
        PickMove(0, From::Widow, CardOf("6H")), PickMove(0, static_cast<From>(9), CardOf("6H"))}) {
    EXPECT_FALSE(board.CanApplyMove(pick));
  }
  // The KC is now on top of the deck, so what refuses the next pick is the stage and not the card.
  board.ApplyMove(board.PickMoveFromDeck());
  EXPECT_FALSE(board.CanApplyMove(PickMove(0, From::Deck, CardOf("KC"))));
}

TEST_F(MoveCheck, ADiscardNeedsAHeldCardAndTheDuePlace) {
  GameBoard banking(Arrange({.variant = Banking}));
  EXPECT_FALSE(banking.CanApplyMove(DiscardMove(0, To::Widow, CardOf("2C"))));
  // A card taken from the widow has to be paid for with one put back there, so from here on the
  // pile is the wrong place. Further picks from the widow stay open until EndWidowPicks.
  banking.ApplyMove(banking.CreatePickMoveFromWidow(CardOf("2H")));
  EXPECT_TRUE(banking.CanApplyMove(DiscardMove(0, To::Widow, CardOf("2C"))));
  EXPECT_FALSE(banking.CanApplyMove(DiscardMove(0, To::Discard, CardOf("2C"))));
  EXPECT_FALSE(banking.CanApplyMove(DiscardMove(0, To::Widow, CardOf("4C"))));
  EXPECT_FALSE(banking.CanApplyMove(DiscardMove(0, To::Widow)));
  EXPECT_FALSE(banking.CanApplyMove(*banking.CreatePickMoveFromDeck()));
  EXPECT_TRUE(banking.CanApplyMove(PickMove(0, From::Widow, CardOf("3H"))));
  banking.EndWidowPicks();
  EXPECT_FALSE(banking.CanApplyMove(PickMove(0, From::Widow, CardOf("3H"))));
}

TEST_F(MoveCheck, OnlyAHumanMayThrowBackThePileCard) {
  GameBoard board(Arrange({.hands = kTwoHands, .current = 1}));
  board.ApplyMove(board.PickMoveFromDiscard());
  EXPECT_TRUE(board.CanApplyMove(DiscardMove(1, To::Discard, CardOf("5H"))));
  // This hands seat 1 to the computer, so the very move allowed above is now refused.
  board.ReplaceRemotePlayers();
  EXPECT_FALSE(board.CanApplyMove(DiscardMove(1, To::Discard, CardOf("5H"))));
}

TEST_F(MoveCheck, MovesOfAnotherStageOrVariantAreRefused) {
  GameBoard board(Arrange({}));
  // The board makes these moves without asking whether they are due; only CanApplyMove judges
  // that.
  for (const MovePtr& move : std::vector<MovePtr>{
           board.CreateStandMove(), board.CreateSwapMove(Side::Left), board.CreateDealMove(),
           board.CreateRefreshMove(Side::Left, true), board.CreateHandSelectMove(Side::Left),
           board.CreateEndRoundMove(), board.CreateGameOverMove()}) {
    EXPECT_FALSE(board.CanApplyMove(*move)) << Describe(move);
  }
  // Seat 0's knock passes the turn to seat 1, which may not knock again in the same round.
  board.ApplyMove(board.KnockMove());
  EXPECT_FALSE(board.CanApplyMove(KnockMove(1)));

  GameBoard table(Arrange({.variant = Switch}));
  table.ApplyMove(table.CreateRefreshMove(Side::Left, false));
  EXPECT_FALSE(table.CanApplyMove(RefreshMove(0, Side::Right, true)));
  // The value 2 lies past Left and Right, as a number from a damaged message might.
  EXPECT_FALSE(table.CanApplyMove(SwapMove(0, static_cast<Side>(2))));
  EXPECT_FALSE(table.CanApplyMove(*table.CreatePickMoveFromDeck()));
  EXPECT_FALSE(table.CanApplyMove(*table.CreatePickMoveFromDiscard()));
}

TEST_F(MoveCheck, AJokerMustBeTrueAndTheOnlineLimitBindsTheLocalSeatOnly) {
  GameBoard board(Arrange({.hands = kTwoHands}));
  EXPECT_TRUE(board.CanApplyMove(JokerMove(0, CardOf("2J"))));
  // An ordinary card, a joker of a rank that is not the powerup's, and no card at all.
  for (const CardPtr& fake : {CardOf("AH"), CardOf("9J"), CardPtr()}) {
    EXPECT_FALSE(board.CanApplyMove(JokerMove(0, fake)));
  }
  board.SetUsedOnlineJoker(true);
  EXPECT_FALSE(board.CanApplyMove(JokerMove(0, CardOf("2J"))));
  // The turn passes to seat 1, whose joker is allowed although the limit is still marked as used
  // up.
  board.ApplyMove(board.KnockMove());
  EXPECT_TRUE(board.CanApplyMove(JokerMove(1, CardOf("2J"))));

  const GameBoard holding(Arrange({.hands = {"2J,3D,9S", "4C,5D,10S"}}));
  EXPECT_FALSE(holding.CanApplyMove(JokerMove(0, CardOf("2J"))));
}

TEST_F(MoveCheck, ADealMustBeTheWholeDeckLaidOutForThisTable) {
  // Seat 2 is out of the game with -1 tokens, so swapping its hand with seat 1's, as one cheat
  // does, gives cards to a seat that is not playing.
  BoardState state = Arrange({.variant = Banking, .tokens = {4, 4, -1, 4}, .current = kNoSeat});
  state.gameStage = GameStage::Completed;
  GameBoard board(state);
  // Some cheats lose or add a card, and others only move one to the wrong place, so the count
  // alone cannot catch them. The last keeps every face and place and merely repeats an identity.
  const std::function<void(DealMove&)> cheats[] = {
      [](DealMove& deal) { deal.dealer = 1; },
      [](DealMove& deal) { deal.deck.DealCard(); },
      [](DealMove& deal) { deal.deck.AppendCard(CardOf("2J")); },
      [](DealMove& deal) { deal.discardCard = deal.widow[0]->Copy(); },
      [](DealMove& deal) { deal.deck.AppendCard(std::exchange(deal.discardCard, nullptr)); },
      [](DealMove& deal) { deal.deck.AppendCard(deal.widow.DealCard()); },
      [](DealMove& deal) { deal.playerHands[0].AppendCard(deal.deck.DealCard()); },
      [](DealMove& deal) { std::swap(deal.playerHands[1], deal.playerHands[2]); },
      [](DealMove& deal) { deal.playerHands.emplace_back(); },
      [](DealMove& deal) { deal.widow[0]->uniqueId = deal.widow[1]->uniqueId; },
  };
  for (const auto& cheat : cheats) {
    const auto deal = board.CreateDealMove();
    // Each cheat gets a new deal that is proved good first, so the refusal below can only come
    // from the cheat.
    ASSERT_TRUE(board.CanApplyMove(*deal));
    cheat(*deal);
    EXPECT_FALSE(board.CanApplyMove(*deal)) << &cheat - cheats;
  }
  // The refused deals left no trace, and an honest one still goes through.
  board.ApplyMove(board.CreateDealMove());
  EXPECT_EQ(board.HandForPlayerId(0).Count(), 3);
}

TEST_F(MoveCheck, TheFirstDealMayHaveAnyDealerAtTheTable) {
  const GameBoard board(Game(Switch, GameType::Online));
  const auto deal = board.CreateDealMove();
  deal->player = 1;
  // An online table seats two, so -1 and 2 are the nearest numbers outside it on either side.
  for (const int dealer : {-1, 0, 1, 2}) {
    deal->dealer = dealer;
    EXPECT_EQ(board.CanApplyMove(*deal), dealer == 0 || dealer == 1);
  }
}

}  // namespace
}  // namespace tarnwick
