// What the world outside does to a game.
#pragma once

#include <string>

#include "monkey/dice.h"
#include "support/game/game.h"

namespace tarnwick {

// Before a start: the store flavour, who can sign in, the remote values and the state of the net.
void ChooseCircumstances(Game& game, Dice& dice);

// Makes a service fail, dawdle or fall silent, and says which and how.
std::string DisturbService(OutsideDoubles& outside, Dice& dice);
// Every service works again, and gives the answers that it held back.
void RestoreServices(OutsideDoubles& outside);

}  // namespace tarnwick
