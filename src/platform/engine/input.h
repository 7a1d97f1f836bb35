// What a host reports of the pointer and the keyboard, and how components take part.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/engine/component.h"
#include "platform/engine/geometry.h"

namespace tarnwick {

// Escape is also the device's back key. The Select keys are the moves with Shift held, which
// stretch the selection instead of dropping it.
enum class Key {
  Escape,
  Return,
  Tab,
  Backspace,
  Delete,
  Left,
  Right,
  Home,
  End,
  Paste,
  Copy,
  Cut,
  SelectAll,
  SelectLeft,
  SelectRight,
  SelectHome,
  SelectEnd
};

constexpr bool EditsText(Key key) { return key >= Key::Backspace; }

inline constexpr int kMousePointer = -1;

// Positions are in pixels from the top left of the screen.
struct PointerInput {
  enum class Phase { Down, Move, Up, Cancel };

  Phase phase;
  Vec2 pixel;
  int pointer = kMousePointer;
};

struct WheelInput {
  Vec2 pixel;
  // Towards the end of a list.
  float notches;
};

struct TextInput {
  std::string text;
};

using Input = std::variant<PointerInput, WheelInput, Key, TextInput>;

// In canvas coordinates; Node::FromCanvas turns them into a node's.
struct PointerEvent {
  int pointerId = kMousePointer;
  Vec2 position{0};
  Vec2 pressPosition{0};
  Vec2 delta{0};
};

enum class Gesture { Tap, Drag, Wheel };

// Makes its node's rectangle catch the pointer; pictures and texts alone do not. A gesture goes to
// the topmost target under the pointer or, if that does not take it, to the nearest above it in the
// tree that does. A press that turns into a drag is no longer a tap.
class PointerTarget : public Component {
 public:
  virtual bool Takes(Gesture gesture) const = 0;

 protected:
  friend class InputRouter;

  virtual void OnPress(const PointerEvent& /*event*/) {}
  virtual void OnRelease() {}
  virtual void OnClick(const PointerEvent& /*event*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
  virtual void OnWheel(float /*notches*/) {}
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}

  // For the target that holds the keyboard focus.
  virtual void OnText(const std::string& /*text*/) {}
  virtual void OnBlur() {}

 private:
  // Where the last look that saw it found it, since when it has been there, and that look.
  Rect sightedAt_;
  double sightedSince_ = 0;
  std::uint64_t sightedIn_ = 0;
};

}  // namespace tarnwick
