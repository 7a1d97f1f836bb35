// The game's colours, type and plain surfaces: dusk over a mountain lake, lit by one flame.
#pragma once

#include "platform/engine/draw_list.h"
#include "platform/engine/ui/text_layout.h"

namespace tarnwick {

namespace Palette {
inline constexpr Color kNight = Color::Hex(0x0B1F2E);
inline constexpr Color kDeep = Color::Hex(0x10384A);
inline constexpr Color kLake = Color::Hex(0x17606B);
inline constexpr Color kMist = Color::Hex(0x8FC7C2);
inline constexpr Color kCream = Color::Hex(0xFBF5E6);
inline constexpr Color kInk = Color::Hex(0x1C2430);
// For whatever the player should do next.
inline constexpr Color kGold = Color::Hex(0xF2B544);
inline constexpr Color kGoldLip = Color::Hex(0xC7841B);
inline constexpr Color kEmber = Color::Hex(0xD9483B);
inline constexpr Color kMoss = Color::Hex(0x3FAE7C);
inline constexpr Color kPlum = Color::Hex(0x7A4FA3);
inline constexpr Color kSky = Color::Hex(0x2C6FB0);
}  // namespace Palette

// Vary one with Sized, Colored, Aligned and Wrapped.
namespace Type {
inline constexpr TextStyle kTitle{.font = Font::Title, .size = 64, .color = Palette::kCream};
inline constexpr TextStyle kStrong{.font = Font::Heavy, .size = 36, .color = Palette::kCream};
inline constexpr TextStyle kBody{.font = Font::Body, .size = 34, .color = Palette::kCream};
inline constexpr TextStyle kNote{.font = Font::Body, .size = 28, .color = Palette::kMist};
// For a word in capitals under a number.
inline constexpr TextStyle kCaption{.font = Font::Heavy, .size = 22, .color = Palette::kMist};
}  // namespace Type

namespace Surface {

inline constexpr Color kShadow = kBlack.WithAlpha(0.4f);
inline constexpr Color kHairline = Palette::kMist.WithAlpha(0.35f);

constexpr BoxStyle Pill(Color color = Palette::kNight.WithAlpha(0.72f)) {
  return {.fill = color, .radius = kRound};
}

// Lit from above and lifted off the screen, like a menu card or a dialog.
constexpr BoxStyle Raised(Color color, float radius) {
  return {.fill = Lerp(color, kWhite, 0.16f),
          .fillBottom = Lerp(color, kBlack, 0.22f),
          .radius = radius,
          .shadow = kShadow,
          .shadowBlur = 16,
          .shadowDrop = 8};
}

constexpr BoxStyle Golden(float radius) {
  return {.fill = Color::Hex(0xFFD873), .fillBottom = Color::Hex(0xEBA32C), .radius = radius};
}

constexpr BoxStyle Outlined(BoxStyle style, Color border = kHairline, float width = 2) {
  style.border = border;
  style.borderWidth = width;
  return style;
}

// Golden's quiet sibling, for news that is no prize.
constexpr BoxStyle Dusk(float radius) {
  return Outlined(
      {.fill = Color::Hex(0x2A7F89), .fillBottom = Color::Hex(0x15525D), .radius = radius});
}

// A night pill that holds controls or counts on a themed screen. Falling leaves and snow pass
// behind it, and through a thinner one they would seem to lie on it.
inline constexpr BoxStyle kControlPill = Pill(Palette::kNight.WithAlpha(0.92f));

// A darker patch within a panel.
inline constexpr BoxStyle kWell{.fill = Palette::kNight.WithAlpha(0.55f), .radius = 28};
inline constexpr BoxStyle kBackdrop{.fill = Palette::kNight.WithAlpha(0.74f)};
inline constexpr BoxStyle kPanel = Outlined(Raised(Palette::kDeep, 44), kHairline, 3);

}  // namespace Surface

// The least height and width of anything that is tapped.
inline constexpr float kTouchSize = 88;

}  // namespace tarnwick
