// Turns the host's raw input into taps, drags, keys and text for the components that they concern.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/engine/input.h"

namespace tarnwick {

class InputRouter {
 public:
  // How far a press may wander and still be a tap.
  static constexpr float kDragThreshold = 14;
  // How long a control has to have been in sight, in its place, before a press on it counts: a
  // press is meant for what the player saw when it began, and a double click is quicker than a
  // look. It is shorter than the longest frame, so that what stood still while the window slept
  // always takes the press that woke it.
  static constexpr double kSettleSeconds = 0.3;

  explicit InputRouter(Engine& engine) : engine_(engine) {}

  void Queue(Input input) { queue_.push_back(std::move(input)); }
  void Dispatch();
  // Ends every gesture without a tap.
  void CancelPointers();

  // The target that the gesture would reach at that point of the canvas, if any.
  PointerTarget* TargetAt(Vec2 point, Gesture gesture) const;

  PointerTarget* Focus() const { return focus_.Get(); }
  void SetFocus(PointerTarget* target);

  // At the end of each frame, for what the frame shows: it notes where each control is, so that a
  // press can tell the controls that the player has seen there from those that have only just
  // come, moved, or come out from under what covered them.
  void Look();
  // How long the target has been in sight where it is now: on the screen, at least half opaque, not
  // covered by another target drawn over it, and in the same place. Zero for what the last frame
  // did not show.
  double SecondsInSight(const PointerTarget& target) const;
  // Whether a press on the target counts: no scene is on its way, and the target has been in sight
  // where it is for kSettleSeconds.
  bool HasSettled(const PointerTarget& target) const;

 private:
  struct Pointer {
    PointerEvent event;
    Handle<PointerTarget> tapped;
    Handle<PointerTarget> dragged;
    bool isDragging = false;
  };

  // A target that a look found at least half opaque, in the order drawn.
  struct Sighting {
    PointerTarget* target;
    Transform toCanvas;
    Rect local;
    Rect frame;
    Rect visible;
    // Where the sightings of what its node holds end.
    std::size_t end;
  };

  static Node* TopmostAt(Node& node, Vec2 pointInParent);
  static bool IsInPlace(const Rect& seen, const Rect& now);
  static bool Covers(const Sighting& above, const Rect& frame);
  static bool OfferKey(Node& node, Key key);

  void Deliver(const PointerInput& input);
  void Deliver(const WheelInput& input);
  void Deliver(Key key);
  void Deliver(const TextInput& input);

  void Press(int id, Vec2 point);
  void Move(Pointer& pointer, Vec2 point);
  void Lift(int id, bool mayTap);
  void Hover(Vec2 point);
  void LookAt(Node& node, const Transform& parentToCanvas, float opacity, Rect visible);
  void Sight(PointerTarget& target, const Rect& frame) const;

  Engine& engine_;
  std::vector<Input> queue_;
  std::map<int, Pointer> pointers_;
  std::vector<Handle<PointerTarget>> hovered_;
  Handle<PointerTarget> focus_;
  std::uint64_t looks_ = 0;
  std::vector<Sighting> sightings_;
};

}  // namespace tarnwick
