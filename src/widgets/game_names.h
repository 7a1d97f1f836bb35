// How variants and difficulties are shown: in words, in a colour and as a picture.
#pragma once

#include <string>

#include "cardgame/rules/game_configuration.h"
#include "platform/engine/geometry.h"

namespace tarnwick {

struct Presentation {
  std::string name;
  // One short line on what it is.
  std::string blurb;
  Color color;
  std::string picture;
};

Presentation PresentationOf(GameVariant variant);
Presentation PresentationOf(Difficulty difficulty);

}  // namespace tarnwick
