#include "support/game/game.h"

#include "app/application.h"
#include "services/scenes/scene_names.h"

namespace tarnwick {

Game::Game() : Game(Setup{}) {}

Game::Game(const Setup& setup)
    : Headless(setup.device), outside_(OutsideDoubles::Install(setup.world)) {
  if (setup.beforeStart) setup.beforeStart(*this);
  StartApplication();
  WaitForScene(Scenes::kMainMenu);
}

Game::Setup Game::NextLaunch() const {
  Device device = GetDevice();
  // A real launch never repeats a seed, and the identities of cards rely on that.
  device.seed = Random(device.seed).Bits();
  return {device, outside_.world};
}

void Restart(std::unique_ptr<Game>& game) {
  const Game::Setup setup = game->NextLaunch();
  game.reset();
  game = std::make_unique<Game>(setup);
}

}  // namespace tarnwick
