// The whole game, headless, against scripted outside services.
#pragma once

#include <functional>
#include <memory>

#include "support/doubles/outside_doubles.h"
#include "support/headless/headless.h"

namespace tarnwick {

class Game final : public Headless {
 public:
  // The default is a first launch.
  struct Setup {
    Device device;
    OutsideWorld world;
    // Runs before the first scene, to script the doubles or to choose a store flavour.
    std::function<void(Game&)> beforeStart;
  };

  // Returns with the main menu loaded.
  Game();
  explicit Game(const Setup& setup);

  OutsideDoubles& Outside() const { return outside_; }
  // The same device and the same world, for when this run has ended.
  Setup NextLaunch() const;

 private:
  OutsideDoubles& outside_;
};

// Quits the game and starts it again.
void Restart(std::unique_ptr<Game>& game);

}  // namespace tarnwick
