/*
 * Builds a tappable balance with the caller's label bound inside it, and switches such a pill
 * between a button and a plain display.
 */
#include "economy/badge/balance_pill.h"

#include "economy/badge/badge_surface.h"
#include "widgets/buttons.h"
#include "widgets/elements.h"

namespace tarnwick {

// The whole of it is the button, which is taller than the pill that shows.
View BalancePill(std::string name, std::string_view picture, Handle<Label>& label, Action action) {
  return View(std::move(name))
      .Size(256, kTouchSize)
      .Holding(Panel(kBadgeSurface).FillWidth().Height(72),
               Picture(picture).Size(62).Pin(Anchor::kLeft, 6),
               Text("", Type::kStrong.Sized(34)).Width(124).At(4, 0).As(label),
               Panel(Surface::Pill(Palette::kMoss))
                   .Named("Plus")
                   .Size(46)
                   .Pin(Anchor::kRight, -12)
                   .Holding(Icon("Plus", 38)))
      .OnTap(WithTapSound(std::move(action)));
}

// Expects a pill made by BalancePill, since the plus is found by the name given to it there; the
// two names have to change together.
void SetBalancePillEnabled(Node& pill, bool enabled) {
  pill.SetInteractive(enabled);
  pill.Find("Plus")->SetActive(enabled);
}

}  // namespace tarnwick
