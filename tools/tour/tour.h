// What a chapter of the tour works with.
#pragma once

#include <filesystem>
#include <string>

#include "support/game/game.h"

namespace tarnwick {

class Tour {
 public:
  Tour(std::filesystem::path folder, Vec2 screenSize);

  // A first launch on a screen of the tour's size.
  Game::Setup NewDevice(std::uint64_t seed = 1) const;

  // Lets the game run for a moment and writes <name>.png. Throws if a resource was missing.
  void Shoot(Headless& game, const std::string& name, float wait = 0.6f) const;

 private:
  std::filesystem::path folder_;
  Vec2 screenSize_;
};

}  // namespace tarnwick
