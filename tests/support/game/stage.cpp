/*
 * Brings a game to the point where a dialog can be shown by itself: on a bare themed scene, or
 * with a special offer due. Both work on a game that is already running and change its scene, its
 * records or its clock.
 */
#include "support/game/stage.h"

#include "economy/currency/currency_manager.h"
#include "economy/themes/theme_manager.h"
#include "services/storage/statistics_access_layer.h"

namespace tarnwick {

Node& SetStage(Game& game, ThemePosition position) {
  Engine& engine = game.GetEngine();
  engine.AddScene("Stage", [position](Node& scene) { ThemeManager::Dress(scene, position); });
  engine.LoadScene("Stage");
  // Lets the load take effect before the scene's root is handed out.
  game.Frame();
  return game.Scene();
}

void AwaitSpecialOffer(Game& game) {
  constexpr int kMostDays = 60;
  // A newcomer gets none.
  CurrencyManager::SetJokerUnlocked(true);
  for (const bool won : {true, false}) {
    StatisticsAccessLayer::UpdateGameStatistics(GameVariant::Regular, Difficulty::Easy, won);
  }
  for (int day = 0; !CurrencyManager::ShouldDisplaySpecialOffer(); ++day) {
    // The offer is looked for before the limit, so one that appears after the 60th skipped day
    // still counts.
    if (day == kMostDays) throw std::runtime_error("No special offer ever came");
    game.SkipTime(std::chrono::days(1));
  }
}

}  // namespace tarnwick
