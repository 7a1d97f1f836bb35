/*
 * Lays a text out in lines and draws each with its shadow. The setters mark the layout stale when
 * something differs, and OnLayout repeats the work only then or when the room has changed. Paints
 * and layout lines are made together and share their indices, on which OnDraw relies.
 */
#include "platform/engine/ui/label.h"

#include "platform/engine/engine.h"

namespace tarnwick {
namespace {

// As a fraction of the font size.
constexpr float kShadowDrop = 0.06f;

}  // namespace

Label::Label(std::string text, const TextStyle& style) : text_(std::move(text)) { SetStyle(style); }

void Label::SetText(std::string text) {
  // Compared before the move replaces the old text, and joined with |= so that an equal text does
  // not clear an earlier mark.
  stale_ |= text != text_;
  text_ = std::move(text);
}

void Label::SetStyle(const TextStyle& style) {
  stale_ |= style != style_;
  style_ = style;
  SetColor(style.color);
}

void Label::OnLayout() {
  Node& node = GetNode();
  const Vec2 room{node.HasOwnWidth() ? node.Size().x : maxWidth_,
                  node.HasOwnHeight() ? node.Size().y : kUnlimited};
  // The exchange stands first so that the mark is cleared even when the room has changed too.
  if (!std::exchange(stale_, false) && room == room_) return;
  room_ = room;
  layout_ = LayOutText(GetEngine().GetHost(), text_, style_, room);
  paints_.clear();
  for (const auto& line : layout_.lines) {
    paints_.push_back({std::make_shared<std::string>(line.text), style_.font, layout_.fontSize});
  }
  node.FitContent(layout_.size);
}

void Label::OnDraw(const DrawContext& context) {
  const float lineHeight = layout_.fontSize * style_.lineHeight;
  const Vec2 drop{0, -layout_.fontSize * kShadowDrop};
  // The shadow fades along with the text: 0.5 of its own and 0.5 of the colour give 0.25.
  const Color shadow = style_.shadow.WithAlpha(style_.shadow.a * GetColor().a);
  for (std::size_t i = 0; i < paints_.size(); ++i) {
    const Vec2 size{layout_.lines[i].width, lineHeight};
    const Vec2 centre{(GetNode().Size().x - size.x) * (Fraction(style_.align) - 0.5f),
                      layout_.size.y / 2 - (static_cast<float>(i) + 0.5f) * lineHeight};
    if (shadow.a > 0) context.Add(paints_[i], Rect::Around(centre + drop, size), shadow);
    context.Add(paints_[i], Rect::Around(centre, size), GetColor());
  }
}

}  // namespace tarnwick
