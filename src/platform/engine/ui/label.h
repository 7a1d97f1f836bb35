// Text that never spills: within a size of its own it wraps, shrinks and at last is cut short, and
// without one its node takes the text's size.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/text_layout.h"

namespace tarnwick {

class Label final : public Graphic {
 public:
  Label(std::string text, const TextStyle& style);

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);
  // For a node that follows its text, but only so far.
  void SetMaxWidth(float width) { maxWidth_ = width; }

  // As of the last layout.
  const TextLayout& Layout() const { return layout_; }

 private:
  void OnLayout() override;
  void OnDraw(const DrawContext& context) override;

  std::string text_;
  TextStyle style_;
  float maxWidth_ = kUnlimited;

  bool stale_ = true;
  Vec2 room_{0};
  TextLayout layout_;
  std::vector<TextPaint> paints_;
};

}  // namespace tarnwick
