/*
 * Turns queued input into calls on the targets in the node tree. Dispatch delivers each input in
 * turn: pointers and the wheel go to the target found under them, keys are offered through the
 * tree, and text goes to the focus. A press is remembered by its pointer's id until Lift ends it,
 * either as a tap or as a drag. Look, run at the end of a frame, records which targets were in
 * plain sight and since when, and Press refuses those that have not been there long enough.
 */
#include "platform/engine/input_router.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>

#include "platform/engine/engine.h"

namespace tarnwick {
namespace {

// Stricter than LiveTarget, which also accepts a target whose node is not interactive, so that
// such a target still blocks what lies beneath it.
bool Reacts(const Handle<PointerTarget>& target) {
  return target && target->IsLive() && target->GetNode().IsInteractive();
}

PointerTarget* LiveTarget(const Node& node) {
  auto* target = node.Get<PointerTarget>();
  return target && target->IsLive() ? target : nullptr;
}

// Below that, a control fading in or out is not yet, or no longer, what the player sees.
constexpr float kSeenOpacity = 0.5f;
// A control that pulses, or settles within a unit of where it slid to, stays in its place.
constexpr float kPlaceTolerance = 4;
// A share of the earlier size: a width of 100 may become anything from 85 to 115.
constexpr float kSizeTolerance = 0.15f;

bool IsMovement(const Input& input) {
  const auto* pointer = std::get_if<PointerInput>(&input);
  return pointer && pointer->phase == PointerInput::Phase::Move;
}

}  // namespace

void InputRouter::Dispatch() {
  if (focus_ && !Reacts(focus_)) SetFocus(nullptr);
  // The queue is emptied first, so input that a callback queues waits for the next Dispatch. Each
  // input has its own Guard, and one that fails does not stop the rest.
  for (const Input& input : std::exchange(queue_, {})) {
    // What one press opened has to be in place before the next.
    if (!IsMovement(input)) engine_.Settle();
    engine_.Guard([&] { std::visit([this](const auto& event) { Deliver(event); }, input); });
  }
}

// Lift removes the entry before it calls anything, so the loop ends even if a callback throws.
void InputRouter::CancelPointers() {
  while (!pointers_.empty()) engine_.Guard([&] { Lift(pointers_.begin()->first, false); });
}

PointerTarget* InputRouter::TargetAt(Vec2 point, Gesture gesture) const {
  for (Node* node = TopmostAt(engine_.Canvas(), point); node; node = node->Parent()) {
    PointerTarget* target = LiveTarget(*node);
    // The first target that takes the gesture decides. If its node is not interactive the gesture
    // is lost and does not pass to a parent.
    if (target && target->Takes(gesture)) return node->IsInteractive() ? target : nullptr;
  }
  return nullptr;
}

void InputRouter::SetFocus(PointerTarget* target) {
  if (focus_ == target) return;
  // The focus changes before OnBlur runs, so a callback that asks for it sees the new one.
  if (const auto previous = std::exchange(focus_, target)) previous->OnBlur();
}

void InputRouter::Look() {
  ++looks_;
  Node& canvas = engine_.Canvas();
  LookAt(canvas, Transform{}, 1, canvas.FrameOnCanvas());
  // What lies under a dialog's backdrop is not what the player looks at, and a press that closes
  // the dialog must not reach it.
  for (std::size_t index = 0; index < sightings_.size(); ++index) {
    const Sighting& seen = sightings_[index];
    if (!seen.visible.Contains(seen.frame.Centre())) continue;
    // Sightings stand in drawing order, and `end` is the index just past the target's own subtree.
    // Its descendants therefore do not count as covering it; only what is drawn later does.
    const auto later = sightings_.begin() + static_cast<std::ptrdiff_t>(seen.end);
    const auto covers = [&seen](const Sighting& above) { return Covers(above, seen.frame); };
    if (std::any_of(later, sightings_.end(), covers)) continue;
    Sight(*seen.target, seen.frame);
  }
  sightings_.clear();
}

// Opacity multiplies down the tree: 0.7 inside 0.7 gives 0.49, so that branch is neither seen nor
// covers anything. `visible` is a copy, so a clip narrows it for this node and its descendants but
// not for its siblings.
void InputRouter::LookAt(Node& node, const Transform& parentToCanvas, float opacity, Rect visible) {
  if (!node.IsActive() || node.IsDestroyed()) return;
  opacity *= node.Opacity();
  if (opacity < kSeenOpacity) return;
  const Transform toCanvas = parentToCanvas * node.ToParent();
  const Rect frame = toCanvas.Bounds(node.LocalRect());
  if (node.Clips()) visible = visible.Intersection(frame);
  const std::size_t first = sightings_.size();
  for (const auto& component : node.components_) {
    auto* target = dynamic_cast<PointerTarget*>(component.get());
    if (target && target->IsLive()) {
      sightings_.push_back({target, toCanvas, node.LocalRect(), frame, visible, 0});
    }
  }
  const std::size_t own = sightings_.size();
  for (const auto& child : node.children_) LookAt(*child, toCanvas, opacity, visible);
  // Known only once the children have added theirs.
  for (std::size_t index = first; index < own; ++index) sightings_[index].end = sightings_.size();
}

void InputRouter::Sight(PointerTarget& target, const Rect& frame) const {
  // The place where it came is kept, so that a slow drift adds up to a move.
  if (target.sightedIn_ + 1 != looks_ || !IsInPlace(target.sightedAt_, frame)) {
    target.sightedAt_ = frame;
    target.sightedSince_ = engine_.Time();
  }
  target.sightedIn_ = looks_;
}

// Only a target that covers all of another takes every press meant for it; one that covers a part
// leaves the rest to take them.
bool InputRouter::Covers(const Sighting& above, const Rect& frame) {
  // The upright bounds rule out most cases cheaply. For a turned target they are larger than the
  // target itself, so the corners are then tested in its own coordinates.
  if (!above.frame.Contains(frame.min) || !above.frame.Contains(frame.max)) return false;
  const std::array corners{frame.min, frame.max, Vec2(frame.min.x, frame.max.y),
                           Vec2(frame.max.x, frame.min.y)};
  return std::ranges::all_of(corners, [&above](Vec2 corner) {
    return above.visible.Contains(corner) && above.local.Contains(above.toCanvas.Unapply(corner));
  });
}

bool InputRouter::IsInPlace(const Rect& seen, const Rect& now) {
  const auto keeps = [](float before, float after) {
    return std::abs(after - before) <= before * kSizeTolerance;
  };
  return Length(now.Centre() - seen.Centre()) <= kPlaceTolerance &&
         keeps(seen.Size().x, now.Size().x) && keeps(seen.Size().y, now.Size().y);
}

double InputRouter::SecondsInSight(const PointerTarget& target) const {
  // Before the first look both counters are 0 and would match, hence the test of looks_.
  return looks_ > 0 && target.sightedIn_ == looks_ ? engine_.Time() - target.sightedSince_ : 0;
}

// While a scene waits to load no target counts as settled, so presses on the old scene's targets
// are refused.
bool InputRouter::HasSettled(const PointerTarget& target) const {
  // What an earlier press of the same frame moved has not been seen where it is now.
  return !engine_.sceneRequest_ && SecondsInSight(target) >= kSettleSeconds &&
         IsInPlace(target.sightedAt_, target.GetNode().FrameOnCanvas());
}

Node* InputRouter::TopmostAt(Node& node, Vec2 pointInParent) {
  if (!node.IsActive() || node.IsDestroyed()) return nullptr;
  const Vec2 point = node.ToParent().Unapply(pointInParent);
  const bool inside = node.LocalRect().Contains(point);
  if (node.Clips() && !inside) return nullptr;
  // Later children lie on top, so they are tried first. Unless the node clips, a child may be hit
  // outside its parent's rectangle.
  for (const auto& child : std::views::reverse(node.children_)) {
    if (Node* hit = TopmostAt(*child, point)) return hit;
  }
  // A node without a live target is no hit, and the search goes on to what lies beneath.
  return inside && LiveTarget(node) ? &node : nullptr;
}

// Children come before their parent and the topmost before the others; the first component to take
// the key ends the search.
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
  // Only the mouse hovers; other pointers bring no enter or exit.
  if (input.pointer == kMousePointer) Hover(point);
  if (input.phase == Phase::Down) return Press(input.pointer, point);
  // An Up moves the pointer first, so Lift tests the place of release, and a last jump past the
  // threshold becomes a drag and not a tap.
  if (const auto pointer = pointers_.find(input.pointer); pointer != pointers_.end()) {
    Move(pointer->second, point);
  }
  if (input.phase == Phase::Up) Lift(input.pointer, true);
}

