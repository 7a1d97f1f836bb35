/*
 * Edits a string of whole characters with a caret and an anchor, both indices into it, whose span
 * is the selection. Edits and caret moves go through MoveCaret, which marks the layout stale.
 * OnLayout then measures the shown text and scrolls it to keep the caret in view, and OnDraw
 * paints from those measures. The input router holds the focus, while the host takes the place of
 * text entry and supplies the clipboard and the text widths.
 */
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
constexpr double kPastTheBlink = 0.001;
constexpr float kPlaceholderOpacity = 0.45f;
constexpr float kSelectionOpacity = 0.25f;

// Line feeds and tabs are among these, so they drop out of pasted text.
bool IsControl(char32_t character) {
  return character < U' ' || (character >= 0x7F && character < 0xA0);
}

}  // namespace

std::string InputField::GetText() const { return EncodeUtf8(text_); }

void InputField::SetText(const std::string& text) {
  text_.clear();
  // Both ends must be reset before Insert, which erases the selection they span and would
  // otherwise start beyond the emptied text.
  caret_ = anchor_ = 0;
  Insert(text);
}

std::string InputField::SelectedText() const {
  const auto [from, length] = Selection();
  return EncodeUtf8(text_.substr(from, length));
}

std::string InputField::ShownText() const {
  if (text_.empty()) return settings_.placeholder;
  // One dot for each character, so that caret indices fit the masked text as well.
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
  // OnClick clears this again when it was a tap that brought the focus.
  untouched_ = true;
}

void InputField::OnDisable() {
  // A destroyed field has lost the focus without being told.
  InputRouter& input = GetEngine().GetInput();
  if (IsFocused()) input.SetFocus(nullptr);
  // If another target has the focus by now, the host's text input is left as it is.
  if (!input.Focus()) OnBlur();
}

void InputField::OnClick(const PointerEvent& event) {
  // The tap that brings the focus, or the first since the screen gave it, selects the whole text so
  // that typing replaces it. A later one places the caret.
  if (!IsFocused() || untouched_) {
    Focus();
    untouched_ = false;
    return SelectAll();
  }
  const float x = GetNode().FromCanvas(event.position).x - TextArea().min.x + scroll_;
  // The caret goes to the nearer gap. With characters from 0 to 10 and 10 to 20, a tap at 12 is
  // past the first middle, 5, but not the second, 15, so the index is 1.
  std::size_t index = 0;
  while (index < text_.size() && (WidthOfFirst(index) + WidthOfFirst(index + 1)) / 2 < x) ++index;
  MoveCaret(index);
}

void InputField::OnText(const std::string& text) {
  untouched_ = false;
  Insert(text);
  Changed();
}

void InputField::OnBlur() { GetEngine().GetHost().SetTextInput(std::nullopt); }

bool InputField::OnKey(Key key) {
  if (!IsFocused() || !EditsText(key)) return false;
  untouched_ = false;
  switch (key) {
    case Key::Backspace:
      if (!EraseSelection() && caret_ > 0) Erase(caret_ - 1);
      break;
    case Key::Delete:
      if (!EraseSelection() && caret_ < text_.size()) Erase(caret_);
      break;
    case Key::Paste:
      if (const std::string pasted = GetEngine().GetHost().ClipboardText(); !pasted.empty()) {
        // Pasted text takes the path of typed text, so it is filtered, cut to the limit and
        // reported by Changed in the same way.
        OnText(pasted);
      }
      break;
    case Key::Copy:
    case Key::Cut:
      Copy(key == Key::Cut);
      break;
    case Key::SelectAll:
      SelectAll();
      break;
    default:
      // The selecting keys must stand from SelectLeft onwards in Key, since this comparison
      // decides whether the anchor stays behind.
      MoveCaret(Destination(key), key >= Key::SelectLeft);
  }
  return true;
}

std::size_t InputField::Destination(Key key) const {
  const auto [from, length] = Selection();
  switch (key) {
    case Key::Left:
      // With a selection, an arrow only drops it, at the end towards which it points.
      return length > 0 ? from : caret_ - (caret_ > 0 ? 1 : 0);
    case Key::Right:
      return length > 0 ? from + length : std::min(caret_ + 1, text_.size());
    case Key::SelectLeft:
      return caret_ - (caret_ > 0 ? 1 : 0);
    case Key::SelectRight:
      return std::min(caret_ + 1, text_.size());
    case Key::Home:
    case Key::SelectHome:
      return 0;
    default:
      return text_.size();
  }
}

