// The simple pointer targets: a button, an area that reports raw gestures, and a blocker.
#pragma once

#include <algorithm>

#include <sigc++/sigc++.h>

#include "platform/engine/input.h"

namespace tarnwick {

// Its node, with everything on it, shrinks while pressed and dims while it is not interactable.
class Button final : public PointerTarget {
 public:
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  bool Takes(Gesture gesture) const override { return gesture == Gesture::Tap; }

  sigc::signal<void()> Clicked;

 private:
  void OnDisable() override { presses_ = 0; }
  void OnPress(const PointerEvent&) override { ++presses_; }
  void OnRelease() override { presses_ = std::max(0, presses_ - 1); }
  void OnClick(const PointerEvent& event) override;
  void OnStyle(DrawContext& context) override;

  bool interactable_ = true;
  int presses_ = 0;
};

// Takes the gestures that something is connected to.
class PointerArea final : public PointerTarget {
 public:
  using Signal = sigc::signal<void(const PointerEvent&)>;

  bool Takes(Gesture gesture) const override;

  Signal Clicked;
  Signal DragBegan;
  Signal Dragged;
  Signal DragEnded;
  sigc::signal<void()> Entered;
  sigc::signal<void()> Exited;

 private:
  void OnClick(const PointerEvent& event) override { Clicked(event); }
  void OnBeginDrag(const PointerEvent& event) override { DragBegan(event); }
  void OnDrag(const PointerEvent& event) override { Dragged(event); }
  void OnEndDrag(const PointerEvent& event) override { DragEnded(event); }
  void OnPointerEnter() override { Entered(); }
  void OnPointerExit() override { Exited(); }
};

// Keeps every gesture from what lies beneath, as a dialog's backdrop must.
class Blocker final : public PointerTarget {
 public:
  bool Takes(Gesture) const override { return true; }

  sigc::signal<void()> Clicked;

 private:
  void OnClick(const PointerEvent&) override { Clicked(); }
};

}  // namespace tarnwick
