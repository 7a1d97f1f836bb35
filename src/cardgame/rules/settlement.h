// What the end of a round does to the tokens, the pot and the points.
#pragma once

#include "cardgame/rules/board_state.h"
#include "cardgame/rules/moves.h"

namespace tarnwick {

// Writes the outcome into `end`. Returns whether the local player won the hand.
bool SettleRound(BoardState& state, EndRoundMove& end);

}  // namespace tarnwick
