// Short cuts for a test or a picture that is about one dialog, whoever may open it.
#pragma once

#include "economy/themes/theme_configuration.h"
#include "support/game/game.h"

namespace tarnwick {

// Changes to a scene in the current theme that holds nothing else.
Node& SetStage(Game& game, ThemePosition position = ThemePosition::Main);

// Lets days pass until the game has chosen a special offer for the player. It is not yet running.
void AwaitSpecialOffer(Game& game);

}  // namespace tarnwick
