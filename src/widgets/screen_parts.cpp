/*
 * Builds the title and the back button that screens share, sized and pinned; BackButton is the
 * bare face with the caller's action added, wrapped in a tap sound.
 */
#include "widgets/screen_parts.h"

#include <utility>

#include "widgets/buttons.h"
#include "widgets/elements.h"

namespace tarnwick {

View ScreenTitle(std::string title) {
  return Text(std::move(title), Type::kTitle.Sized(76).With(&TextStyle::shadow, Surface::kShadow))
      .Size(600, 100)
      .Pin(Anchor::kTop, 0, -34);
}

View BackButtonFace() {
  return ButtonFace("Back", ButtonLook::Secondary(), "Icons/Back")
      .Size(280, kTouchSize)
      .Pin(Anchor::kBottomLeft, 54, 46);
}

View BackButton(Action action) { return BackButtonFace().OnTap(WithTapSound(std::move(action))); }

}  // namespace tarnwick
