// Fresh, unshuffled decks: clubs, diamonds, spades and hearts, each from ace to king.
#pragma once

#include "cardgame/cards/card_collection.h"

namespace tarnwick::Deck {

inline constexpr int kStandardSize = 52;

CardCollection NewStandardDeck(int count = 1);
// Each copy of the 52 cards is followed by two jokers, of ranks 0 and 1.
CardCollection NewStandardJokerDeck(int count = 1);

// Whether `cards` are the 52 cards, each once and untransformed, in any order.
bool IsStandardDeck(const CardCollection& cards);

}  // namespace tarnwick::Deck
