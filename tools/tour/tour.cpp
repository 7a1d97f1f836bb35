/*
 * Runs a game briefly, saves its screen as a picture, and stops the tour if a resource was
 * missing.
 */
#include "tour.h"

namespace tarnwick {

Tour::Tour(std::filesystem::path folder, Vec2 screenSize)
    : folder_(std::move(folder)), screenSize_(screenSize) {
  std::filesystem::create_directories(folder_);
}

Game::Setup Tour::NewDevice(std::uint64_t seed) const {
  return {.device = {.seed = seed, .screenSize = screenSize_}};
}

void Tour::Shoot(Headless& game, const std::string& name, float wait) const {
  game.Run(wait);
  const auto file = folder_ / (name + ".png");
  game.SavePicture(file);
  fmt::print("{}\n", file.string());
  // Read after saving, so the picture is there even when this throws.
  for (const auto& line : game.GetLog().Lines()) {
    if (line.text.starts_with("Missing resource")) throw std::runtime_error(line.text);
  }
}

}  // namespace tarnwick
