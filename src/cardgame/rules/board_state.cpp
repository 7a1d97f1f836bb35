/*
 * Finds piles, seats and cards in the plain state for the code that applies the rules. The piles
 * are reached through tables of member pointers indexed by enumeration value, so a change to an
 * enumeration needs the same change in its table. ResolvePick uses that lookup to turn a named
 * card into the board's own object.
 */
#include "cardgame/rules/board_state.h"

#include <algorithm>
#include <array>

namespace tarnwick {
namespace {

using Place = CardCollection BoardState::*;

// Each in the order of its enumeration.
constexpr std::array<Place, 5> kSources = {&BoardState::discardPile, &BoardState::deck,
                                           &BoardState::widow, &BoardState::leftHand,
                                           &BoardState::rightHand};
// There is no deck here, so index 1 is the widow, where in kSources it is the deck.
constexpr std::array<Place, 4> kDestinations = {&BoardState::discardPile, &BoardState::widow,
                                                &BoardState::leftHand, &BoardState::rightHand};
constexpr std::array<Place, 2> kSides = {&BoardState::leftHand, &BoardState::rightHand};

}  // namespace

int BoardState::ActiveSeatCount() const {
  return static_cast<int>(std::ranges::count_if(players, &PlayerInfo::IsActive));
}

int BoardState::NextActiveSeat(int seat) const {
  // The last step comes back to the seat itself. With four seats, seat 3 tries 0, 1, 2 and then 3,
  // so a lone active seat follows itself. Starting from kNoSeat, the first one tried is seat 0.
  for (int step = 1; step <= SeatCount(); ++step) {
    const int next = (seat + step) % SeatCount();
    if (players[next].IsActive()) return next;
  }
  return kNoSeat;
}

const CardCollection& BoardState::Cards(PickMoveSource source) const {
  // A value outside the table makes at() throw instead of reaching a wrong pile.
  return this->*kSources.at(static_cast<int>(source));
}

CardCollection& BoardState::Cards(PickMoveSource source) {
  return this->*kSources.at(static_cast<int>(source));
}

CardCollection& BoardState::Cards(DiscardDestination destination) {
  return this->*kDestinations.at(static_cast<int>(destination));
}

const CardCollection& BoardState::Cards(HandSelectSource side) const {
  return this->*kSides.at(static_cast<int>(side));
}

CardCollection& BoardState::Cards(HandSelectSource side) {
  return this->*kSides.at(static_cast<int>(side));
}

CardPtr BoardState::ResolvePick(const PickMove& pick) const {
  if (!pick.card) return nullptr;
  const CardCollection& source = Cards(pick.source);
  // The pile can hold several jokers, and the one that is taken is the top one.
  if (pick.source == PickMoveSource::Discard) {
    CardPtr top = source.GetLastCard();
    // The match is by printed face, so the pick may name a copy. A top card that differs leaves
    // the search to the whole pile.
    if (top && top->IsSameCard(*pick.card)) return top;
  }
  return source.ResolveCard(*pick.card);
}

DiscardDestination BoardState::DueDestination() const {
  if (gameStage != GameStage::Discard) return DiscardDestination::Widow;
  // The right hand is refilled first, then the left, and then the pile gets the card: with three
  // cards on the right and two on the left, the answer is Left.
  if (Variant() == GameVariant::Switch) {
    if (rightHand.Count() < kHandSize) return DiscardDestination::Right;
    if (leftHand.Count() < kHandSize) return DiscardDestination::Left;
  }
  return DiscardDestination::Discard;
}

}  // namespace tarnwick
