/*
 * LayOutText tries one font size after another, from the style's size down to its smallest, with a
 * new Typesetter for each. Set wraps the paragraphs and measures the result, and the first layout
 * that fits is returned. Words stay whole until the smallest size, where they may be broken and
 * CutShort puts an ellipsis in place of what still does not fit.
 */
#include "platform/engine/ui/text_layout.h"

#include <algorithm>

#include "platform/core/text.h"

namespace tarnwick {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr std::string_view kEllipsis = "…";
// More than a screen can show. It bounds the work that a hostile name or message can cause.
constexpr std::size_t kMostCharacters = 2000;

// Sets text at one font size.
class Typesetter {
 public:
  Typesetter(Host& host, const TextStyle& style, float size, Vec2 room)
      : host_(host), style_(style), size_(size), room_(room) {}

  TextLayout Set(const std::vector<std::string_view>& paragraphs, bool mayBreakWords) const {
    TextLayout layout{.fontSize = size_};
    for (const std::string_view paragraph : paragraphs) Wrap(paragraph, mayBreakWords, layout);
    Measure(layout);
    return layout;
  }

  // The first line needs only the font size in height, each further one a full line height. At
  // size 32, line height 1.25 and 100 of room, (100 - 32) / 40 + 1 is 2.7, so 2 lines. By height
  // there is room for at least one.
  std::size_t MostLines(std::size_t paragraphs) const {
    const float byHeight = std::max(0.0f, room_.y - size_) / (size_ * style_.lineHeight) + 1;
    const auto byStyle = std::max(static_cast<std::size_t>(style_.lines), paragraphs);
    // Compared as floats, because an unlimited height is infinite and has no integer value.
    return byHeight < static_cast<float>(byStyle) ? static_cast<std::size_t>(byHeight) : byStyle;
  }

  void CutShort(TextLayout& layout, std::size_t mostLines) const {
    if (layout.lines.size() > mostLines) {
      layout.lines.resize(mostLines);
      Ellipsize(layout.lines.back());
    }
    for (TextLayout::Line& line : layout.lines) {
      if (line.width > room_.x) Ellipsize(line);
    }
    Measure(layout);
  }

 private:
  float Width(std::string_view text) const { return host_.TextWidth(style_.font, text) * size_; }

  TextLayout::Line MakeLine(std::string text) const {
    const float width = Width(text);
    return {std::move(text), width};
  }

  std::string LongestPrefix(std::string_view text, float width) const {
    std::size_t fits = 0;
    // A binary search by characters, not bytes: `fits` is known to fit and `tooMany` is taken not
    // to. Five characters start it at 0 and 6, so 3 are measured first. The result is empty when
    // not even one fits.
    for (std::size_t tooMany = CharacterCount(text) + 1; tooMany - fits > 1;) {
      const std::size_t middle = (fits + tooMany) / 2;
      (Width(FirstCharacters(text, middle)) <= width ? fits : tooMany) = middle;
    }
    return FirstCharacters(text, fits);
  }

  void Ellipsize(TextLayout::Line& line) const {
    line = MakeLine(LongestPrefix(line.text, room_.x - Width(kEllipsis)).append(kEllipsis));
  }

  void Wrap(std::string_view paragraph, bool mayBreakWords, TextLayout& layout) const {
    if (style_.lines == 1 || room_.x == kUnlimited) {
      return layout.lines.push_back(MakeLine(std::string(paragraph)));
    }
    // Counted from here so that KeepCompany cannot take a word from the paragraph before.
    const std::size_t first = layout.lines.size();
    std::string line;
    for (const std::string_view word : Split(paragraph, ' ')) {
      // An empty line takes any word, even one wider than the room. Unless it may be broken, that
      // word makes the layout too wide and so leads to a smaller size.
      if (!line.empty() && Width(line + ' ' + std::string(word)) > room_.x) {
        layout.lines.push_back(MakeLine(std::exchange(line, {})));
      }
      line.append(line.empty() ? "" : " ").append(word);
      if (mayBreakWords) BreakWord(line, layout);
    }
    layout.lines.push_back(MakeLine(line));
    if (layout.lines.size() - first >= 2) KeepCompany(layout.lines.end()[-2], layout.lines.back());
  }

  // A last line of one word reads as a stray: the line above gives it a companion when it fits.
  void KeepCompany(TextLayout::Line& above, TextLayout::Line& last) const {
    const std::size_t space = above.text.rfind(' ');
    if (last.text.find(' ') != std::string::npos || space == std::string::npos) return;
    // "the quick brown" over "fox" becomes "the quick" over "brown fox".
    TextLayout::Line joined = MakeLine(above.text.substr(space + 1) + ' ' + last.text);
    if (joined.width > room_.x) return;
    above = MakeLine(above.text.substr(0, space));
    last = std::move(joined);
  }

  void BreakWord(std::string& word, TextLayout& layout) const {
    while (Width(word) > room_.x) {
      const std::string head = LongestPrefix(word, room_.x);
      // Not even one character fits, and without this the loop would never end.
      if (head.empty()) return;
      layout.lines.push_back(MakeLine(head));
      word.erase(0, head.size());
    }
  }

  void Measure(TextLayout& layout) const {
    layout.size = {0, static_cast<float>(layout.lines.size()) * size_ * style_.lineHeight};
    for (const auto& line : layout.lines) layout.size.x = std::max(layout.size.x, line.width);
  }

  Host& host_;
  const TextStyle& style_;
  float size_;
  Vec2 room_;
};

}  // namespace

TextLayout LayOutText(Host& host, std::string_view text, const TextStyle& style, Vec2 room) {
  // The paragraphs are views into this string, so it has to outlive the loop.
  const std::string shown = FirstCharacters(text, kMostCharacters);
  const auto paragraphs = Split(shown, '\n');
  const float smallest = std::min(style.size, style.minSize);
  // From 32 with a minimum of 22 the eighth step would give 21.2 and is raised to 22. Landing
  // exactly on the smallest size is what lets the equality below end the loop.
  for (float size = style.size;; size = std::max(size * kShrinkStep, smallest)) {
    const bool lastTry = size == smallest;
    const Typesetter typesetter(host, style, size, room);
    TextLayout layout = typesetter.Set(paragraphs, lastTry);
    const std::size_t mostLines = typesetter.MostLines(paragraphs.size());
    if (lastTry) typesetter.CutShort(layout, mostLines);
    // The font size is checked against the height as well, since MostLines allows one line even
    // where none fits.
    if (lastTry ||
        (layout.size.x <= room.x && size <= room.y && layout.lines.size() <= mostLines)) {
      return layout;
    }
  }
}

}  // namespace tarnwick
