// Points, rectangles, transforms and colours. Lengths are canvas units, and y points up.
#pragma once

#include <cmath>
#include <cstdint>

#include <glm/vec2.hpp>

namespace tarnwick {

using Vec2 = glm::vec2;

inline float Length(Vec2 vector) { return std::hypot(vector.x, vector.y); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float amount) { return from + (to - from) * amount; }
// Counter-clockwise.
Vec2 Rotated(Vec2 vector, float degrees);

enum class Axis { Horizontal, Vertical };

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 centre, Vec2 size) {
    return {centre - size / 2.0f, centre + size / 2.0f};
  }

  Vec2 Centre() const { return (min + max) / 2.0f; }
  Vec2 Size() const { return max - min; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const;
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  Rect Intersection(const Rect& other) const;

  bool operator==(const Rect&) const = default;
};

struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  static constexpr Insets Symmetric(float x, float y) { return {x, y, x, y}; }

  Vec2 Total() const { return {left + right, top + bottom}; }
  // How far the centre of what is inside lies from the centre of the whole.
  Vec2 Shift() const { return Vec2(left - right, bottom - top) / 2.0f; }

  bool operator==(const Insets&) const = default;
};

// Scales, then turns, then moves. It cannot shear, so a turned child of an unevenly scaled parent
// keeps its right angles.
struct Transform {
  Vec2 origin{0};
  Vec2 scale{1};
  float rotation = 0;

  Vec2 Apply(Vec2 point) const { return origin + Rotated(point * scale, rotation); }
  Vec2 Unapply(Vec2 point) const { return Rotated(point - origin, -rotation) / scale; }
  // The upright rectangle that holds `rect` once transformed.
  Rect Bounds(const Rect& rect) const;
  Transform operator*(const Transform& inner) const;

  bool operator==(const Transform&) const = default;
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](unsigned shift) { return float((rgb >> shift) & 0xFFU) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }

  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float amount) {
  const auto mix = [amount](float a, float b) { return a + (b - a) * amount; };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

// Points of a rectangle as fractions of it, for anchors and pivots.
namespace Anchor {
inline const Vec2 kTopLeft{0, 1};
inline const Vec2 kTop{0.5f, 1};
inline const Vec2 kTopRight{1, 1};
inline const Vec2 kLeft{0, 0.5f};
inline const Vec2 kCentre{0.5f, 0.5f};
inline const Vec2 kRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0};
inline const Vec2 kBottom{0.5f, 0};
inline const Vec2 kBottomRight{1, 0};
}  // namespace Anchor

}  // namespace tarnwick
