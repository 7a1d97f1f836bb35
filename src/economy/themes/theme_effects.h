// The weather of the themes: petals, leaves, snow, embers, fireflies and bubbles.
#pragma once

namespace tarnwick {

class Resources;

// Adds a template for each effect that the theme catalogue names and that is known here.
void AddThemeEffects(Resources& resources);

}  // namespace tarnwick
