#include "platform/engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "platform/core/text.h"
#include "platform/engine/engine.h"

namespace tarnwick {
namespace {

constexpr char32_t kMask = U'•';
constexpr float kCaretWidth = 3;
constexpr double kBlinkPeriod = 1.1;
constexpr float kPlaceholderOpacity = 0.45f;

bool IsControl(char32_t character) {
  return character < U' ' || (character >= 0x7F && character < 0xA0);
}

}  // namespace

std::string InputField::GetText() const { return EncodeUtf8(text_); }

void InputField::SetText(const std::string& text) {
  text_.clear();
  caret_ = 0;
  Insert(text);
}

std::string InputField::ShownText() const {
  if (text_.empty()) return settings_.placeholder;
  return EncodeUtf8(settings_.masked ? std::u32string(text_.size(), kMask) : text_);
}

bool InputField::IsFocused() const { return GetEngine().GetInput().Focus() == this; }

void InputField::Focus() {
  Engine& engine = GetEngine();
  engine.GetInput().SetFocus(this);
  const Rect frame = GetNode().FrameOnCanvas();
  engine.GetHost().SetTextInput(
      Rect::Around(engine.CanvasToPixel(frame.Centre()), frame.Size() * engine.PixelsPerUnit()));
  MoveCaret(text_.size());
}

void InputField::OnDisable() {
  // A destroyed field has lost the focus without being told.
  InputRouter& input = GetEngine().GetInput();
  if (IsFocused()) input.SetFocus(nullptr);
  if (!input.Focus()) OnBlur();
}

void InputField::OnClick(const PointerEvent& event) {
  const float x = GetNode().FromCanvas(event.position).x - TextArea().min.x + scroll_;
  std::size_t index = 0;
  while (index < text_.size() && (WidthOfFirst(index) + WidthOfFirst(index + 1)) / 2 < x) ++index;
  Focus();
  MoveCaret(index);
}

void InputField::OnText(const std::string& text) {
  Insert(text);
  Changed();
}

void InputField::OnBlur() { GetEngine().GetHost().SetTextInput(std::nullopt); }

bool InputField::OnKey(Key key) {
  if (!IsFocused() || !EditsText(key)) return false;
  if (key == Key::Backspace && caret_ > 0) Erase(caret_ - 1);
  if (key == Key::Delete && caret_ < text_.size()) Erase(caret_);
  if (key == Key::Left && caret_ > 0) MoveCaret(caret_ - 1);
  if (key == Key::Right && caret_ < text_.size()) MoveCaret(caret_ + 1);
  if (key == Key::Home) MoveCaret(0);
  if (key == Key::End) MoveCaret(text_.size());
  if (key == Key::Paste) OnText(GetEngine().GetHost().ClipboardText());
  return true;
}

void InputField::Insert(const std::string& text) {
  // However much is pasted, only about as much as could fit is looked at.
  constexpr std::size_t kBytesPerCharacter = 8;
  std::u32string typed =
      DecodeUtf8(std::string_view(text).substr(0, settings_.maxLength * kBytesPerCharacter));
  std::erase_if(typed, IsControl);
  typed.resize(std::min(typed.size(), settings_.maxLength - text_.size()));
  text_.insert(caret_, typed);
  MoveCaret(caret_ + typed.size());
}

void InputField::Erase(std::size_t index) {
  text_.erase(index, 1);
  MoveCaret(index);
  Changed();
}

void InputField::MoveCaret(std::size_t index) {
  caret_ = index;
  caretMovedAt_ = GetEngine().Time();
  stale_ = true;
}

float InputField::WidthOfFirst(std::size_t characters) const {
  const TextStyle& style = settings_.style;
  return GetEngine().GetHost().TextWidth(style.font, FirstCharacters(ShownText(), characters)) *
         style.size;
}

Rect InputField::TextArea() const {
  return Rect::Around(settings_.padding.Shift(), GetNode().Size() - settings_.padding.Total());
}

void InputField::OnLayout() {
  if (!std::exchange(stale_, false)) return;
  paint_ = {std::make_shared<std::string>(ShownText()), settings_.style.font, settings_.style.size};
  textWidth_ = WidthOfFirst(std::string::npos);
  caretX_ = WidthOfFirst(caret_);
  const float room = std::max(0.0f, TextArea().Size().x - kCaretWidth);
  scroll_ = std::clamp(scroll_, caretX_ - room, caretX_);
  scroll_ = std::clamp(scroll_, 0.0f, std::max(0.0f, textWidth_ - room));
}

void InputField::OnDraw(const DrawContext& context) {
  const bool focused = IsFocused();
  if (focused) context.Add(settings_.focusRing, GetNode().LocalRect(), kWhite);

  const Rect area = TextArea();
  const Color color = settings_.style.color;
  const float height = settings_.style.size * settings_.style.lineHeight;
  const Vec2 start{area.min.x - scroll_, area.Centre().y - height / 2};
  DrawContext inside = context;
  inside.ClipTo(area);
  inside.Add(paint_, {start, start + Vec2(textWidth_, height)},
             text_.empty() ? color.WithAlpha(kPlaceholderOpacity) : color);

  if (focused && std::fmod(GetEngine().Time() - caretMovedAt_, kBlinkPeriod) < kBlinkPeriod / 2) {
    const Vec2 caret = start + Vec2(caretX_, 0);
    inside.Add(BoxStyle{.fill = color}, {caret, caret + Vec2(kCaretWidth, height)}, kWhite);
  }
}

}  // namespace tarnwick
