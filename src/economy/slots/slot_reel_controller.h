// One reel of the slot machine on screen, and the symbols on it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <sigc++/sigc++.h>

#include "economy/slots/slot_configuration.h"
#include "platform/engine/ui/view.h"

namespace tarnwick {

std::string PictureOf(const SlotItem& item);

class SlotItemController final : public Component {
 public:
  static View Create(const SlotItem& item);

  void LoadItem(const SlotItem& item);
  void ItemLanded();

 private:
  Handle<Image> iconImage_;
};

// Five slots travel down it and return to the top, each time taking the reel's next symbol.
class SlotReelController final : public Component {
 public:
  static constexpr float kRowHeight = 192;

  static View Create();

  void LoadSlotReel(const SlotReel& reel);
  // Spins for at least `spinAmount` moves, and answers how many it takes to reach the target.
  int PrepSpin(int spinAmount, float spinSpeed);
  // The symbol that has landed in the middle row, or -1.
  int WinResult() const { return winResult_; }

  sigc::signal<void()> ReelSpinDone;

 private:
  struct SlotReelSlot {
    Handle<Node> objSlot;
    Handle<SlotItemController> currentItem;
    // Its row, from the bottom, and the index of its symbol.
    int target = 0;
    int id = 0;
    int moveCount = 0;
  };

  void OnFixedUpdate() override;

  void AssignNextItem(SlotReelSlot& slot);
  void Shunt(SlotReelSlot& slot);
  void Step(SlotReelSlot& slot);
  Routine ReportDone();

  std::array<SlotReelSlot, kSlotRows> slots_;
  std::vector<Handle<SlotItemController>> items_;
  int index_ = 0;
  int winTarget_ = 0;
  int winResult_ = -1;
  float spinSpeed_ = 0;
  bool spinning_ = false;
};

}  // namespace tarnwick
