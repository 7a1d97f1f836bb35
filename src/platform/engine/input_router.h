// Turns the host's raw input into taps, drags, keys and text for the components that they concern.
#pragma once

#include <map>
#include <vector>

#include "platform/engine/input.h"

namespace tarnwick {

class InputRouter {
 public:
  // How far a press may wander and still be a tap.
  static constexpr float kDragThreshold = 14;

  explicit InputRouter(Engine& engine) : engine_(engine) {}

  void Queue(Input input) { queue_.push_back(std::move(input)); }
  void Dispatch();
  // Ends every gesture without a tap.
  void CancelPointers();

  // The target that the gesture would reach at that point of the canvas, if any.
  PointerTarget* TargetAt(Vec2 point, Gesture gesture) const;

  PointerTarget* Focus() const { return focus_.Get(); }
  void SetFocus(PointerTarget* target);

 private:
  struct Pointer {
    PointerEvent event;
    Handle<PointerTarget> tapped;
    Handle<PointerTarget> dragged;
    bool isDragging = false;
  };

  static Node* TopmostAt(Node& node, Vec2 pointInParent);
  static bool OfferKey(Node& node, Key key);

  void Deliver(const PointerInput& input);
  void Deliver(const WheelInput& input);
  void Deliver(Key key);
  void Deliver(const TextInput& input);

  void Press(int id, Vec2 point);
  void Move(Pointer& pointer, Vec2 point);
  void Lift(int id, bool mayTap);
  void Hover(Vec2 point);

  Engine& engine_;
  std::vector<Input> queue_;
  std::map<int, Pointer> pointers_;
  std::vector<Handle<PointerTarget>> hovered_;
  Handle<PointerTarget> focus_;
};

}  // namespace tarnwick
