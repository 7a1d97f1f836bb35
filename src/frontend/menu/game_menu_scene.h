// The side menu of the main menu, the lobby and the table.
#pragma once

#include <sigc++/sigc++.h>

#include "cardgame/rules/game_configuration.h"
#include "platform/engine/ui/view.h"
#include "uikit/bump.h"

namespace tarnwick {

// It covers the screen, takes the back key, and destroys itself just before DialogDone. The entries
// for home and for forfeiting show only to an opener that has connected their events.
class GameMenuScene final : public Component {
 public:
  // `opener` should fill the screen.
  static GameMenuScene& Open(Node& opener);

  // Shows which game is being played.
  void LoadGameConfiguration(const GameConfiguration& config);

  void StatisticsTapped();
  void InstructionsTapped();
  void ThemeButtonTapped();
  void ReturnToMainTapped() const { ReturnToMain(); }
  void ForfeitTapped();
  static void ContactUsTapped();
  static void ExitButtonTapped();
  // Starts the exit.
  void GameMenuDone();

  sigc::signal<void()> DialogDone;
  // The menu stays open.
  sigc::signal<void()> ReturnToMain;
  sigc::signal<void()> ForfeitSelected;

 private:
  void OnStart() override;
  bool OnKey(Key key) override;

  View Drawer();
  View Entries();
  // Makes way for a dialog after which the menu does not come back.
  void GiveWayTo(sigc::signal<void()>& dialogDone);
  void DismissAnimationDone();

  bool leaving_ = false;
  Handle<Node> backdrop_;
  Handle<Bump> drawer_;
  Handle<Node> heading_;
  // Fills the room that the ways out of a game would take.
  Handle<Node> emblem_;
  Handle<Node> homeMenuButton_;
  Handle<Node> forfeitButton_;
};

}  // namespace tarnwick
