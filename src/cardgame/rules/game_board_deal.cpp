// Building a deal and laying it out.
#include <array>
#include <utility>

#include "cardgame/cards/deck.h"
#include "cardgame/rules/game_board.h"
#include "platform/core/random.h"

namespace tarnwick {
namespace {

// Builds a deal as a move of its own and, separately, puts such a move on the table. Building
// draws from a shuffled deck and leaves the board alone, so the move carries the whole deal: the
// hands, the widow, the discard card and the rest of the deck. Applying it needs a cleared table,
// which StartNewHand provides beforehand or Apply sees to itself at stage Completed. The scores
// are worked out before the turn passes on, since a hand can be won by the deal alone.
constexpr int kShufflesBeforeDeal = 7;

constexpr std::string_view kPowerupIntroHand = "3C,AH,JH";
// Where the first of four seats gets its cards from.
constexpr std::array kPowerupIntroPlaces = {43, 47, 51};

CardCollection ShuffledDeck() {
  CardCollection deck = Deck::NewStandardDeck();
  for (int i = 0; i < kShufflesBeforeDeal; ++i) deck.Shuffle();
  return deck;
}

CardCollection PowerupIntroDeck() {
  CardCollection deck = ShuffledDeck();
  CardCollection hand(kPowerupIntroHand);
  // The deck's own copy of each card goes out first, or the deck would hold that card twice.
  for (const CardPtr& card : hand) deck.RemoveCard(*deck.FindCard(*card));
  hand.Shuffle();
  // Cards are dealt from the end of the deck, so with four seats and seat 0 served first, that
  // seat gets indices 51, 47 and 43. The places must rise: 49 cards are left, inserting at 43 and
  // 47 makes 51, and index 51 is then the end. A later insertion thus never shifts an earlier
  // card.
  for (int i = 0; i < hand.Count(); ++i) deck.AppendCardAtIndex(hand[i], kPowerupIntroPlaces.at(i));
  return deck;
}

void DealOneCardEach(DealMove& deal, const BoardState& state) {
  for (int step = 1; step <= state.SeatCount(); ++step) {
    // Starts after the dealer, who comes last: with four seats and dealer 2 the order is 3, 0, 1,
    // 2.
    const int seat = (deal.dealer + step) % state.SeatCount();
    if (state.players[seat].IsActive()) deal.playerHands[seat].AppendCard(deal.deck.DealCard());
  }
  for (int tableHand = state.SeatCount(); tableHand < std::ssize(deal.playerHands); ++tableHand) {
    deal.playerHands[tableHand].AppendCard(deal.deck.DealCard());
  }
}

std::shared_ptr<DealMove> BuildDeal(const BoardState& state, CardCollection deck, int dealer,
                                    GameVariant layout) {
  auto deal = std::make_shared<DealMove>(std::move(deck), state.currentPlayerId);
  deal->dealer = dealer;
  deal->playerHands.resize(state.SeatCount() + TableHandCount(layout));
  for (int round = 0; round < kHandSize; ++round) {
    DealOneCardEach(*deal, state);
    if (layout == GameVariant::Banking) deal->widow.AppendCard(deal->deck.DealCard());
  }
  if (layout != GameVariant::Switch) deal->discardCard = deal->deck.DealCard();
  return deal;
}

}  // namespace

// Each call shuffles anew. DealMove() returns the cached deal instead, which stays the same until
// the board changes.
std::shared_ptr<DealMove> GameBoard::CreateDealMove() const {
  CardCollection deck = ShuffledDeck();
  const int dealer = state_.lastDealer == kNoSeat ? RandomRange(0, state_.SeatCount())
                                                  : state_.NextActiveSeat(state_.lastDealer);
  return BuildDeal(state_, std::move(deck), dealer, Variant());
}

std::shared_ptr<DealMove> GameBoard::PowerupIntroDealMove() const {
  // With the last seat as dealer, seat 0 gets the first card, as kPowerupIntroPlaces requires.
  return BuildDeal(state_, PowerupIntroDeck(), state_.SeatCount() - 1, GameVariant::Regular);
}

void GameBoard::StartNewHand() {
  ClearTable();
  Save();
}

void GameBoard::ClearTable() {
  state_.possibleMoves.reset();
  state_.gameStage = GameStage::Deal;
  state_.roundCount = state_.currentPlayerId = state_.knockPlayer = 0;
  state_.hasRefreshed = state_.hasKnock = state_.pickedDiscard = false;
  state_.discardPile = state_.widow = state_.leftHand = state_.rightHand = {};
  for (PlayerInfo& player : state_.players) {
    player.hand.RemoveAllCards();
    player.score = 0;
  }
}

void GameBoard::Apply(const tarnwick::DealMove& deal) {
  if (Stage() == GameStage::Completed) ClearTable();
  state_.deck = deal.deck.Copy();
  if (deal.discardCard) state_.discardPile.AppendCard(deal.discardCard);
  state_.knownCards.RecordDealMove(deal);
  if (HandCount() == 0) Host().GameStarted(*this);
  LayOut(deal);

  // The dealer holds the turn for a moment so that EndTurn passes it to the next seat. In Switch
  // the dealer keeps it, to choose a hand first.
  state_.currentPlayerId = state_.lastDealer = deal.dealer;
  if (Variant() == GameVariant::Switch) {
    state_.gameStage = IsRoundOver() ? GameStage::EndRound : GameStage::SelectHand;
  } else {
    EndTurn();
  }
}

void GameBoard::LayOut(const tarnwick::DealMove& deal) {
  const int seats = state_.SeatCount();
  for (int i = 0; i < std::ssize(deal.playerHands); ++i) {
    // With four seats, entry 4 is the left hand and entry 5 the right one.
    CardCollection& tableHand = i == seats ? state_.leftHand : state_.rightHand;
    (i < seats ? state_.players[i].hand : tableHand).AppendCardsFromCollection(deal.playerHands[i]);
  }
  for (int seat = 0; seat < seats; ++seat) UpdateScore(seat);
  if (Variant() == GameVariant::Banking) {
    state_.widow.AppendCardsFromCollection(deal.widow);
    CollectAntes();
  }
}

void GameBoard::CollectAntes() {
  state_.tokenPot = 0;
  for (PlayerInfo& player : state_.players) {
    // Token counts of 3, 0 and 2 become 2, 0 and 1, with 2 in the pot.
    if (player.tokenCount <= 0) continue;
    --player.tokenCount;
    ++state_.tokenPot;
  }
}

}  // namespace tarnwick
