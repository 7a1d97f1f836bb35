// The sound effects, each with a player of its own that outlives the scenes.
#pragma once

#include <boost/describe/enum.hpp>

namespace tarnwick {

enum class Sounds {
  ButtonTap,
  CardFlip,
  CardSlide,
  DealingCards,
  Lost,
  PieceMove,
  Won,
  PlayerPass,
  Gin,
  Knock,
  LevelUp,
  Mornel,
  CoinShower,
  SlotAlert,
  SlotPresent,
  SlotSpin,
};
BOOST_DESCRIBE_ENUM(Sounds, ButtonTap, CardFlip, CardSlide, DealingCards, Lost, PieceMove, Won,
                    PlayerPass, Gin, Knock, LevelUp, Mornel, CoinShower, SlotAlert, SlotPresent,
                    SlotSpin)

// Whichever operation comes first loads the sounds.
class SoundManager {
 public:
  static void Initialize();
  // From the beginning, unless sounds are switched off.
  static void PlaySound(Sounds sound);
  static void StopSound(Sounds sound);
  static void UpdatePlaySounds();
};

}  // namespace tarnwick
