/*
 * Compares rectangles edge by edge on each axis, counting shared edges as contact. The threshold
 * test builds on Intersection, which builds on the plain overlap test.
 */
#include "cardgame/cards/rectangle.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace tarnwick {

bool Rectangle::ContainsPoint(double px, double py) const {
  return x <= px && px <= x + width && y <= py && py <= y + height;
}

bool Rectangle::OverlapsRectangle(const Rectangle& other) const {
  return y <= other.y + other.height && y + height >= other.y && x <= other.x + other.width &&
         x + width >= other.x;
}

bool Rectangle::OverlapsRectangle(const Rectangle& other, double threshold) const {
  // The share is of the other's area, so the order matters. A 10 by 10 at the origin covers 8 of
  // the 16 units of a 4 by 4 at (8, 0), a share of 0.5. If the other has no area, 0/0 compares
  // false.
  return Intersection(other).ComputeArea() / other.ComputeArea() >= threshold;
}

Rectangle Rectangle::Intersection(const Rectangle& other) const {
  // Rectangles that merely touch pass this test and give a result of zero width or height.
  if (!OverlapsRectangle(other)) return {};
  const double left = std::max(x, other.x);
  const double top = std::max(y, other.y);
  return {left, top, std::abs(std::min(x + width, other.x + other.width) - left),
          std::abs(std::min(y + height, other.y + other.height) - top)};
}

void Rectangle::MergeWith(const Rectangle& other) {
  // This lets a default rectangle start off a running union.
  if (width == 0 && other.width != 0) {
    *this = other;
  } else if (width > 0) {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    *this = {left, top, std::max(x + width, other.x + other.width) - left,
             std::max(y + height, other.y + other.height) - top};
  }
}

std::string Rectangle::ToString() const {
  return fmt::format("[Rectangle: X={}, Y={}, Width={}, Height={}]", x, y, width, height);
}

}  // namespace tarnwick
