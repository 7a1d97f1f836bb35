// A frame as the renderer's own operations, and the parts of the screen in which two frames differ.
#pragma once

#include <array>
#include <vector>

#include "platform/desktop/graphics/bitmap.h"

namespace tarnwick {

struct Area : SDL_Rect {
  bool IsEmpty() const { return SDL_RectEmpty(this); }
  bool Overlaps(const Area& other) const { return SDL_HasIntersection(this, &other); }
  Area Intersection(const Area& other) const;
  Area Union(const Area& other) const;

  bool operator==(const Area& other) const { return SDL_RectEquals(this, &other); }
};

// Where a picture paints every pixel opaque and hides what lies beneath it: its widest and its
// tallest such rectangles, which for a card with rounded corners leave only the corners out.
using Covers = std::array<Area, 2>;

struct Stroke {
  // Every pixel that it may change.
  Area Reach() const;
  // Only worth calling for an area that it reaches.
  void Draw(SDL_Renderer& renderer, const Area& within) const;

  bool operator==(const Stroke&) const = default;

  // Without one, the target is filled with the colour.
  SDL_Texture* texture = nullptr;
  Area target{};
  Area clip{};
  Pixel color{};
  SDL_BlendMode blendMode = SDL_BLENDMODE_BLEND;
  // Degrees, clockwise.
  float rotation = 0;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  // The texture has the colour's opacity in it already.
  bool isFaded = false;
  // The part of the target, before it is turned, outside which the picture is clear and so changes
  // nothing. Empty for all of it.
  Area ink{};
  // On screen. Often empty.
  Covers covers{};
};

using Strokes = std::vector<Stroke>;

// Areas that do not overlap, outside which both paint the same picture. What the same strokes hide
// in both, above everything that changed there, is left out.
std::vector<Area> Differences(const Strokes& before, const Strokes& after);

}  // namespace tarnwick
