/*
 * Goes over the children twice: the first pass adds up their sizes so that the node can fit itself
 * round them, the second gives out positions in the room the node then has.
 */
#include "platform/engine/ui/stack.h"

#include <algorithm>

#include "platform/engine/node.h"

namespace tarnwick {

void Stack::OnLayout() {
  Node& node = GetNode();
  auto children = node.Children();
  std::erase_if(children, [](Node* child) { return !child->IsActive() || child->FillsParent(); });

  const int along = axis_ == Axis::Horizontal ? 0 : 1;
  const int across = 1 - along;
  Vec2 content{0};
  for (const Node* child : children) {
    content[along] += child->Size()[along] + (child == children.front() ? 0 : gap);
    content[across] = std::max(content[across], child->Size()[across]);
  }
  node.FitContent(content + padding.Total());

  // Worked out in reading order, from the top left of the padded area.
  const Vec2 room = node.Size() - padding.Total();
  Vec2 corner{0};
  corner[along] = (room[along] - content[along]) * Fraction(justify);
  for (Node* child : children) {
    const Vec2 size = child->Size();
    corner[across] = (room[across] - size[across]) * Fraction(align);
    // The corner counts y downwards from the top left, the position upwards from the centre. A
    // child 20 wide at corner 0 in a room of 100 centres on -40.
    const Vec2 centre = (corner + (size - room) / 2.0f) * Vec2(1, -1) + padding.Shift();
    child->SetPosition(centre + (child->Pivot() - 0.5f) * size);
    corner[along] += size[along] + gap;
  }
}

}  // namespace tarnwick
