// What the house ads say and show.
#pragma once

#include <array>
#include <string_view>

namespace tarnwick {

// The texts are views, so what they point at must outlast the spot; the literals below live as
// long as the program.
struct HouseSpot {
  struct Exhibit {
    std::string_view picture;
    std::string_view caption;
  };

  std::string_view background;
  std::string_view headline;
  std::string_view line;
  // Shown left to right in this order. HouseAdScreen steps its cards by 480 from -480, so a fourth
  // would stand at 960.
  std::array<Exhibit, 3> exhibits;
};

// HouseAds goes round in this order: after entry 3 it continues with 0, 1 and 2. It wraps by the
// array's size, so a new spot needs no change there, just a larger count here.
inline constexpr std::array<HouseSpot, 4> kHouseSpots{{
    {"Themes/Autumn/Background",
     "Five ways to reach 31",
     "Level up, earn coins and unlock them all.",
     {{{"Variants/CutThroat", "Cut Throat"},
       {"Variants/Banking", "Banking"},
       {"Variants/Switch", "Switch"}}}},
    {"Themes/Winter/Background",
     "A table for every season",
     "Ten themes, each with cards of its own.",
     {{{"Themes/Blossom/CardBack", "Blossom"},
       {"Themes/Lanterns/CardBack", "Lantern Feast"},
       {"Themes/Reef/CardBack", "Coral Reef"}}}},
    {"Themes/Lanterns/Background",
     "Something new every day",
     "Come back tomorrow: the prizes are on the house.",
     {{{"Modes/DailyBonus", "A free spin"},
       {"Modes/Challenge", "A challenge"},
       {"Store/Coins4", "Coins to win"}}}},
    {"Themes/Glade/Background",
     "Who knocks first?",
     "Take a seat across from a real opponent.",
     {{{"Modes/Online", "Play for chips"},
       {"Modes/Friendly", "Invite a friend"},
       {"Store/Chips5", "Raise the stakes"}}}},
}};

}  // namespace tarnwick
