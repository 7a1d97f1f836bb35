// The menu card that leads to the daily bonus, and says whether it is due.
#pragma once

#include "widgets/main_menu_card.h"

namespace tarnwick {

class SlotMachineMenuCard final : public MainMenuCard {
 public:
  static View Create();

 private:
  void OnStart() override { OnUpdate(0); }
  void OnUpdate(float seconds) override;

  Handle<Node> dailyMarker_;
  Handle<Node> countdownPanel_;
};

}  // namespace tarnwick
