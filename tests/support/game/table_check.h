// Holds a table against its board.
#pragma once

#include "table/view/game_view.h"

namespace tarnwick {

// Throws unless every fan holds exactly the board's cards and no other card is on the table.
// Between presentations the faces, the tokens and the pot must be right too. A deal in progress and
// a table without a board pass.
void RequireTableShowsBoard(const GameView& view);

}  // namespace tarnwick