// Unlike a press, the wheel does not wait for its target to settle.
void InputRouter::Deliver(const WheelInput& input) {
  PointerTarget* target = TargetAt(engine_.PixelToCanvas(input.pixel), Gesture::Wheel);
  if (target) target->OnWheel(input.notches);
}

void InputRouter::Deliver(Key key) { OfferKey(engine_.Canvas(), key); }

void InputRouter::Deliver(const TextInput& input) {
  if (Reacts(focus_)) focus_->OnText(input.text);
}

void InputRouter::Press(int id, Vec2 point) {
  // A press still held under this id ends without a click.
  Lift(id, false);
  PointerTarget* tapped = TargetAt(point, Gesture::Tap);
  PointerTarget* dragged = TargetAt(point, Gesture::Drag);
  const bool aimed = tapped || dragged;
  // A press counts for what the player saw there, and nothing beneath takes what it refuses.
  if (tapped && !HasSettled(*tapped)) tapped = nullptr;
  if (dragged && !HasSettled(*dragged)) dragged = nullptr;
  // A refused press leaves the focus alone, while one on empty ground goes on and clears it.
  if (aimed && !tapped && !dragged) return;
  const Pointer pointer{{id, point, point}, tapped, dragged};
  pointers_[id] = pointer;
  if (focus_ != pointer.tapped) SetFocus(nullptr);
  // Tested again, since the OnBlur above may have destroyed the target.
  if (pointer.tapped) pointer.tapped->OnPress(pointer.event);
}

