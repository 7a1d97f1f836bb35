/*
 * Tests a board against the rules and throws at the first one it breaks, leaving the board
 * unchanged. Seats, counters and cards are tested at every stage, but the turn, the table and the
 * hands only while a round is in play. The early checks prove the seat numbers valid, and the
 * later ones use them as indexes without testing them again. The checks of the turn's stage and of
 * the hand sizes share the helpers that name the stages.
 */
#include "cardgame/rules/playable.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "cardgame/cards/deck.h"
#include "cardgame/rules/scoring.h"
#include "platform/core/enums.h"
#include "platform/core/json.h"

namespace tarnwick {
namespace {

// Far above any real game and far below an overflow.
constexpr int kLargestCount = 1'000'000;
// A seat without tokens that knocks and loses.
constexpr int kFewestTokens = -2;

// The caller evaluates the condition before the call, so a test that guards an index must be an
// earlier statement or stand to the left of an && in the same condition.
void Require(bool holds, std::string_view otherwise) {
  if (!holds) throw DataError("The board cannot be played: " + std::string(otherwise));
}

bool IsCount(int number) { return number >= 0 && number <= kLargestCount; }

bool IsInWidowExchange(const BoardState& state) {
  return state.gameStage == GameStage::Widow || state.gameStage == GameStage::WidowDiscard;
}

// EndRound still counts as in play: the hands lie on the table until the round is settled, and
// their scores must be right.
bool IsRoundInPlay(const BoardState& state) {
  return state.gameStage != GameStage::Deal && state.gameStage != GameStage::Completed &&
         state.gameStage != GameStage::GameOver;
}

// In a game of type None each seat, the local one too, must be a Phone. Otherwise the local seat
// alone is a Player, and a Remote may sit opposite only in an online or friendly game.
bool IsPlayedBySomeone(const PlayerInfo& player, const GameConfiguration& game) {
  if (game.Type() == GameType::None) return player.type == PlayerType::Phone;
  if (player.id == game.PlayerId()) return player.type == PlayerType::Player;
  return player.type == PlayerType::Phone ||
         (player.type == PlayerType::Remote && game.IsOnlineOrFriendly());
}

void CheckSeats(const BoardState& state) {
  const int seats = state.SeatCount();
  Require(seats == state.configuration.PlayerCount() && seats >= kOnlinePlayerCount &&
              seats <= kOfflinePlayerCount,
          "the number of seats is wrong");
  Require(state.IsSeat(state.configuration.PlayerId()), "the local player has no seat");
  for (int seat = 0; seat < seats; ++seat) {
    const PlayerInfo& player = state.players[seat];
    // Later checks compare ids with seat numbers and also index the players by those numbers, so
    // the two must agree.
    Require(player.id == seat, "the seats are out of order");
    Require(IsPlayedBySomeone(player, state.configuration), "a seat is of the wrong type");
    // The score is a float and is compared directly. IsCount would cut -0.5 to 0 and let it pass,
    // and NaN fails both comparisons here.
    Require(player.tokenCount >= kFewestTokens && player.tokenCount <= kLargestCount &&
                IsCount(player.lostTokenCount) && IsCount(player.gameScore) && player.score >= 0 &&
                player.score <= kLargestCount,
            "a seat's tokens or points are out of range");
  }
}

void CheckProgress(const BoardState& state) {
  Require(IsCount(state.roundCount) && IsCount(state.handCount) && IsCount(state.tokenPot),
          "a counter is out of range");
  Require(state.lastDealer == kNoSeat || state.IsSeat(state.lastDealer), "the dealer has no seat");
  // Required even when nobody has knocked, because CheckTurn looks up this seat before it asks
  // about the knock.
  Require(state.IsSeat(state.knockPlayer), "the knocker has no seat");
  // Having no current seat is allowed only between rounds; in a round the seat is used as an
  // index.
  Require(state.IsSeat(state.currentPlayerId) ||
              (state.currentPlayerId == kNoSeat && !IsRoundInPlay(state)),
          "the current seat is out of range");
  Require(state.gameStage == GameStage::GameOver || state.ActiveSeatCount() > 1,
          "too few seats are still in");
  // The memory holds its own copy of the variant and follows it at the next deal, so the copies
  // must match.
  Require(state.knownCards.variant == state.Variant(), "the card memory is of another variant");
}

void CheckTurn(const BoardState& state) {
  const PlayerInfo& knocker = state.players[state.knockPlayer];
  Require((!IsInWidowExchange(state) || state.Variant() == GameVariant::Banking) &&
              (state.gameStage != GameStage::SelectHand || state.Variant() == GameVariant::Switch),
          "the stage is of another variant");
  Require(state.players[state.currentPlayerId].IsActive(), "the current seat is out");
  Require(!state.hasKnock || knocker.IsActive(), "the knocker is out");
  // A round ends for one of three causes: the deck ran out, somebody knocked, or the seat in
  // knockPlayer holds a hand worth kMornelScore.
  Require(state.gameStage != GameStage::EndRound || state.deck.IsEmpty() || state.hasKnock ||
              knocker.score == kMornelScore,
          "the round ends without a cause");
}

// Runs after CheckHands, which has shown that the current hand is not empty in the Discard stage,
// so it has a last card to look at. The stage is tested first, as outside a round there may be no
// current seat.
void CheckPickedCard(const BoardState& state) {
  if (!state.pickedDiscardCard || state.gameStage == GameStage::GameOver) return;
  Require(state.gameStage == GameStage::Discard && state.pickedDiscard &&
              state.WasJustTakenFromPile(*state.players[state.currentPlayerId].hand.GetLastCard()),
          "the card taken from the pile is not in the hand");
}

// During a widow exchange the hand and the widow together hold two hands' worth. If a hand were 3
// cards, a widow down to 1 would leave 5 with the current seat. In the Discard stage that seat
// holds one card more than usual, the one it has yet to give up.
int DueHandSize(const BoardState& state, const PlayerInfo& player) {
  if (!player.IsActive()) return 0;
  if (player.id != state.currentPlayerId) return kHandSize;
  if (IsInWidowExchange(state)) return 2 * kHandSize - state.widow.Count();
  return state.gameStage == GameStage::Discard ? kHandSize + 1 : kHandSize;
}

void CheckHands(const BoardState& state) {
  for (const PlayerInfo& player : state.players) {
    Require(player.hand.Count() == DueHandSize(state, player), "a hand is of the wrong size");
    // The seat in a widow exchange is excused, as its hand is not yet down to size. A seat that is
    // out has no cards, so its score must be 0.
    const bool isScoredLater = IsInWidowExchange(state) && player.id == state.currentPlayerId;
    Require(isScoredLater || player.score == ScoreForHand(player.hand, state.Variant()),
            "a score is not that of its hand");
  }
}

// In an exchange at least one card has left the widow. At other times it is full in Banking and
// empty in the other variants.
bool IsWidowRight(const BoardState& state) {
  if (IsInWidowExchange(state)) return state.widow.Count() < kHandSize;
  return state.widow.Count() == (state.Variant() == GameVariant::Banking ? kHandSize : 0);
}

bool AreTableHandsRight(const BoardState& state) {
  const int left = state.leftHand.Count();
  const int right = state.rightHand.Count();
  if (state.Variant() != GameVariant::Switch) return left + right == 0;
  // The card picked this turn may have come from one table hand, so in the Discard stage one of
  // them may be a card short, but never both.
  const int taken = state.gameStage == GameStage::Discard ? 1 : 0;
  return std::max(left, right) == kHandSize && std::min(left, right) >= kHandSize - taken;
}

void CheckTable(const BoardState& state) {
  Require(IsWidowRight(state), "the widow is of the wrong size");
  Require(AreTableHandsRight(state), "a table hand is of the wrong size");
  if (state.Variant() == GameVariant::Switch) return;
  // The pile may be empty only in the Discard stage, when its single card may just have been
  // taken.
  Require(!state.discardPile.IsEmpty() || state.gameStage == GameStage::Discard,
          "the discard pile is empty");
  Require(!state.deck.IsEmpty() || state.gameStage != GameStage::Pick, "the deck is empty");
}

CardCollection AllCards(const BoardState& state) {
  CardCollection cards;
  // The pick sources name all the piles on the table, so going through them and the hands reaches
  // each card in play.
  for (const PickMoveSource source : Enums::Values<PickMoveSource>()) {
    cards.AppendCardsFromCollection(state.Cards(source));
  }
  for (const PlayerInfo& player : state.players) cards.AppendCardsFromCollection(player.hand);
  return cards;
}

void CheckCards(const BoardState& state) {
  const CardCollection cards = AllCards(state);
  CardCollection standard;
  std::set<CardId> identities;
  for (const CardPtr& card : cards) {
    Require(card->IsStandard() || card->IsPowerupJoker(), "a card is out of range");
    // insert reports false for an id already met, whether the two lie in one pile or in two.
    Require(identities.insert(card->uniqueId).second, "a card is in two places");
    // Power-up jokers come on top of the deck and are kept out of the comparison with a standard
    // one.
    if (card->IsStandard()) standard.AppendCard(card);
  }
  // Before a deal, only what the last hand left of its deck lies on the table.
  const bool isCleared = cards.Count() == state.deck.Count();
  if (state.gameStage == GameStage::Deal) {
    Require(isCleared && !state.hasKnock, "the table is not cleared for the deal");
  } else if (!isCleared || state.gameStage != GameStage::GameOver) {
    // A finished game may have either a cleared table or a complete deck spread over it, but
    // nothing in between.
    Require(Deck::IsStandardDeck(standard), "the cards are not those of one deck");
  }
}

}  // namespace

// Each check relies on those before it.
void RequirePlayable(const BoardState& state) {
  CheckSeats(state);
  CheckProgress(state);
  CheckCards(state);
  if (IsRoundInPlay(state)) {
    CheckTurn(state);
    CheckTable(state);
    CheckHands(state);
  }
  CheckPickedCard(state);
}

}  // namespace tarnwick
