// The dialog around the slot machine: the daily spin when it is due, and further spins for coins or
// for a video.
#pragma once

#include "economy/slots/slot_machine_controller.h"
#include "widgets/dialog.h"

namespace tarnwick {

class DailyBonusAlert final : public Dialog {
 public:
  // A tutorial one unlocks both currencies with its spin.
  static DailyBonusAlert& Open(Node& opener, bool isTutorial = false);

  // Not while the daily spin is due or the reels are turning.
  void ContinueButtonTapped();

 private:
  void OnStart() override;
  void OnQuit() override;

  void BuildScreen();
  View Notes();
  void LoadMachine();
  void FillPayoutTable(const SlotConfiguration& config);
  void SpinDone();
  void Credit();
  Routine Reload();

  bool isTutorial_ = false;
  bool isDailyBonus_ = false;
  Handle<SlotMachineController> slotMachine_;
  Handle<Node> payoutTable_;
  Handle<Node> dailyNote_;
  Handle<Node> freeSpinOffer_;
  Handle<Button> doneButton_;
};

// The machine alone, for a scene made to try it out. It credits nothing.
class SlotTestDialog final : public Component {
  void OnStart() override;
};

}  // namespace tarnwick
