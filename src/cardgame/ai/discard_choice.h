// Which card a computer seat puts down.
#pragma once

#include "cardgame/rules/board_state.h"

namespace tarnwick {

// A card of the current seat's hand, and never the one it has just taken from the discard pile.
CardPtr ChooseDiscard(const BoardState& state);

}  // namespace tarnwick
