// Pieces of a screen that show one of the current theme's pictures.
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ui/view.h"

namespace tarnwick {

// Keeps its node's Image on the theme's button picture.
class ThemeButton final : public Component {
 private:
  void OnCreate() override { Subscribe(); }
  void OnStart() override;

  void Subscribe();
  void UpdateTheme();

  bool subscribed_ = false;
};

// Keeps its node's Image on the theme's card back, and on the game's own without a theme.
class ThemeCardBack final : public Component {
 private:
  void OnStart() override;

  void UpdateTheme();
};

// Gives its node's Image the theme's blurred background, as a square that covers the screen.
class ThemeBackdrop final : public Component {
 private:
  void OnStart() override;

  void CoverScreen();
};

// A captioned button in the theme's own picture. Like every button it plays the tap sound.
View ThemedButton(std::string caption, Action action);
// A card face down, as the table deals it.
View ThemedCardBack(float height);
// To be put behind a full-screen dialog.
View BlurredBackdrop();

}  // namespace tarnwick
