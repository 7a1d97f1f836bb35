// The check that stands between a stored board and the table.
#pragma once

#include "cardgame/rules/board_state.h"

namespace tarnwick {

// Throws a DataError with the reason unless the game can go on from `state` by the rules.
void RequirePlayable(const BoardState& state);

}  // namespace tarnwick
