// The game's buttons and fields. A button plays the tap sound before its action, so a handler does
// not; its node is named after its text or icon, and Size, Width and As(label) adapt it.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/view.h"
#include "widgets/palette.h"

namespace tarnwick {

// For a control of a screen's own making: view.OnTap(WithTapSound(On(&Screen::Tapped))).
Action WithTapSound(Action action);

struct ButtonLook {
  BoxStyle face;
  Color lip;
  TextStyle text;

  static ButtonLook Primary();
  static ButtonLook Secondary();
  static ButtonLook Tinted(Color color);
};

// A pill with a lip, which does nothing until it is given OnTap. `icon` is a picture's path, and
// one from "Icons/" takes the text's colour.
View ButtonFace(std::string text, const ButtonLook& look, std::string_view icon = {});

// The gold one: one to a screen.
View PrimaryButton(std::string text, Action action, std::string_view icon = {});
View SecondaryButton(std::string text, Action action, std::string_view icon = {});
// For what cannot be undone.
View DangerButton(std::string text, Action action, std::string_view icon = {});
// Only words, for a lesser choice.
View LinkButton(std::string text, Action action);

// A round one with a name from "Icons/", such as "Menu", "Back" or "Close".
View IconButtonFace(const std::string& icon);
View IconButton(const std::string& icon, Action action);

View TextField(std::string placeholder, std::size_t maxLength);
View PasswordField(std::string placeholder, std::size_t maxLength);

// For every button at and below the node.
void SetButtonsInteractable(const Node& node, bool interactable);

}  // namespace tarnwick
