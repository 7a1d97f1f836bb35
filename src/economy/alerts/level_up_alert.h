// Celebrates the player's new level. Its coins were granted when the experience was recorded.
#pragma once

#include "widgets/dialog.h"

namespace tarnwick {

class LevelUpAlert final : public Dialog {
 public:
  static LevelUpAlert& Open(Node& opener);

  void ContinueSelected() { Close(); }
  // There is nowhere to share a level, so the alert has no button for this.
  static void ShareSelected();

 private:
  void OnStart() override;

  Handle<Label> levelLabel_;
  Handle<Label> coinLabel_;
};

}  // namespace tarnwick
