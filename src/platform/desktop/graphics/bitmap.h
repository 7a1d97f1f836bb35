// Pictures in memory, as 32-bit ARGB surfaces, and the few things that are done to their pixels.
#pragma once

#include <cstdint>
#include <span>

#include <glm/vec2.hpp>

#include "platform/desktop/sdl.h"
#include "platform/engine/geometry.h"

namespace tarnwick {

using PixelSize = glm::ivec2;

struct Pixel {
  bool operator==(const Pixel&) const = default;

  std::uint8_t b, g, r, a;
};

// Transparent, and at least one pixel each way.
SdlSurface NewBitmap(PixelSize size);
inline PixelSize SizeOf(const SDL_Surface& bitmap) { return {bitmap.w, bitmap.h}; }
std::span<Pixel> RowOf(const SDL_Surface& bitmap, int y);
Pixel ToPixel(Color color);
PixelSize RoundToPixels(Vec2 size);

// Scaling mixes pixels correctly only while their colours are multiplied by their opacity.
void Premultiply(SDL_Surface& bitmap);
// Also gives transparent pixels a neighbour's colour, or turning the picture would darken its edge.
void Unpremultiply(SDL_Surface& bitmap);

// Smooth at any ratio.
void Resample(SDL_Surface& from, SDL_Rect source, SDL_Surface& to, SDL_Rect target);

// The distance to the outline of a rounded rectangle about the origin: negative inside.
float RoundedDistance(Vec2 point, Vec2 halfSize, float radius);
// How much of a pixel lies inside an outline at that distance.
float Coverage(float distance);

// A paint made into pixels: its rectangle with the same margin on opposite sides.
struct Raster {
  SdlSurface bitmap;
  bool opaque = false;
};

}  // namespace tarnwick
