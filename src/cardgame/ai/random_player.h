// Stands in for a human wherever whole games are played without one: in soak runs, benchmarks and
// tests.
#pragma once

#include "cardgame/rules/game_board.h"
#include "cardgame/rules/moves.h"

namespace tarnwick {

// Any move that the current seat may make: now and then a joker, and a knock often enough that
// every round ends. Null in stage Completed.
MovePtr RandomMove(const GameBoard& board);

// What happens next in a simulated game: the computer player moves for the Phone seats and
// RandomMove does the rest. Null in stages Completed and GameOver.
MovePtr SimulatedMove(const GameBoard& board);

}  // namespace tarnwick
