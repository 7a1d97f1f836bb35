/*
 * Does the arithmetic for turned points, rectangles and nested transforms that layout and hit
 * tests build on.
 */
#include "platform/engine/geometry.h"

#include <algorithm>
#include <numbers>

namespace tarnwick {

Vec2 Rotated(Vec2 vector, float degrees) {
  if (degrees == 0) return vector;
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float sine = std::sin(radians);
  const float cosine = std::cos(radians);
  return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

bool Rect::Contains(Vec2 point) const {
  return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

// Rectangles that lie apart give a max below min, which IsEmpty reports: 0 to 1 and 2 to 3 give 2
// to 1.
Rect Rect::Intersection(const Rect& other) const {
  return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
          {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

// Adds the reach of both turned sides: 4 by 2 turned by 90 degrees becomes 2 by 4.
Rect Transform::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size() * scale;
  const Vec2 across = Rotated({size.x, 0}, rotation);
  const Vec2 up = Rotated({0, size.y}, rotation);
  return Rect::Around(Apply(rect.Centre()),
                      {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

// Applies `inner` first. Mirroring one axis reverses its turn; mirroring both does not.
Transform Transform::operator*(const Transform& inner) const {
  const bool mirrored = scale.x * scale.y < 0;
  return {Apply(inner.origin), scale * inner.scale,
          rotation + (mirrored ? -inner.rotation : inner.rotation)};
}

}  // namespace tarnwick
