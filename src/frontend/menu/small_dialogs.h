// Small dialogs that each offer a part of what the side menu and the difficulty screen do.
#pragma once

#include <sigc++/sigc++.h>

#include "cardgame/rules/game_configuration.h"
#include "widgets/dialog.h"

namespace tarnwick {

// The sounds and the game's speed.
class SettingsDialog final : public Dialog {
 public:
  static SettingsDialog& Open(Node& opener);

  void DismissSelected() { Close(); }

  sigc::signal<void()> DialogDone;

 private:
  void DismissAnimationDone() override { DialogDone(); }
};

// A game's menu that only reports the choice. A tap beside it asks for it to be closed.
class GameMenuDialog final : public Dialog {
 public:
  static GameMenuDialog& Open(Node& opener);

  void ReturnToMainSelected() const { ExitGameEventHandler(); }
  void RestartSelected() const { RestartEventHandler(); }
  void StatisticsSelected() const { StatisticsEventHandler(); }
  void InstructionsSelected() const { InstructionsEventHandler(); }

  sigc::signal<void()> CloseEventHandler;
  sigc::signal<void()> ExitGameEventHandler;
  sigc::signal<void()> RestartEventHandler;
  sigc::signal<void()> StatisticsEventHandler;
  sigc::signal<void()> InstructionsEventHandler;
};

// Steps through Easy, Medium and Hard. Expert stays as it is.
class ConfigurationSceneScript final : public Dialog {
 public:
  static ConfigurationSceneScript& Open(Node& opener);

  void ToggleDifficulty();
  void StartGameTapped() const { DialogStartGame(); }
  void CancelGameTapped() const { DialogCancelGame(); }

  sigc::signal<void()> DialogStartGame;
  sigc::signal<void()> DialogCancelGame;

 private:
  void ShowDifficulty();

  GameConfiguration config_{GameType::Single};
};

}  // namespace tarnwick
