/*
 * Makes the views that the layout puts in place, some of them hidden at first and some tied to a
 * handle so that their text can be set later.
 */
#include "table/view/table_parts.h"

#include "table/view/card_highlighter.h"
#include "widgets/effects.h"
#include "widgets/elements.h"

namespace tarnwick {

View Fan(std::string name, Vec2 size, const CardFanSettings& settings) {
  return View(std::move(name)).Size(size.x, size.y).With<CardFanController>(settings);
}

CardFanSettings Stacked(float scale) {
  return {.alignment = CardAlignment::Deck, .deckSpacing = {3, -3}, .cardScale = scale};
}

// The negative inset makes the picture 36 larger than the view on each side, so the glowing line
// falls on the view's own edge. The size passed in is therefore the size of the visible frame.
View Highlight(std::string name, Vec2 size) {
  // The picture's line runs this far inside its edge.
  constexpr float kGlowMargin = 36;
  return View(std::move(name))
      .Size(size.x, size.y)
      .Holding(Picture("Cards/Glow", ImageFit::Sliced).Fill(Insets::All(-kGlowMargin)))
      .With<CardHighlighter>();
}

// Ends 2 short of the given size on each side, so cards of that size cover it.
View Tray(Vec2 size) {
  return Panel(Surface::Outlined({.fill = kBlack.WithAlpha(0.14f), .radius = 18}))
      .Size(size.x - 4, size.y - 4);
}

View Counter(std::string caption, Handle<Label>& label) {
  return Plaque(80, Text(std::move(caption), Type::kCaption.Sized(26)),
                Text("", Type::kTitle.Sized(44)).As(label))
      .Pin(Anchor::kTopRight, -36, -42)
      .Hidden();
}

View MornelWarning() {
  return Row(Icon("Info", 52, Palette::kGold),
             Text("After a knock, 31 does not end the round.",
                  Type::kBody.Sized(30).Aligned(Align::Start).Wrapped())
                 .Width(320))
      .Named("Mornel warning")
      .Gap(14)
      .Padding(Insets::All(22))
      .Backed(Surface::Outlined(Surface::Raised(Palette::kDeep, 28)))
      .With<PopIn>()
      .Hidden();
}

}  // namespace tarnwick
