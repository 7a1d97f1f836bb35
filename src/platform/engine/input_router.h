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
  // How long presses are ignored once something new has come onto the screen: a press is meant for
  // what the player saw when it began, and a double click is quicker than a look.
  static constexpr double kSettleSeconds = 0.33;

  explicit InputRouter(Engine& engine) : engine_(engine) {}

  void Queue(Input input) { queue_.push_back(std::move(input)); }
  void Dispatch();
  // Ends every gesture without a tap.
  void CancelPointers();

  // The target that the gesture would reach at that point of the canvas, if any.
  PointerTarget* TargetAt(Vec2 point, Gesture gesture) const;

  PointerTarget* Focus() const { return focus_.Get(); }
  void SetFocus(PointerTarget* target);

  // For whatever has just replaced what was under the pointer. A press while they are held, or
  // while a scene is on its way, holds them longer.
  void HoldPresses();
  // False while a scene is on its way and while presses are held.
  bool TakesPresses() const;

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
  double heldUntil_ = 0;
};

}  // namespace tarnwick
