#include "platform/engine/input_router.h"

#include <algorithm>
#include <ranges>

#include "platform/engine/engine.h"

namespace tarnwick {
namespace {

bool Reacts(const Handle<PointerTarget>& target) {
  return target && target->IsLive() && target->GetNode().IsInteractive();
}

PointerTarget* LiveTarget(const Node& node) {
  auto* target = node.Get<PointerTarget>();
  return target && target->IsLive() ? target : nullptr;
}

bool IsMovement(const Input& input) {
  const auto* pointer = std::get_if<PointerInput>(&input);
  return pointer && pointer->phase == PointerInput::Phase::Move;
}

}  // namespace

void InputRouter::Dispatch() {
  if (focus_ && !Reacts(focus_)) SetFocus(nullptr);
  for (const Input& input : std::exchange(queue_, {})) {
    // What one press opened has to be in place before the next.
    if (!IsMovement(input)) engine_.Settle();
    engine_.Guard([&] { std::visit([this](const auto& event) { Deliver(event); }, input); });
  }
}

void InputRouter::CancelPointers() {
  while (!pointers_.empty()) engine_.Guard([&] { Lift(pointers_.begin()->first, false); });
}

PointerTarget* InputRouter::TargetAt(Vec2 point, Gesture gesture) const {
  for (Node* node = TopmostAt(engine_.Canvas(), point); node; node = node->Parent()) {
    PointerTarget* target = LiveTarget(*node);
    if (target && target->Takes(gesture)) return node->IsInteractive() ? target : nullptr;
  }
  return nullptr;
}

void InputRouter::SetFocus(PointerTarget* target) {
  if (focus_ == target) return;
  if (const auto previous = std::exchange(focus_, target)) previous->OnBlur();
}

void InputRouter::HoldPresses() {
  heldUntil_ = std::max(heldUntil_, engine_.Time() + kSettleSeconds);
}

bool InputRouter::TakesPresses() const {
  return !engine_.sceneRequest_ && engine_.Time() >= heldUntil_;
}

Node* InputRouter::TopmostAt(Node& node, Vec2 pointInParent) {
  if (!node.IsActive() || node.IsDestroyed()) return nullptr;
  const Vec2 point = node.ToParent().Unapply(pointInParent);
  const bool inside = node.LocalRect().Contains(point);
  if (node.Clips() && !inside) return nullptr;
  for (const auto& child : std::views::reverse(node.children_)) {
    if (Node* hit = TopmostAt(*child, point)) return hit;
  }
  return inside && LiveTarget(node) ? &node : nullptr;
}

bool InputRouter::OfferKey(Node& node, Key key) {
  if (!node.IsActive()) return false;
  const auto children = node.Children();
  if (std::any_of(children.rbegin(), children.rend(),
                  [key](Node* child) { return OfferKey(*child, key); })) {
    return true;
  }
  for (std::size_t i = node.components_.size(); i-- > 0;) {
    Component& component = *node.components_[i];
    if (component.IsLive() && component.OnKey(key)) return true;
  }
  return false;
}

void InputRouter::Deliver(const PointerInput& input) {
  using Phase = PointerInput::Phase;
  const Vec2 point = engine_.PixelToCanvas(input.pixel);
  if (input.phase == Phase::Cancel) return Lift(input.pointer, false);
  if (input.pointer == kMousePointer) Hover(point);
  if (input.phase == Phase::Down) return Press(input.pointer, point);
  if (const auto pointer = pointers_.find(input.pointer); pointer != pointers_.end()) {
    Move(pointer->second, point);
  }
  if (input.phase == Phase::Up) Lift(input.pointer, true);
}

void InputRouter::Deliver(const WheelInput& input) {
  PointerTarget* target = TargetAt(engine_.PixelToCanvas(input.pixel), Gesture::Wheel);
  if (target) target->OnWheel(input.notches);
}

void InputRouter::Deliver(Key key) { OfferKey(engine_.Canvas(), key); }

void InputRouter::Deliver(const TextInput& input) {
  if (Reacts(focus_)) focus_->OnText(input.text);
}

void InputRouter::Press(int id, Vec2 point) {
  Lift(id, false);
  if (!TakesPresses()) {
    // The presses of a burst are not aimed at what came up during it.
    return HoldPresses();
  }
  const Pointer pointer{
      {id, point, point}, TargetAt(point, Gesture::Tap), TargetAt(point, Gesture::Drag)};
  pointers_[id] = pointer;
  if (focus_ != pointer.tapped) SetFocus(nullptr);
  if (pointer.tapped) pointer.tapped->OnPress(pointer.event);
}

void InputRouter::Move(Pointer& pointer, Vec2 point) {
  if (!pointer.isDragging) {
    if (!Reacts(pointer.dragged) || Length(point - pointer.event.pressPosition) < kDragThreshold) {
      pointer.event.position = point;
      return;
    }
    pointer.isDragging = true;
    if (const auto tapped = std::exchange(pointer.tapped, {})) tapped->OnRelease();
    // The drag begins where the press was, however far a quick first move has gone.
    pointer.event.position = pointer.event.pressPosition;
    pointer.dragged->OnBeginDrag(pointer.event);
  }
  pointer.event.delta = point - std::exchange(pointer.event.position, point);
  if (Reacts(pointer.dragged)) pointer.dragged->OnDrag(pointer.event);
}

void InputRouter::Lift(int id, bool mayTap) {
  const auto entry = pointers_.extract(id);
  if (!entry) return;
  const Pointer& pointer = entry.mapped();
  if (pointer.isDragging && pointer.dragged) pointer.dragged->OnEndDrag(pointer.event);
  if (!pointer.tapped) return;
  pointer.tapped->OnRelease();
  if (mayTap && pointer.tapped &&
      pointer.tapped == TargetAt(pointer.event.position, Gesture::Tap)) {
    pointer.tapped->OnClick(pointer.event);
  }
}

void InputRouter::Hover(Vec2 point) {
  std::vector<Handle<PointerTarget>> under;
  for (Node* node = TopmostAt(engine_.Canvas(), point); node; node = node->Parent()) {
    if (PointerTarget* target = LiveTarget(*node)) under.emplace_back(target);
  }
  const auto before = std::exchange(hovered_, under);
  for (const auto& target : before) {
    if (target && std::ranges::find(under, target) == under.end()) target->OnPointerExit();
  }
  for (const auto& target : under) {
    if (target && std::ranges::find(before, target) == before.end()) target->OnPointerEnter();
  }
}

}  // namespace tarnwick
