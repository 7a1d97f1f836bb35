/*
 * Turns a sprite into a raster of an exact size in pixels. RasteriseSprite has Decode read the
 * picture, from the file that FileName picks or from memory, and then resamples it whole, cropped
 * or in nine slices. Blending neighbours needs premultiplied colours, so those steps stand between
 * Premultiply and Unpremultiply, and corners are rounded last, on the alpha alone.
 */
#include "platform/desktop/graphics/pictures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <SDL_image.h>
#include <fmt/format.h>

namespace tarnwick {
namespace {

// The smallest file that needs no enlarging to speak of.
std::string FileName(const SpriteInfo& sprite, float magnification) {
  // Scales are percentages, and 98 in place of 100 lets a file be enlarged by about 2 percent: at
  // 1.02 the bound is 99.96, so the file at 100 still serves. The search takes the first that is
  // enough and falls back on the last, so the scales have to be in rising order.
  const auto enough = std::ranges::find_if(sprite.scales, [&](int percent) {
    return static_cast<float>(percent) >= magnification * 98;
  });
  const int percent = enough != sprite.scales.end() ? *enough : sprite.scales.back();
  return fmt::format("{}@{}.{}", sprite.path, percent, sprite.format);
}

SdlSurface Decode(Resources& resources, const SpriteInfo& sprite, float magnification) {
  SdlSurface decoded;
  if (!sprite.scales.empty()) {
    const std::string file = FileName(sprite, magnification);
    decoded.reset(IMG_Load((resources.Folder() / file).c_str()));
    if (!decoded) resources.ReportMissing(file);
  } else {
    const auto length = static_cast<int>(sprite.encoded.size());
    // SDL_TRUE has the loader close the stream, whether or not it can read the picture.
    decoded.reset(IMG_Load_RW(SDL_RWFromConstMem(sprite.encoded.data(), length), SDL_TRUE));
  }
  // One format for every source lets the later steps treat the rows as pixels.
  return SdlSurface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_BGRA32, 0)
                            : nullptr);
}

SDL_Rect CentreCrop(PixelSize source, PixelSize target) {
  const Vec2 ratio = Vec2(source) / Vec2(target);
  // The smaller ratio gives the largest crop that fits: for a source of 400 by 300 and a target of
  // 100 by 100 it is 3, so the crop is 300 by 300 and starts at 50, 0.
  const PixelSize crop = RoundToPixels(Vec2(target) * std::min(ratio.x, ratio.y));
  return {(source.x - crop.x) / 2, (source.y - crop.y) / 2, crop.x, crop.y};
}

// The four edges of three bands. Borders that do not fit share the length between them.
std::array<int, 4> Bands(int start, int length, float first, float last) {
  // Borders of 8 and 12 in a length of 10 are halved, giving the edges 0, 4, 4 and 10 with nothing
  // between them. The inner maximum avoids dividing by zero when there are no borders.
  const float squeeze = std::min(1.0f, static_cast<float>(length) / std::max(1.0f, first + last));
  return {start, start + static_cast<int>(first * squeeze),
          start + length - static_cast<int>(last * squeeze), start + length};
}

void ResampleSliced(SDL_Surface& from, const SpriteInfo& sprite, SDL_Surface& to, SDL_Rect target,
                    float pixelsPerUnit) {
  const Insets& slice = sprite.slice;
  // Pixels of the chosen file to a unit, so the slices fall in the same place whichever scale was
  // read.
  const float density = static_cast<float>(from.w) / sprite.size.x;
  const auto fromX = Bands(0, from.w, slice.left * density, slice.right * density);
  const auto fromY = Bands(0, from.h, slice.top * density, slice.bottom * density);
  const auto toX =
      Bands(target.x, target.w, slice.left * pixelsPerUnit, slice.right * pixelsPerUnit);
  const auto toY =
      Bands(target.y, target.h, slice.top * pixelsPerUnit, slice.bottom * pixelsPerUnit);
  for (std::size_t y = 0; y < 3; ++y) {
    for (std::size_t x = 0; x < 3; ++x) {
      Resample(from, {fromX[x], fromY[y], fromX[x + 1] - fromX[x], fromY[y + 1] - fromY[y]}, to,
               {toX[x], toY[y], toX[x + 1] - toX[x], toY[y + 1] - toY[y]});
    }
  }
}

void RoundCorners(SDL_Surface& bitmap, PixelSize size, float radius) {
  // Half of the picture without its margin, while the centre below is that of the bitmap with it.
  // Measured from the centre, the two agree.
  const Vec2 half = Vec2(size) / 2.0f;
  const Vec2 centre = Vec2(SizeOf(bitmap)) / 2.0f;
  radius = std::min({radius, half.x, half.y});
  for (int y = 0; y < bitmap.h; ++y) {
    const auto row = RowOf(bitmap, y);
    for (int x = 0; x < bitmap.w; ++x) {
      const float inside = Coverage(RoundedDistance(Vec2(x, y) + 0.5f - centre, half, radius));
      row[x].a = static_cast<std::uint8_t>(static_cast<float>(row[x].a) * inside);
    }
  }
}

}  // namespace

Raster RasteriseSprite(Resources& resources, const SpritePaint& paint, PixelSize size,
                       float pixelsPerUnit) {
  const SpriteInfo& sprite = *paint.sprite;
  const bool sliced = paint.fit == ImageFit::Sliced;
  const Vec2 stretch = Vec2(size) / sprite.size;
  // The borders of a sliced sprite are drawn at the scale of the screen, however far its middle
  // stretches, so that scale picks the file.
  const SdlSurface source =
      Decode(resources, sprite, sliced ? pixelsPerUnit : std::max(stretch.x, stretch.y));
  if (!source) return {};

  // The transparent margin is what smooths the edges of a turned picture.
  const bool opaque = sprite.format == "jpg" && paint.cornerRadius == 0;
  const int margin = opaque ? 0 : 1;
  SdlSurface bitmap = NewBitmap(size + 2 * margin);
  const SDL_Rect target{margin, margin, size.x, size.y};

  if (!opaque) Premultiply(*source);
  if (sliced) {
    ResampleSliced(*source, sprite, *bitmap, target, pixelsPerUnit);
  } else {
    const bool cropped = paint.fit == ImageFit::Cover;
    Resample(*source, cropped ? CentreCrop(SizeOf(*source), size) : source->clip_rect, *bitmap,
             target);
  }
  if (!opaque) Unpremultiply(*bitmap);
  if (paint.cornerRadius > 0) RoundCorners(*bitmap, size, paint.cornerRadius * pixelsPerUnit);
  return {std::move(bitmap), opaque};
}

}  // namespace tarnwick
