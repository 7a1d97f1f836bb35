// The slot machine on screen. It shows an outcome that is already drawn; crediting it and loading
// the next is for whoever holds the machine.
#pragma once

#include <array>

#include <sigc++/sigc++.h>

#include "economy/slots/slot_reel_controller.h"

namespace tarnwick {

class SlotMachineController final : public Component {
 public:
  static constexpr int kPaidSpinCost = 10;

  static View Create();
  static void PlayPresentSound();

  void LoadConfiguration(SlotConfiguration configuration);
  const SlotConfiguration& Config() const { return config_; }
  // The bonus was due when this configuration was loaded.
  bool OffersDailySpin() const { return dailyButton_->IsActive(); }
  bool IsSpinning() const { return spinning_; }

  void DailySpinButtonTapped() { SpinWheels(); }
  void PaidSpinButtonTapped();
  void FreeSpinButtonTapped();

  sigc::signal<void()> SlotSpinStarting;
  sigc::signal<void()> SlotSpinDone;
  sigc::signal<void()> DisplayNoVideosAlert;
  sigc::signal<void()> DisplayCoinStore;

 private:
  // The reels spin at a higher frame rate than the rest of the game, which gets its own back.
  void OnCreate() override;
  void OnDestroy() override;

  View Cabinet();
  View Buttons();

  void VideoEnded(bool watched);
  void SpinWheels();
  void LastReelStopped();
  void ShowWinnings();

  int formerFrameRate_ = 0;
  SlotConfiguration config_;
  bool spinning_ = false;
  std::array<Handle<SlotReelController>, kSlotReels> reels_;
  Handle<Node> winnings_;
  Handle<Node> buttons_;
  Handle<Node> dailyButton_;
  Handle<Node> otherButtons_;
};

}  // namespace tarnwick
