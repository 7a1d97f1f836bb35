// Gets a test to where a player of some standing would be, and through the main menu.
#pragma once

#include <functional>
#include <string_view>

#include "cardgame/rules/game_configuration.h"
#include "support/game/game.h"

namespace tarnwick {

// The second launch of a guest of level 2 who has seen every introduction and has 1000 chips. The
// first launch runs on `firstLaunch`'s device, with `prepare` at its end, and is over on return.
Game::Setup ReturningPlayer(const Game::Setup& firstLaunch = {},
                            const std::function<void()>& prepare = {});

// For `prepare`: every variant and Expert, at no cost.
void UnlockEverything();

// Stores a game that has been dealt, as leaving its table would.
void SaveDealtGame(GameVariant variant, GameType type = GameType::Single);

// Scrolls to a card of the menu and taps it.
void TapCard(Game& game, std::string_view name);
// Taps the promotion away if one stands in for the interstitial.
void WaitForSceneAfterMenu(Game& game, std::string_view scene);
// From the single-player options to the table. The variant and the difficulty must be unlocked, and
// a saved game, which is given up, must be of another variant.
void StartGameFromMenu(Game& game, GameVariant variant = GameVariant::Regular,
                       Difficulty difficulty = Difficulty::Easy);

}  // namespace tarnwick
