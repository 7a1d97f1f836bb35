// The small dialogs of a table. Each opens over `opener` and destroys itself once it has slid out.
#pragma once

#include <sigc++/sigc++.h>

#include "widgets/dialog.h"

namespace tarnwick {

class ForfeitAlertDialog final : public Dialog {
 public:
  static ForfeitAlertDialog& Open(Node& opener);

  void ForfeitSelected() { Choose(true); }
  void CancelSelected() { Choose(false); }

  // One of the two, after the hide animation.
  sigc::signal<void()> ForfeitAccepted;
  sigc::signal<void()> ForfeitCanceled;

 private:
  void Choose(bool forfeit);
  void DismissAnimationDone() override;

  bool isForfeit_ = false;
};

// Switch: whether the three new cards of a table hand lie face up.
class RefreshMoveAlert final : public Dialog {
 public:
  static RefreshMoveAlert& Open(Node& opener);

  void RevealSelected() { Choose(true); }
  void FaceDownSelected() { Choose(false); }
  void CloseSelected() { Close(); }
  void ToggleButtons(bool shown);

  sigc::signal<void(bool faceUp)> OptionSelected;

 private:
  void Choose(bool faceUp);

  Handle<Node> yesButton_;
  Handle<Node> noButton_;
};

// Introduces jokers before an online game. It leaves by itself, since the opponent is waiting.
class JokerIntroAlert final : public Dialog {
 public:
  static JokerIntroAlert& Open(Node& opener);

  void ContinueButtonTapped();

 private:
  void OnStart() override { StartRoutine(DismissLater()); }
  Routine DismissLater();
};

// Introduces jokers on the player's turn, by having one played.
class PowerupIntroDialog final : public Dialog {
 public:
  static PowerupIntroDialog& Open(Node& opener);

  void PowerupSelectionDone();

  sigc::signal<void()> PowerupSelected;
};

class RestartAlertDialog final : public Dialog {
 public:
  static RestartAlertDialog& Open(Node& opener);

  void RestartSelected();
  void CancelSelected();

  // One of the two, at once.
  sigc::signal<void()> RestartAccepted;
  sigc::signal<void()> RestartCanceled;
};

}  // namespace tarnwick
