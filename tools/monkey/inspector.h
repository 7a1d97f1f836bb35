// Watches one run of one game: it throws when something is wrong, and notes what was reached.
#pragma once

#include <optional>
#include <string>

#include <sigc++/sigc++.h>

#include "monkey/findings.h"
#include "support/headless/headless.h"
#include "table/scene/game_scene_script.h"

namespace tarnwick {

class Inspector : public sigc::trackable {
 public:
  // For this long without a new scene or a new move, nothing leaves the screen.
  static constexpr double kLongestStandstill = 15 * 60;

  Inspector(Headless& game, Findings& findings);

  // After each frame.
  void Inspect();
  // Also for callbacks that ran outside a frame.
  void RequireNoFailedCallback() const;
  // In seconds.
  double Standstill() const { return game_.GetEngine().Time() - lastProgress_; }
  bool IsAtTable() const { return static_cast<bool>(table_); }

 private:
  void SceneLoaded(const std::string& name);
  void InspectTable(bool isDue);
  void InspectScreen();

  Headless& game_;
  Findings& findings_;
  std::optional<std::string> failedCallback_;
  Handle<GameSceneScript> table_;
  MovePtr lastMove_;
  bool gameCounted_ = false;
  double lastProgress_ = 0;
  double nextLook_ = 0;
};

}  // namespace tarnwick