void InputRouter::Move(Pointer& pointer, Vec2 point) {
  if (!pointer.isDragging) {
    if (!Reacts(pointer.dragged) || Length(point - pointer.event.pressPosition) < kDragThreshold) {
      pointer.event.position = point;
      return;
    }
    pointer.isDragging = true;
    // With `tapped` emptied, Lift finds nothing to click when the drag ends.
    if (const auto tapped = std::exchange(pointer.tapped, {})) tapped->OnRelease();
    // The drag begins where the press was, however far a quick first move has gone.
    pointer.event.position = pointer.event.pressPosition;
    pointer.dragged->OnBeginDrag(pointer.event);
  }
  // The first delta covers the whole way from the press: pressed at x 100 and moved to 130, it is
  // 30.
  pointer.event.delta = point - std::exchange(pointer.event.position, point);
  if (Reacts(pointer.dragged)) pointer.dragged->OnDrag(pointer.event);
}

void InputRouter::Lift(int id, bool mayTap) {
  // Taken out before the callbacks, so that a call back into Lift for the same id finds nothing.
  const auto entry = pointers_.extract(id);
  if (!entry) return;
  const Pointer& pointer = entry.mapped();
  // A target that began a drag hears its end even if it is no longer interactive, as long as it is
  // not destroyed.
  if (pointer.isDragging && pointer.dragged) pointer.dragged->OnEndDrag(pointer.event);
  if (!pointer.tapped) return;
  pointer.tapped->OnRelease();
  // OnRelease may have destroyed the target, and a release elsewhere is no click.
  if (mayTap && pointer.tapped &&
      pointer.tapped == TargetAt(pointer.event.position, Gesture::Tap)) {
    pointer.tapped->OnClick(pointer.event);
  }
}

// Collects the whole chain of live targets up to the root, so moving from a parent onto its child
// sends the parent no exit. Handles are kept because a callback may destroy a target that is still
// to be told.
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
