// SDL's mouse, touch and keyboard events as the engine's input.
#pragma once

#include <optional>

#include <SDL.h>

#include "platform/engine/input.h"

namespace tarnwick {

// On a HiDPI display the window has more pixels than the points in which SDL reports the mouse.
std::optional<Input> TranslateInput(const SDL_Event& event, Vec2 windowPoints, Vec2 windowPixels);

}  // namespace tarnwick
