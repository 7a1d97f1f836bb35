// How a big menu card shows the saved game.
#pragma once

#include "platform/engine/ui/view.h"
#include "widgets/game_names.h"

namespace tarnwick {

class GameBoard;

// Its variant, with its difficulty in the line under the name.
Presentation PresentationOfSaved(const GameBoard& board);
// To lay over the card's face: an invitation to resume, and each seat's tokens or points.
View SavedGameSummary(const GameBoard& board);

}  // namespace tarnwick
