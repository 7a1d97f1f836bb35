/*
 * Turns what nodes draw into commands in screen pixels on one shared list, while each nested
 * context is a copy, so its tint and clip never reach its parent.
 */
#include "platform/engine/draw_list.h"

namespace tarnwick {
namespace {

// Shadows and tall letters reach beyond their rectangle, by less than this.
constexpr float kOverhang = 80;

}  // namespace

void Mesh::AddQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color) {
  // Two triangles, a b c and c d a, so the corners must follow the outline.
  for (const Vec2 corner : {a, b, c, c, d, a}) vertices.push_back({corner, color});
}

DrawContext::DrawContext(DrawList& list, Vec2 screenSize, float pixelsPerUnit)
    : list_(&list),
      screenCentre_(screenSize / 2.0f),
      toPixels_{.scale = Vec2(pixelsPerUnit)},
      clip_{{0, 0}, screenSize} {}

DrawContext DrawContext::Inside(const Transform& child, float opacity) const {
  DrawContext inside = *this;
  inside.toPixels_ = toPixels_ * child;
  inside.tint_.a *= opacity;
  return inside;
}

void DrawContext::Add(Paint paint, const Rect& rect, Color tint) const {
  tint = tint * tint_;
  if (tint.a <= 0 || rect.IsEmpty()) return;
  const Rect reach = PixelBounds({rect.min - kOverhang, rect.max + kOverhang});
  if (!reach.Overlaps(clip_)) return;
  // The overhang is equal on all sides, so the centre of reach is still that of rect.
  list_->push_back({std::move(paint), rect.Size(), reach.Centre(), toPixels_.scale,
                    toPixels_.rotation, tint, clip_});
}

Rect DrawContext::PixelBounds(const Rect& rect) const {
  const Rect bounds = toPixels_.Bounds(rect);
  // Here y counts upwards from the screen's centre: on 1280 by 720 pixels, (100, 50) becomes (740,
  // 310).
  return Rect::Around(screenCentre_ + bounds.Centre() * Vec2(1, -1), bounds.Size());
}

}  // namespace tarnwick
