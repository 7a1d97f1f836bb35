/*
 * Creates surfaces and works on their pixels. Bitmaps made here share one format whose byte order
 * matches Pixel, so RowOf can hand out rows as Pixel spans. Unpremultiply undoes Premultiply after
 * scaling and then bleeds colour into transparent edges. RoundedDistance and Coverage together
 * turn an outline into soft opacity.
 */
#include "platform/desktop/graphics/bitmap.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace tarnwick {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_BGRA32;

void BleedInto(Pixel& pixel, const Pixel& neighbour) {
  if (pixel.a == 0 && neighbour.a != 0) pixel = {neighbour.b, neighbour.g, neighbour.r, 0};
}

// A bled pixel keeps opacity 0 and so never serves as a source: colour travels one pixel and no
// further.
void BleedEdges(SDL_Surface& bitmap) {
  for (int y = 1; y < bitmap.h; ++y) {
    const auto above = RowOf(bitmap, y - 1);
    const auto row = RowOf(bitmap, y);
    for (std::size_t x = 1; x < row.size(); ++x) {
      for (Pixel* neighbour : {&row[x - 1], &above[x]}) {
        BleedInto(row[x], *neighbour);
        BleedInto(*neighbour, row[x]);
      }
    }
  }
}

}  // namespace

SdlSurface NewBitmap(PixelSize size) {
  SdlSurface bitmap(
      SDL_CreateRGBSurfaceWithFormat(0, std::max(1, size.x), std::max(1, size.y), 32, kFormat));
  if (!bitmap) throw std::bad_alloc();
  return bitmap;
}

std::span<Pixel> RowOf(const SDL_Surface& bitmap, int y) {
  auto* bytes = static_cast<std::byte*>(bitmap.pixels) + std::ptrdiff_t{y} * bitmap.pitch;
  return {reinterpret_cast<Pixel*>(bytes), static_cast<std::size_t>(bitmap.w)};
}

Pixel ToPixel(Color color) {
  const auto byte = [](float channel) {
    return static_cast<std::uint8_t>(std::lrint(std::clamp(channel, 0.0f, 1.0f) * 255));
  };
  return {byte(color.b), byte(color.g), byte(color.r), byte(color.a)};
}

PixelSize RoundToPixels(Vec2 size) { return {std::lround(size.x), std::lround(size.y)}; }

void Premultiply(SDL_Surface& bitmap) {
  SDL_PremultiplyAlpha(bitmap.w, bitmap.h, kFormat, bitmap.pixels, bitmap.pitch, kFormat,
                       bitmap.pixels, bitmap.pitch);
}

void Unpremultiply(SDL_Surface& bitmap) {
  for (int y = 0; y < bitmap.h; ++y) {
    for (Pixel& pixel : RowOf(bitmap, y)) {
      if (pixel.a == 0 || pixel.a == 255) continue;
      // Half the opacity is added to round: 64 at opacity 128 gives (16320 + 64) / 128 = 128. The
      // cap holds channels that exceed their opacity.
      for (std::uint8_t* channel : {&pixel.b, &pixel.g, &pixel.r}) {
        *channel = std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a);
      }
    }
  }
  BleedEdges(bitmap);
}

void Resample(SDL_Surface& from, SDL_Rect source, SDL_Surface& to, SDL_Rect target) {
  // The halving below would never reach an empty target: a width of 1 halves to (1 + 1) / 2 = 1
  // again.
  if (SDL_RectEmpty(&source) || SDL_RectEmpty(&target)) return;
  // Bilinear filtering reads two pixels each way, so a larger reduction goes by halves.
  if (source.w > 2 * target.w || source.h > 2 * target.h) {
    // From 1000 to 100 wide it goes 500, 250, 125, and the final stretch makes 100. Neither side
    // is halved below its target.
    const SDL_Rect half{0, 0, std::max(target.w, (source.w + 1) / 2),
                        std::max(target.h, (source.h + 1) / 2)};
    const SdlSurface smaller = NewBitmap({half.w, half.h});
    SDL_SoftStretchLinear(&from, &source, smaller.get(), &half);
    return Resample(*smaller, half, to, target);
  }
  SDL_SoftStretchLinear(&from, &source, &to, &target);
}

float RoundedDistance(Vec2 point, Vec2 halfSize, float radius) {
  // Both are measured from the centre of the corner's circle. With half size 10 by 10, radius 4
  // and point (9, 10) they are 3 and 4, so the distance is 5 - 4 = 1, outside.
  const float x = std::abs(point.x) - halfSize.x + radius;
  const float y = std::abs(point.y) - halfSize.y + radius;
  return (x > 0 && y > 0 ? std::sqrt(x * x + y * y) : std::max(x, y)) - radius;
}

// An outline through the pixel's centre covers half of it; from half a pixel inside, it counts in
// full.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

}  // namespace tarnwick
