/*
 * Looks up the words and colour for a variant or difficulty in a constant table, and derives its
 * picture's path from the enumerator's name. Both overloads share one template, which uses the
 * enum's value as the row number.
 */
#include "widgets/game_names.h"

#include <array>

#include "platform/core/enums.h"
#include "widgets/palette.h"

namespace tarnwick {
namespace {

struct Entry {
  const char* name;
  const char* blurb;
  Color color;
};

constexpr Color kDarkMoss = Color::Hex(0x2F9468);
constexpr Color kDarkGold = Color::Hex(0xB9791A);

// Rows are found by position, so they have to follow the order of GameVariant. A swapped pair
// would compile and show the wrong words.
constexpr std::array<Entry, 5> kVariants{{
    {"Regular", "Be the last one at the table", Palette::kLake},
    {"Cut Throat", "Three of a kind counts 30.5", Palette::kEmber},
    {"No Elimination", "Five hands, most points wins", kDarkMoss},
    {"Banking", "Best hand takes the pot", kDarkGold},
    {"Switch", "Trade with two table hands", Palette::kPlum},
}};

// In the order of Difficulty, for the same reason.
constexpr std::array<Entry, 4> kDifficulties{{
    {"Easy", "Gentle rivals, two tokens", kDarkMoss},
    {"Medium", "Steady rivals, three tokens", Palette::kSky},
    {"Hard", "Sharp rivals, four tokens", Palette::kEmber},
    {"Expert", "Rivals who miss nothing", Palette::kPlum},
}};

template <class Enum, std::size_t Count>
Presentation Present(const std::array<Entry, Count>& entries, const char* folder, Enum value) {
  // A value without a row throws std::out_of_range instead of reading past the table.
  const Entry& entry = entries.at(static_cast<std::size_t>(value));
  // The path uses the enumerator's name and not the displayed one: rewording a row leaves the
  // picture alone, but renaming an enumerator changes the file that is looked for.
  return {entry.name, entry.blurb, entry.color, folder + Enums::Name(value)};
}

}  // namespace

Presentation PresentationOf(GameVariant variant) {
  return Present(kVariants, "Variants/", variant);
}

Presentation PresentationOf(Difficulty difficulty) {
  return Present(kDifficulties, "Difficulties/", difficulty);
}

}  // namespace tarnwick
