/*
 * Builds decks in a fixed, unshuffled order and checks whether a collection is exactly one full
 * deck without jokers.
 */
#include "cardgame/cards/deck.h"

#include <bitset>

namespace tarnwick::Deck {
namespace {

constexpr int kJokersPerDeck = 2;

CardCollection NewDeck(int count, int jokers) {
  CardCollection deck;
  for (int copy = 0; copy < count; ++copy) {
    for (const PlayingCardSuit suit : kStandardSuits) {
      for (int rank = kAceRank; rank <= kKingRank; ++rank) {
        deck.AppendCard(std::make_shared<PlayingCard>(rank, suit));
      }
    }
    // A deck's two jokers get ranks 0 and 1, which tells them apart.
    for (int rank = 0; rank < jokers; ++rank) {
      deck.AppendCard(std::make_shared<PlayingCard>(rank, PlayingCardSuit::Jokers));
    }
  }
  return deck;
}

}  // namespace

CardCollection NewStandardDeck(int count) { return NewDeck(count, 0); }

CardCollection NewStandardJokerDeck(int count) { return NewDeck(count, kJokersPerDeck); }

bool IsStandardDeck(const CardCollection& cards) {
  std::bitset<kStandardSize> present;
  for (const CardPtr& card : cards) {
    if (!card || !card->IsStandard()) return false;
    // Gives each face its own bit: with the ace at 1 and the king at 13, suit number 2 and rank 5
    // set bit 2 * 13 + 5 - 1 = 30.
    present.set(static_cast<int>(card->suit) * kKingRank + card->rank - kAceRank);
  }
  // Both tests are needed: a duplicate among 52 cards leaves a bit clear, and one added to a full
  // deck shows only in the count.
  return cards.Count() == kStandardSize && present.all();
}

}  // namespace tarnwick::Deck
