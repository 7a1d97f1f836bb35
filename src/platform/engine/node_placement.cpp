/*
 * Size and transform are worked out from the parent each time they are asked for. What the setters
 * store is relative to the anchors, so a node follows its parent without being told.
 */
#include "platform/engine/node.h"

namespace tarnwick {

void Node::SetParentInPlace(Node& parent) {
  // Taken first, since SetParent changes the chain that ToCanvas follows.
  const Transform before = ToCanvas();
  const Vec2 pivot = before.Apply((pivot_ - 0.5f) * Size());
  SetParent(parent);
  const Transform space = parent.ToCanvas();
  SetPosition(space.Unapply(pivot));
  scale_ = before.scale / space.scale;
  rotation_ = before.rotation - space.rotation;
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
}

void Node::Fill(Insets margin) {
  SetAnchors({0, 0}, {1, 1});
  pivot_ = Anchor::kCentre;
  offset_ = margin.Shift();
  sizeBeyondAnchors_ = -margin.Total();
}

void Node::Stretch(Axis axis, float margin) {
  const int index = static_cast<int>(axis);
  anchorMin_[index] = 0;
  anchorMax_[index] = 1;
  pivot_[index] = 0.5f;
  offset_[index] = 0;
  sizeBeyondAnchors_[index] = -2 * margin;
}

void Node::SetSize(Vec2 size) {
  SetWidth(size.x);
  SetHeight(size.y);
}

void Node::SetWidth(float width) {
  // Kept relative to the span: stretched over a parent 200 wide, a width of 150 is stored as -50
  // and becomes 250 when the parent grows to 300.
  sizeBeyondAnchors_.x = width - AnchorSpan().x;
  hasOwnWidth_ = true;
}

void Node::SetHeight(float height) {
  sizeBeyondAnchors_.y = height - AnchorSpan().y;
  hasOwnHeight_ = true;
}

void Node::FitContent(Vec2 size) {
  if (!HasOwnWidth()) sizeBeyondAnchors_.x = size.x;
  if (!HasOwnHeight()) sizeBeyondAnchors_.y = size.y;
}

Transform Node::ToParent() const {
  Transform transform{Position(), scale_, rotation_};
  // The origin is the node's centre. With the pivot at the left edge of a node 100 wide, it lies
  // 50 from the pivot along the node's own scaled and turned x axis.
  if (pivot_ != Anchor::kCentre) transform.origin = transform.Apply((0.5f - pivot_) * Size());
  return transform;
}

Transform Node::ToCanvas() const { return parent_ ? parent_->ToCanvas() * ToParent() : ToParent(); }

void Node::UpdateLayout() {
  if (!active_ || IsDestroyed()) return;
  for (const auto& child : children_) child->UpdateLayout();
  for (const auto& component : components_) {
    if (component->IsLive()) component->OnLayout();
  }
}

Vec2 Node::AnchorPoint() const {
  // Measured from the parent's centre: both anchors at 1 give 0.5, half the parent's size away,
  // while anchors 0 and 1 with a pivot of 0.5 give 0.
  const Vec2 fraction = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - 0.5f;
  return parent_ && fraction != Vec2(0) ? parent_->Size() * fraction : Vec2(0);
}

Vec2 Node::AnchorSpan() const {
  const Vec2 fraction = anchorMax_ - anchorMin_;
  return parent_ && fraction != Vec2(0) ? parent_->Size() * fraction : Vec2(0);
}

}  // namespace tarnwick
