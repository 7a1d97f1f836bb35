// The upright rectangles by which the table lays out and hit-tests, in a node's parent's
// coordinates.
#pragma once

#include "cardgame/cards/rectangle.h"
#include "platform/engine/node.h"

namespace tarnwick {

inline Rectangle FrameAround(Vec2 centre, Vec2 size) {
  return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

inline Rectangle FrameOf(const Node& node) { return FrameAround(node.Position(), node.Size()); }

inline Rectangle ScaledFrameOf(const Node& node) {
  return FrameAround(node.Position(), node.Size() * node.Scale());
}

inline Vec2 SizeOf(const Rectangle& frame) { return {frame.width, frame.height}; }

// For `count` items in a row or a column of length `extent`, whose centres have `room` to spread
// over: `spacing`, unless they would be crowded out of it.
inline float FittedSpacing(float spacing, int count, bool isRow, float extent, float room) {
  const auto items = static_cast<float>(count);
  const bool isCrowded = isRow ? extent < spacing * (items + 1) : room < spacing * items;
  return isCrowded && count > 1 ? room / (items - 1) : spacing;
}

}  // namespace tarnwick
