// An axis-aligned rectangle for hit tests and overlaps. Its edges belong to it.
#pragma once

#include <string>

namespace tarnwick {

struct Rectangle {
  bool operator==(const Rectangle&) const = default;

  bool ContainsPoint(double px, double py) const;
  double ComputeArea() const { return width * height; }
  bool OverlapsRectangle(const Rectangle& other) const;
  // Whether at least the share `threshold` of the other rectangle's area is covered.
  bool OverlapsRectangle(const Rectangle& other, double threshold) const;
  // All zero when the two do not overlap.
  Rectangle Intersection(const Rectangle& other) const;
  // Grows to the bounding box of both. A rectangle without width becomes the other one.
  void MergeWith(const Rectangle& other);
  std::string ToString() const;

  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

}  // namespace tarnwick
