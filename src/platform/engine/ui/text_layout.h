// Breaks text into lines and shrinks it until it fits its room.
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/host.h"

namespace tarnwick {

enum class Align { Start, Centre, End };

// 0 at the left or the top, 1 at the right or the bottom.
constexpr float Fraction(Align align) { return static_cast<float>(align) / 2; }

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();
inline constexpr int kAnyLines = std::numeric_limits<int>::max();

struct TextStyle {
  Font font = Font::Body;
  float size = 32;
  Color color = kWhite;
  Align align = Align::Centre;
  // How many lines wrapping may make. A line break in the text always makes one.
  int lines = 1;
  // Text that does not fit at this size is cut short with an ellipsis.
  float minSize = 22;
  float lineHeight = 1.25f;
  Color shadow = kClear;

  constexpr TextStyle Sized(float to) const { return With(&TextStyle::size, to); }
  constexpr TextStyle Colored(Color to) const { return With(&TextStyle::color, to); }
  constexpr TextStyle Aligned(Align to) const { return With(&TextStyle::align, to); }
  constexpr TextStyle Wrapped(int most = kAnyLines) const { return With(&TextStyle::lines, most); }

  template <class T>
  constexpr TextStyle With(T TextStyle::* member, T value) const {
    TextStyle changed = *this;
    changed.*member = value;
    return changed;
  }

  bool operator==(const TextStyle&) const = default;
};

struct TextLayout {
  struct Line {
    std::string text;
    float width;
  };

  std::vector<Line> lines;
  float fontSize = 0;
  Vec2 size{0};
};

TextLayout LayOutText(Host& host, std::string_view text, const TextStyle& style, Vec2 room);

}  // namespace tarnwick
