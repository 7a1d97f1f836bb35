// Shows part of a larger content node, moved by dragging, by inertia and by the wheel.
#pragma once

#include <optional>

#include <sigc++/sigc++.h>

#include "platform/engine/input.h"

namespace tarnwick {

// The content is a child of the view's node. When it all fits, a row is centred and a column starts
// at the top.
class ScrollView final : public PointerTarget {
 public:
  ScrollView(Axis axis, Node& content);

  Node& Content() const { return *content_; }
  // How far the content can move, in units.
  float Range() const;

  // 0 at the left or the top, 1 at the other end. Setting it ends any gliding.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  // Units a second towards the end.
  float Velocity() const { return velocity_; }
  bool IsDragging() const { return pointer_.has_value(); }

  bool Takes(Gesture gesture) const override { return gesture != Gesture::Tap && Range() > 0; }

  sigc::signal<void()> DragBegan;
  sigc::signal<void()> DragEnded;
  sigc::signal<void()> WheelTurned;

 private:
  void OnCreate() override;
  void OnDisable() override { pointer_.reset(); }
  void OnUpdate(float seconds) override;
  void OnLayout() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

  // How far a point of the canvas lies towards the end of the list.
  float Along(Vec2 point) const;
  float Clamped(float scroll) const;
  void Glide(float seconds);

  Axis axis_;
  Handle<Node> content_;
  float scroll_ = 0;
  float lastScroll_ = 0;
  float velocity_ = 0;
  std::optional<float> wheelTarget_;
  std::optional<int> pointer_;
  float scrollAtPress_ = 0;
};

}  // namespace tarnwick
