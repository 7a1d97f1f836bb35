/*
 * Builds a knock button from three faces laid over each other and switches between them, so that
 * it takes taps only while the up face is showing.
 */
#include "table/view/knock_button.h"

#include <utility>

#include "widgets/buttons.h"
#include "widgets/effects.h"

namespace tarnwick {
namespace {

View DownFace() { return ButtonFace("Knocked", ButtonLook::Tinted(Palette::kGoldLip)).Fill(); }

}  // namespace

View KnockButton::Create(Action pressed) {
  View view = View("Knock button").Size(280, 112).With<KnockButton>();
  auto& knock = view.First<KnockButton>();
  ButtonLook look = ButtonLook::Primary();
  look.text.size = 52;
  return std::move(view)
      .OnTap(WithTapSound(std::move(pressed)))
      .As(knock.button_)
      .Holding(ButtonFace("Knock", look).Fill().As(knock.upState_),
               DownFace().Hidden().As(knock.downState_),
               DownFace().With<PopIn>().Hidden().As(knock.downPresentState_));
}

// Faces are compared by address, so `state` must be one of the three nodes; another node would
// hide them all.
void KnockButton::Show(const Node& state) {
  for (const auto& look : {upState_, downState_, downPresentState_})
    look->SetActive(look == &state);
  // Must follow the loop, which has just set whether the up face is active.
  button_->SetInteractable(upState_->IsActive());
}

void KnockButton::ResetKnockState() { Show(*upState_); }

void KnockButton::SetDownState(bool animated) { Show(animated ? *downPresentState_ : *downState_); }

void KnockButton::HideIfAvailable() {
  // Interactable means that nobody has knocked; a pressed button stays in view.
  if (button_->IsInteractable()) GetNode().SetActive(false);
}

}  // namespace tarnwick
