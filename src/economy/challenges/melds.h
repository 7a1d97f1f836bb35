// The sets and runs that a final hand can hold. Jokers stand in for any card.
#pragma once

#include "cardgame/cards/card_collection.h"

namespace tarnwick {

// Three ranks in a row of one suit. The ace is low, but for the royal queen, king and ace.
enum class Run { None, Straight, RoyalFlush };

// The most cards of one rank.
int LargestSet(const CardCollection& hand);
// Among the three lowest cards.
Run RunIn(const CardCollection& hand);

}  // namespace tarnwick
