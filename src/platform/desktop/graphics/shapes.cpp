/*
 * Draws boxes and meshes into rasters with smooth edges. For a box, RasteriseBox asks BoxShader
 * for the colour at the centre of each pixel that it cannot fill in by symmetry, and the shader
 * works from the distance to the rounded outline. A mesh is drawn by a software renderer of its
 * own on a larger bitmap, which is then scaled down.
 */
#include "platform/desktop/graphics/shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/tween.h"

namespace tarnwick {
namespace {

Color Over(Color top, Color bottom) {
  // Colours are not premultiplied, so the mix is weighted by the top's share of the joint alpha:
  // 0.5 over 0.5 gives 0.75, with two thirds of the colour from the top. Two clear colours would
  // divide by zero.
  const float alpha = top.a + bottom.a * (1 - top.a);
  return alpha > 0 ? Lerp(bottom, top, top.a / alpha).WithAlpha(alpha) : top;
}

// A box's style measured in pixels, about its centre and with y down.
class BoxShader {
 public:
  // Keeps a reference to the style, which has to outlive the shader. A border or shadow that is
  // present measures at least one pixel, so it does not vanish at small scales.
  BoxShader(const BoxStyle& style, PixelSize size, float pixelsPerUnit)
      : style_(style),
        half_(Vec2(size) / 2.0f),
        radius_(std::min({style.radius * pixelsPerUnit, half_.x, half_.y})),
        border_(style.borderWidth > 0 ? std::max(1.0f, style.borderWidth * pixelsPerUnit) : 0),
        blur_(style.shadow.a > 0 ? std::max(1.0f, style.shadowBlur * pixelsPerUnit) : 0),
        drop_(style.shadow.a > 0 ? style.shadowDrop * pixelsPerUnit : 0) {}

  // Leaves room for the shadow on every side, and one pixel more for the smoothed edge: a blur of
  // 6 with a drop of 4 makes 11.
  int Margin() const { return static_cast<int>(std::ceil(blur_ + std::abs(drop_))) + 1; }
  // Further than this from the left edge, a row no longer changes.
  float EdgeWidth() const { return std::max({radius_, border_, blur_}) + 1; }

  Color At(Vec2 point) const {
    const float distance = RoundedDistance(point, half_, radius_);
    // Runs from 0 at the top of the box to 1 at the bottom. Points in the margin lie beyond both,
    // hence the clamp.
    const float depth = std::clamp((point.y / half_.y + 1) / 2, 0.0f, 1.0f);
    Color body = Lerp(style_.fill, style_.fillBottom.value_or(style_.fill), depth);
    if (border_ > 0) {
      // Adding the border's width to the distance measures against an outline that much further
      // in, so this is 1 on the border and falls to 0 inside it.
      const float onBorder = 1 - Coverage(distance + border_);
      body = Over(style_.border.WithAlpha(style_.border.a * onBorder), body);
    }
    const float inside = Coverage(distance);
    // The shadow counts only where the body does not cover the pixel, so it does not show through
    // a translucent box.
    const float alpha = body.a * inside + ShadowAt(point) * (1 - inside);
    if (alpha <= 0) return body.WithAlpha(0);
    return Lerp(style_.shadow, body, body.a * inside / alpha).WithAlpha(alpha);
  }

 private:
  float ShadowAt(Vec2 point) const {
    if (blur_ <= 0) return 0;
    const float distance = RoundedDistance(point - Vec2(0, drop_), half_, radius_);
    // The shadow fades across the outline, half on each side: with a blur of 8, the value eased is
    // 1 at 8 pixels inside, 0.5 on the outline and 0 at 8 pixels outside.
    return style_.shadow.a * Eased(Ease::InOut, 0.5f - distance / (2 * blur_));
  }

  const BoxStyle& style_;
  Vec2 half_;
  float radius_;
  float border_;
  float blur_;
  float drop_;
};

}  // namespace

Raster RasteriseBox(const BoxStyle& style, PixelSize size, float pixelsPerUnit) {
  const BoxShader shader(style, size, pixelsPerUnit);
  SdlSurface bitmap = NewBitmap(size + 2 * shader.Margin());
  const Vec2 centre = Vec2(SizeOf(*bitmap)) / 2.0f;
  // Limited to half the row, rounded up, so that both sides meet in a narrow box: 5 pixels need 3
  // columns, the middle one being its own mirror image.
  const int edge =
      std::min((bitmap->w + 1) / 2, shader.Margin() + static_cast<int>(shader.EdgeWidth()) + 1);
  for (int y = 0; y < bitmap->h; ++y) {
    const auto row = RowOf(*bitmap, y);
    // The whole row takes the colour of its middle, and the loop below then replaces only the
    // columns near the sides.
    std::ranges::fill(row, ToPixel(shader.At({0, static_cast<float>(y) + 0.5f - centre.y})));
    for (int x = 0; x < edge; ++x) {
      row[x] = row[bitmap->w - 1 - x] = ToPixel(shader.At(Vec2(x, y) + 0.5f - centre));
    }
  }
  return {std::move(bitmap)};
}

Raster RasteriseMesh(const Mesh& mesh, PixelSize size, Vec2 pixelsPerUnit) {
  // SDL draws triangles with hard edges, so they are drawn large and then reduced.
  constexpr int kOversampling = 4;
  SdlSurface bitmap = NewBitmap(size + 2);
  const SdlSurface large = NewBitmap(SizeOf(*bitmap) * kOversampling);
  const Vec2 centre = Vec2(SizeOf(*large)) / 2.0f;

  std::vector<SDL_Vertex> vertices;
  for (const Mesh::Vertex& vertex : mesh.vertices) {
    // Meshes have y upwards and bitmaps downwards, hence the minus. At 10 pixels to a unit, a
    // vertex at 1, 1 lands 40 pixels right of the centre and 40 above it.
    const Vec2 at = centre + vertex.position * pixelsPerUnit * Vec2(kOversampling, -kOversampling);
    const Pixel color = ToPixel(vertex.color);
    vertices.push_back({{at.x, at.y}, {color.r, color.g, color.b, color.a}, {}});
  }
  const SdlRenderer renderer(SDL_CreateSoftwareRenderer(large.get()));
  SDL_RenderGeometry(renderer.get(), nullptr, vertices.data(), static_cast<int>(vertices.size()),
                     nullptr, 0);
  // SDL queues the triangles, and they have to be in the bitmap before Premultiply reads it.
  SDL_RenderFlush(renderer.get());

  Premultiply(*large);
  Resample(*large, large->clip_rect, *bitmap, bitmap->clip_rect);
  Unpremultiply(*bitmap);
  return {std::move(bitmap)};
}

}  // namespace tarnwick
