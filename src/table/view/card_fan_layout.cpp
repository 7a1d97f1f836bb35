// Where each card of a fan lies, and how it is turned.
#include <algorithm>
#include <array>
#include <cmath>

#include "table/view/card_fan_controller.h"
#include "table/view/frames.h"

namespace tarnwick {
namespace {

// How a centred fan runs for each CardOrientation.
struct Facing {
  // Unit direction from one card to the next; positions scale it by a signed distance, so flipping
  // its sign reverses the order of the cards.
  Vec2 along;
  Vec2 outwards;
  float angle;
};

// The table is indexed by the number of the orientation, so its rows must keep the order of the
// enumerators. A value past the fourth row throws.
const Facing& FacingOf(CardOrientation orientation) {
  static const std::array<Facing, 4> kFacings = {{{{1, 0}, {0, 1}, 0},
                                                  {{-1, 0}, {0, -1}, 180},
                                                  {{0, -1}, {1, 0}, -90},
                                                  {{0, 1}, {-1, 0}, 90}}};
  return kFacings.at(static_cast<std::size_t>(orientation));
}

}  // namespace

Vec2 CardFanController::PositionForCardAtIndex(int index) const {
  switch (settings.alignment) {
    case CardAlignment::Center:
    case CardAlignment::Arc:
      return PositionAboutCentre(index);
    case CardAlignment::Deck:
      // With maxCardCount 5, index 0 lies five spacings from the node, index 4 one, and index 5
      // and later on the node itself.
      return GetNode().Position() +
             settings.deckSpacing * static_cast<float>(std::max(0, settings.maxCardCount - index));
    default:
      return PositionAlongEdge(index);
  }
}

int CardFanController::MainAxis() const {
  return FacingOf(settings.orientation).along.x == 0 ? 1 : 0;
}

Vec2 CardFanController::PositionAboutCentre(int index) const {
  const float extent = GetNode().Size()[MainAxis()];
  const auto count = static_cast<float>(Count());
  const float spacing =
      settings.compactToFit ? std::min(settings.spacing, extent / (count + 1)) : settings.spacing;
  // Distances balance about zero: five cards at spacing 40 run from 40 * (0 - 2) = -80 to +80.
  const float distance = spacing * (static_cast<float>(index) - (count - 1) / 2);
  // The lift is the full arcDistance at the middle, none at half the extent, and negative beyond
  // that.
  const float lift = settings.alignment == CardAlignment::Arc
                         ? settings.arcDistance * (1 - std::abs(distance) / (extent / 2))
                         : 0;
  const Facing& facing = FacingOf(settings.orientation);
  return GetNode().Position() + facing.along * distance + facing.outwards * lift;
}

Vec2 CardFanController::PositionAlongEdge(int index) const {
  const CardAlignment edge = settings.alignment;
  const bool isRow = edge == CardAlignment::Left || edge == CardAlignment::Right;
  const int axis = isRow ? 0 : 1;
  const auto count = static_cast<float>(Count());
  const float extent = GetNode().Size()[axis];
  // Positions are centres, so the first card's length comes off the extent: 500 less a card of 100
  // leaves 400, and the outermost centres lie 200 from the middle. An empty fan keeps the whole
  // extent.
  const float room = extent - (FirstCard() ? SizeOf(FirstCard()->ComputeFrame())[axis] : 0);

  const float spacing = settings.compactToFit
                            ? FittedSpacing(settings.spacing, Count(), isRow, extent, room)
                            : settings.spacing;
  // Surplus cards pile up on slot 0 and the last ones spread. With a maximum of 3 and five cards,
  // indices 0 to 4 take slots 0, 0, 0, 1, 2.
  if (settings.maxCardCount > 0 && settings.maxCardCount < Count()) {
    index = std::max(0, settings.maxCardCount + index - Count());
  }

  const auto slot = static_cast<float>(index);
  Vec2 position = GetNode().Position();
  if (edge == CardAlignment::Left) position.x += spacing * slot - room / 2;
  if (edge == CardAlignment::Right) position.x += room / 2 - spacing * (count - slot);
  if (edge == CardAlignment::Top) position.y += room / 2 - spacing * slot;
  if (edge == CardAlignment::Bottom) position.y -= room / 2 + spacing * (count - slot);
  return position;
}

float CardFanController::RotationForCardAtIndex(int index) const {
  const Facing& facing = FacingOf(settings.orientation);
  if (settings.alignment == CardAlignment::Center) return facing.angle;
  if (settings.alignment != CardAlignment::Arc) return 0;
  const int axis = MainAxis();
  // The arc's lift is at right angles to this axis, so the distance along the fan can be read back
  // from the position. Multiplying by the direction undoes its sign.
  const float distance =
      (PositionForCardAtIndex(index) - GetNode().Position())[axis] * facing.along[axis];
  return facing.angle - settings.arcAngle * distance / (GetNode().Size()[axis] / 2);
}

}  // namespace tarnwick
