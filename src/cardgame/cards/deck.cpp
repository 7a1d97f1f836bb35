#include "cardgame/cards/deck.h"

#include <algorithm>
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
    for (int rank = 0; rank < jokers; ++rank) {
      deck.AppendCard(std::make_shared<PlayingCard>(rank, PlayingCardSuit::Jokers));
    }
  }
  return deck;
}

bool IsStandardCard(const PlayingCard& card) {
  return card.type == CardType::Regular && card.rank >= kAceRank && card.rank <= kKingRank &&
         std::ranges::find(kStandardSuits, card.suit) != kStandardSuits.end();
}

}  // namespace

CardCollection NewStandardDeck(int count) { return NewDeck(count, 0); }

CardCollection NewStandardJokerDeck(int count) { return NewDeck(count, kJokersPerDeck); }

bool IsStandardDeck(const CardCollection& cards) {
  std::bitset<kStandardSize> present;
  for (const CardPtr& card : cards) {
    if (!card || !IsStandardCard(*card)) return false;
    present.set(static_cast<int>(card->suit) * kKingRank + card->rank - kAceRank);
  }
  return cards.Count() == kStandardSize && present.all();
}

}  // namespace tarnwick::Deck
