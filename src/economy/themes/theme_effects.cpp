/*
 * Builds the animated effects of the themes out of particle systems. A table maps an effect's name
 * to one or more Drift records, and each record becomes a Party layer that fills the parent.
 * Nothing is built at registration: the templates hold only a name, and the layers and their
 * sprites are made when a template is instantiated.
 */
#include "economy/themes/theme_effects.h"

#include <map>
#include <string_view>

#include "economy/themes/theme_manager.h"
#include "platform/engine/resources.h"
#include "uikit/party.h"

namespace tarnwick {
namespace {

// How something floats across the screen. It appears anywhere and fades again, so that the screen
// is never empty while the first ones travel in from an edge.
struct Drift {
  std::string_view picture;
  int count;
  // Units a second, upwards.
  float rise;
  // The sideways radius of the swirl. The upright one is a third of it, so a sway of 3 swirls 3 by
  // 1.
  float sway;
  float scaleMin;
  float scaleMax;
  // Degrees a second.
  float spin = 0;
  float opacity = 1;
  float seconds = 5;
  Material material = Material::Normal;
};

// A name may occur more than once, and each entry adds a layer: "Snow" gives 44 small flakes and 8
// larger, fainter ones. A negative rise makes the particles fall.
const std::multimap<std::string_view, Drift> kEffects{
    {"Petals", {"Particles/Petal", 26, -55, 3, 0.35f, 0.7f, 70}},
    {"Leaves", {"Particles/Leaf", 18, -75, 5, 0.5f, 0.95f, 90}},
    {"Snow", {"Particles/Snow", 44, -60, 2, 0.25f, 0.55f, 0, 0.85f}},
    {"Snow", {"Particles/Snowflake", 8, -80, 3, 0.4f, 0.65f, 35, 0.6f}},
    {"Embers", {"Particles/Ember", 30, 70, 3, 0.3f, 0.7f, 0, 1, 2.5f, Material::Additive}},
    {"Fireflies", {"Particles/Firefly", 24, 0, 4, 0.5f, 1, 0, 1, 1.5f, Material::Additive}},
    {"Bubbles", {"Particles/Bubble", 22, 80, 2, 0.25f, 0.8f, 0, 0.5f}},
};

View Drifting(const Drift& drift) {
  return Group().With<Party>(Party::Settings{
      .creator = {.maxParticles = drift.count,
                  .spriteImage = {LoadSprite(drift.picture)},
                  .randomStart = 3},
      .mover = {.speed = 22,
                .gravity = {18, drift.rise},
                .randomGravity = true,
                .gravityMultiplier = 1,
                .swirlVelocity = {2.5f, 2},
                .randomVelocity = true,
                .randomDirection = true,
                .swirlRadius = {drift.sway, drift.sway / 3},
                .randomRadius = true},
      .spawner = {.resetOffscreen = true},
      .shaper = {.scaleMin = drift.scaleMin,
                 .scaleMax = drift.scaleMax,
                 .rotate = {0, 0, drift.spin},
                 .randomRotate = true,
                 .randomRotation = drift.spin != 0},
      .mixer = {.fxMaterial = drift.material, .colour = kWhite.WithAlpha(drift.opacity)},
      .fader = {
          .fadeIn = 1, .fadeDelay = drift.seconds, .fadeOut = 1.5f, .randomFadeDelay = true}});
}

// Entries with the same key keep the order of the table, so the layers of "Snow" are added as they
// are listed. An unknown name would give an empty node, but AddThemeEffects registers none.
Node& AddEffect(const std::string& name, Node& parent) {
  std::vector<View> layers;
  const auto [first, last] = kEffects.equal_range(name);
  for (auto layer = first; layer != last; ++layer) layers.push_back(Drifting(layer->second));
  return parent.Add(View(name).Fill().Holding(std::move(layers)));
}

}  // namespace

void AddThemeEffects(Resources& resources) {
  for (const ThemeConfiguration& theme : ThemeManager::Themes()) {
    for (const ThemePrefabConfiguration& prefab : theme.Prefabs()) {
      if (!kEffects.contains(prefab.file)) continue;
      // The path comes from GetPrefabPath, just as in ThemeManager::PlaceEffects, so that the
      // lookup there finds this template. The name is captured by value and does not depend on the
      // loop's references.
      resources.AddTemplate(
          theme.GetPrefabPath(prefab),
          [name = prefab.file](Node& parent) -> Node& { return AddEffect(name, parent); });
    }
  }
}

}  // namespace tarnwick
