// One line of editable text with a caret and a selection, edited with the keys of a desktop. Return
// and Tab are left to the screen that holds it.
#pragma once

#include <string>
#include <utility>

#include <sigc++/sigc++.h>

#include "platform/engine/draw_list.h"
#include "platform/engine/input.h"
#include "platform/engine/ui/text_layout.h"

namespace tarnwick {

class InputField final : public PointerTarget {
 public:
  struct Settings {
    std::string placeholder;
    std::size_t maxLength = 100;
    bool masked = false;
    TextStyle style;
    Insets padding = Insets::Symmetric(28, 0);
    // Drawn over the field while it has the focus.
    BoxStyle focusRing;
  };

  explicit InputField(Settings settings) : settings_(std::move(settings)) {}

  std::string GetText() const;
  void SetText(const std::string& text);
  // What is on the screen: dots for a password, and the placeholder while there is no text.
  std::string ShownText() const;
  const std::string& Placeholder() const { return settings_.placeholder; }

  bool IsFocused() const;
  // With the caret at the end. The tap that focuses the field, or the first one after this, selects
  // the whole text instead.
  void Focus();
  std::string SelectedText() const;

  bool Takes(Gesture gesture) const override { return gesture == Gesture::Tap; }

  // By the player's editing, not by SetText.
  sigc::signal<void()> Changed;

 private:
  void OnDisable() override;
  void OnClick(const PointerEvent& event) override;
  void OnText(const std::string& text) override;
  void OnBlur() override;
  bool OnKey(Key key) override;
  void OnLayout() override;
  void OnDraw(const DrawContext& context) override;

  // Each replaces the selection, if there is one.
  void Insert(const std::string& text);
  void Erase(std::size_t index);
  // From the selection's start, and its length. A caret alone selects nothing.
  std::pair<std::size_t, std::size_t> Selection() const;
  bool EraseSelection();
  void Copy(bool andCut);
  // Drops the selection, unless it is being stretched.
  void MoveCaret(std::size_t index, bool stretch = false);
  void SelectAll();
  // Where an arrow, Home or End takes the caret.
  std::size_t Destination(Key key) const;
  float WidthOfFirst(std::size_t characters) const;
  Rect TextArea() const;

  Settings settings_;
  std::u32string text_;
  std::size_t caret_ = 0;
  // Where the selection began; the caret is its other end.
  std::size_t anchor_ = 0;
  // Focused by the screen, and neither tapped nor edited since.
  bool untouched_ = false;
  double caretMovedAt_ = 0;

  bool stale_ = true;
  TextPaint paint_;
  float textWidth_ = 0;
  float caretX_ = 0;
  float anchorX_ = 0;
  float scroll_ = 0;
};

}  // namespace tarnwick
