// Where everything lies on the three kinds of table.
#pragma once

#include <sigc++/sigc++.h>

#include "cardgame/rules/moves.h"
#include "platform/engine/ui/view.h"

namespace tarnwick {

enum class TableLayout { Standard, Banking, Switch };

// The buttons on the table that are the controller's to answer.
struct TableActions {
  sigc::slot<void(HandSelectSource)> swap;
  sigc::slot<void(HandSelectSource)> refresh;
  Action hint;
};

// A point of the 16:9 table, and the edges that it keeps to when the screen has room to spare:
// from -1 for the left or the bottom to 1 for the right or the top.
struct Spot {
  Spot Moved(float x, float y) const { return {at + Vec2(x, y), edge}; }
  View Put(View view) const;

  Vec2 at{0};
  Vec2 edge{0};
};

// Where the local player's buttons are.
inline const Spot kButtonCorner{{860, -424}, {0.7f, -0.7f}};

// Fills the screen, and has the GameView on it.
View TableView(TableLayout layout, const TableActions& actions);

}  // namespace tarnwick
