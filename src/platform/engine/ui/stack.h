// Lays a node's active children out in a row or a column.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/geometry.h"
#include "platform/engine/ui/text_layout.h"

namespace tarnwick {

// The stack sets its children's positions every frame, so one that moves belongs in a group of its
// own. Scale takes no room, and a child that fills the node is left alone, as a background.
class Stack final : public Component {
 public:
  explicit Stack(Axis axis) : axis_(axis) {}

  float gap = 24;
  Insets padding;
  // Where a child sits across the stack, and where the children sit along a stack with spare room.
  Align align = Align::Centre;
  Align justify = Align::Centre;

 private:
  void OnLayout() override;

  Axis axis_;
};

}  // namespace tarnwick
