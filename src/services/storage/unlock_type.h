// What coins can buy. The name of a value is its key in the unlock record and on the backend.
#pragma once

#include <boost/describe/enum.hpp>

namespace tarnwick {

// The variants carry the numbers that they have in GameVariant.
enum class UnlockType {
  None = -1,
  Expert,
  CutThroat,
  NoElimination,
  Banking,
  Switch,
  JokerPack1,
  JokerPack2,
  JokerPack3,
  HalloweenTheme,
  FallTheme,
  SummerTheme,
  ChristmasTheme,
  WinterTheme,
  SpringTheme,
};
BOOST_DESCRIBE_ENUM(UnlockType, None, Expert, CutThroat, NoElimination, Banking, Switch, JokerPack1,
                    JokerPack2, JokerPack3, HalloweenTheme, FallTheme, SummerTheme, ChristmasTheme,
                    WinterTheme, SpringTheme)

}  // namespace tarnwick
