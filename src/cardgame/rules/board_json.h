// A board and its moves in their saved form, typed JSON.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "cardgame/rules/game_board.h"
#include "cardgame/rules/moves.h"

namespace tarnwick {

std::string BoardToJson(const GameBoard& board);
std::string MoveToJson(const Move& move);

// Safe on any text: gives a board that can be played, or throws a DataError with the reason.
std::shared_ptr<GameBoard> BoardFromJson(std::string_view text, BoardHost* host = nullptr);

}  // namespace tarnwick
