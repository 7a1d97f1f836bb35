// The words and pictures that teach the game.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/engine/ui/view.h"

namespace tarnwick {

enum class InstructionsType { Overview, GameVariations, Credits, Online };

inline constexpr float kInstructionPageWidth = 1160;

View InstructionPage(InstructionsType type);

// A small fan of cards, named as in "Cards/". One that does not count is written with a leading
// minus and is shown dimmed: ExampleHand({"AH", "KH", "-4C"}, 200).
View ExampleHand(std::initializer_list<std::string_view> cards, float cardHeight);

}  // namespace tarnwick