void InputField::Insert(const std::string& text) {
  // However much is pasted, only about as much as could fit is looked at.
  constexpr std::size_t kBytesPerCharacter = 8;
  std::u32string typed =
      DecodeUtf8(std::string_view(text).substr(0, settings_.maxLength * kBytesPerCharacter));
  std::erase_if(typed, IsControl);
  const auto [from, length] = Selection();
  text_.erase(from, length);
  // The room is counted after the selection has gone: with a limit of 10 and a full text of which
  // 3 are selected, 3 new characters fit. Text grows nowhere else, so it never exceeds the limit
  // and the unsigned subtraction cannot wrap.
  typed.resize(std::min(typed.size(), settings_.maxLength - text_.size()));
  text_.insert(from, typed);
  MoveCaret(from + typed.size());
}

void InputField::Erase(std::size_t index) {
  text_.erase(index, 1);
  MoveCaret(index);
  Changed();
}

std::pair<std::size_t, std::size_t> InputField::Selection() const {
  const auto [from, to] = std::minmax(caret_, anchor_);
  return {from, to - from};
}

// The result tells Backspace and Delete whether a selection went; if not, they erase a single
// character.
bool InputField::EraseSelection() {
  const auto [from, length] = Selection();
  if (length == 0) return false;
  text_.erase(from, length);
  MoveCaret(from);
  Changed();
  return true;
}

void InputField::Copy(bool andCut) {
  // A password is never copied, nor cut away where it could not be seen.
  if (settings_.masked || Selection().second == 0) return;
  GetEngine().GetHost().SetClipboardText(SelectedText());
  if (andCut) EraseSelection();
}

void InputField::MoveCaret(std::size_t index, bool stretch) {
  caret_ = index;
  if (!stretch) anchor_ = index;
  // Restarts the blink, so the caret shows right after each move.
  caretMovedAt_ = GetEngine().Time();
  stale_ = true;
}

void InputField::SelectAll() {
  anchor_ = 0;
  MoveCaret(text_.size(), true);
}

// Measures what is shown, dots or placeholder included. The host's width is scaled by the font
// size here.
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
  anchorX_ = WidthOfFirst(anchor_);
  const float room = std::max(0.0f, TextArea().Size().x - kCaretWidth);
  // Scrolls no further than the caret needs: with 100 units of room and the caret at 250, a scroll
  // of 120 becomes 150.
  scroll_ = std::clamp(scroll_, caretX_ - room, caretX_);
  // Then takes back any gap after the end, as when text was erased: a text 180 wide in the same
  // room scrolls by 80 at most.
  scroll_ = std::clamp(scroll_, 0.0f, std::max(0.0f, textWidth_ - room));
}

void InputField::OnDraw(const DrawContext& context) {
  const bool focused = IsFocused();
  if (focused) context.Add(settings_.focusRing, GetNode().LocalRect(), kWhite);

  const Rect area = TextArea();
  const Color color = settings_.style.color;
  const float height = settings_.style.size * settings_.style.lineHeight;
  const Vec2 start{area.min.x - scroll_, area.Centre().y - height / 2};
  // The clip is set on a copy made after the focus ring was added, so it cuts the selection, text
  // and caret but not the ring.
  DrawContext inside = context;
  inside.ClipTo(area);
  if (focused && anchor_ != caret_) {
    const auto [left, right] = std::minmax(caretX_, anchorX_);
    inside.Add(BoxStyle{.fill = color.WithAlpha(kSelectionOpacity)},
               {start + Vec2(left, 0), start + Vec2(right, height)}, kWhite);
  }
  inside.Add(paint_, {start, start + Vec2(textWidth_, height)},
             text_.empty() ? color.WithAlpha(kPlaceholderOpacity) : color);

  // Without the focus there is no caret to blink, so no further frame is asked for.
  if (!focused) return;
  // At 0.3 seconds after a move the caret shows, and the next frame is wanted in 0.251 seconds.
  // That falls at 0.551, just inside the hidden half of the period.
  const double blinking = GetEngine().Time() - caretMovedAt_;
  // On a still screen too, just past the moment at which the caret shows or hides.
  GetEngine().WakeIn(kBlinkPeriod / 2 - std::fmod(blinking, kBlinkPeriod / 2) + kPastTheBlink);
  if (std::fmod(blinking, kBlinkPeriod) < kBlinkPeriod / 2) {
    const Vec2 caret = start + Vec2(caretX_, 0);
    inside.Add(BoxStyle{.fill = color}, {caret, caret + Vec2(kCaretWidth, height)}, kWhite);
  }
}

}  // namespace tarnwick
