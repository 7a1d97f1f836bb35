/*
 * Shows a spin whose outcome already lies in config_ and reports its stages through signals.
 * LoadConfiguration fills the reels and offers either the daily spin or the paid and video ones,
 * and each of these leads to SpinWheels, which locks the buttons and sets the reels going. Once
 * the last reel reports its stop, the listeners are told and the prizes take the place of the
 * buttons. Only another LoadConfiguration brings the buttons back, so one has to follow each spin.
 */
#include "economy/slots/slot_machine_controller.h"

#include <vector>

#include "economy/ads/advertising_manager.h"
#include "economy/currency/currency_manager.h"
#include "platform/core/enums.h"
#include "platform/core/random.h"
#include "platform/engine/engine.h"
#include "services/audio/sound_manager.h"
#include "widgets/buttons.h"
#include "widgets/effects.h"
#include "widgets/elements.h"

namespace tarnwick {
namespace {

constexpr int kSpinFrameRate = 60;
constexpr float kSpinSpeed = 3200;
constexpr int kSpinTotal = 12;
constexpr int kSpinStagger = 3;
constexpr int kPaidMultiplier = 2;

const Vec2 kWindow{232, 440};
constexpr Color kCabinet = Color::Hex(0xA3302B);

struct Prize {
  SlotItemType type;
  const char* picture;
  const char* particle;
};

// A multiplier has no entry, as it pays nothing by itself and is already contained in the amounts
// of the others. The winnings appear in this order.
constexpr std::array<Prize, 3> kPrizes{{
    {SlotItemType::Chips, "Currency/Chip", "Particles/Chip"},
    {SlotItemType::Coins, "Currency/Coin", "Particles/Coin"},
    {SlotItemType::Experience, "Currency/Experience", "Particles/Star"},
}};

// Darkens the top and the bottom of a window, so that the reel looks round.
View Shade(Vec2 edge) {
  const Color dark = Palette::kNight.WithAlpha(0.8f);
  const Color clear = dark.WithAlpha(0);
  const bool top = edge == Anchor::kTop;
  return Panel({.fill = top ? dark : clear, .fillBottom = top ? clear : dark})
      .Size(kWindow.x, 130)
      .Pin(edge);
}

View Lamps(float y) {
  constexpr int kLamps = 13;
  const BoxStyle lamp{
      .fill = Color::Hex(0xFFE9A8), .radius = kRound, .shadow = Palette::kGold, .shadowBlur = 8};
  std::vector<View> lamps;
  while (lamps.size() < kLamps) lamps.push_back(Panel(lamp).Size(18));
  // Thirteen lamps of 18 and twelve gaps of 42 make 738, which fits the cabinet's width of 850.
  return Row(std::move(lamps)).Gap(42).At(0, y);
}

}  // namespace

void SlotMachineController::OnCreate() {
  formerFrameRate_ = GetEngine().TargetFrameRate();
  GetEngine().SetTargetFrameRate(kSpinFrameRate);
}

void SlotMachineController::OnDestroy() { GetEngine().SetTargetFrameRate(formerFrameRate_); }

View SlotMachineController::Create() {
  View view = View("SlotMachine").With<SlotMachineController>();
  auto& machine = view.First<SlotMachineController>();
  view = std::move(view).Holding(machine.Cabinet().At(0, 70), machine.Buttons().At(0, -312),
                                 Group().At(0, -312).As(machine.winnings_));
  // Cabinet() has filled reels_ by now. Only the last reel is listened to, so the spin counts as
  // over when that one stops, whatever the others do.
  machine.reels_.back()->ReelSpinDone.connect(machine.On(&SlotMachineController::LastReelStopped));
  return view;
}

View SlotMachineController::Cabinet() {
  std::vector<View> windows;
  windows.reserve(reels_.size());
  for (auto& reel : reels_) {
    windows.push_back(Panel({.fill = Palette::kCream})
                          .Size(kWindow.x, kWindow.y)
                          .Clipped()
                          .Holding(SlotReelController::Create().As(reel), Shade(Anchor::kTop),
                                   Shade(Anchor::kBottom)));
  }
  const BoxStyle winLine = Surface::Outlined({.radius = 22}, Palette::kGold, 7);
  return Panel(Surface::Outlined(Surface::Raised(kCabinet, 56), Palette::kGold, 6))
      .Size(850, 590)
      .Holding(Row(std::move(windows))
                   .Gap(14)
                   .Padding(Insets::All(14))
                   .Backed({.fill = Palette::kNight, .radius = 16}),
               Panel(winLine).Size(790, SlotReelController::kRowHeight + 10), Lamps(262),
               Lamps(-262));
}

View SlotMachineController::Buttons() {
  using Self = SlotMachineController;
  return Group(
             PrimaryButton("Spin", On(&Self::DailySpinButtonTapped)).With<Pulse>().As(dailyButton_),
             Row(PrimaryButton(fmt::format("Spin for {}", kPaidSpinCost),
                               On(&Self::PaidSpinButtonTapped), "Currency/Coin"),
                 SecondaryButton("Free spin", On(&Self::FreeSpinButtonTapped), "Icons/Video"))
                 .Gap(40)
                 .As(otherButtons_))
      .Hidden()
      .As(buttons_);
}

void SlotMachineController::PlayPresentSound() { SoundManager::PlaySound(Sounds::SlotPresent); }

void SlotMachineController::LoadConfiguration(SlotConfiguration configuration) {
  config_ = std::move(configuration);
  // The reels read from config_, since the move has emptied the parameter. A configuration with
  // fewer reels than the machine makes at() throw.
  for (std::size_t i = 0; i < reels_.size(); ++i) reels_[i]->LoadSlotReel(config_.reels.at(i));
  const bool isDue = CurrencyManager::ShouldDisplayDailyBonus();
  winnings_->DestroyChildren();
  dailyButton_->SetActive(isDue);
  otherButtons_->SetActive(!isDue);
  buttons_->SetActive(true);
  SetButtonsInteractable(*buttons_, true);
}

void SlotMachineController::PaidSpinButtonTapped() {
  if (!CurrencyManager::HasSufficientFunds(kPaidSpinCost)) return DisplayCoinStore();
  // Set before the reels move, because the winnings shown and the rewards credited both read it: a
  // prize of 40 counts as 80. The next load replaces config_, so the doubling ends with this spin.
  config_.multiplier = kPaidMultiplier;
  CurrencyManager::SpendCurrency(kPaidSpinCost, true);
  SpinWheels();
}

void SlotMachineController::FreeSpinButtonTapped() {
  if (!AdvertisingManager::HasIncentivizedVideo()) return DisplayNoVideosAlert();
  // Locked while the video runs, so that no spin can be started meanwhile. VideoEnded unlocks
  // them, which matters when the video was not watched to the end; otherwise SpinWheels locks them
  // again at once.
  SetButtonsInteractable(*buttons_, false);
  AdvertisingManager::ShowIncentivizedVideo(On(&SlotMachineController::VideoEnded));
}

void SlotMachineController::VideoEnded(bool watched) {
  SetButtonsInteractable(*buttons_, true);
  if (watched) SpinWheels();
}

void SlotMachineController::SpinWheels() {
  spinning_ = true;
  SoundManager::PlaySound(Sounds::SlotSpin);
  SlotSpinStarting();
  SetButtonsInteractable(*buttons_, false);
  int moves = kSpinTotal;
  for (const auto& reel : reels_) {
    // The first reel is asked for 12 + 3 + 0 to 2, so 15 to 17 moves, and each later one for 3 to
    // 5 more than the reel before it answered.
    moves = reel->PrepSpin(moves + kSpinStagger + RandomRange(0, kSpinStagger), kSpinSpeed);
  }
}

void SlotMachineController::LastReelStopped() {
  // Cleared before the signal, whose listener credits the spin; DailyBonusAlert would otherwise
  // credit it again on quitting.
  spinning_ = false;
  SoundManager::StopSound(Sounds::SlotSpin);
  // The listeners run before ShowWinnings reads config_, so they must not load the next
  // configuration straight away. DailyBonusAlert does so after a delay.
  SlotSpinDone();
  ShowWinnings();
  SoundManager::PlaySound(Sounds::CoinShower);
  SoundManager::PlaySound(Sounds::SlotAlert);
}

void SlotMachineController::ShowWinnings() {
  std::vector<View> parts;
  for (const Prize& prize : kPrizes) {
    const int amount = config_.Winnings(prize.type);
    // A type that won nothing is passed over, and a spin without prizes leaves the row empty.
    if (amount <= 0) continue;
    parts.push_back(Amount(prize.picture, fmt::format("+{}", amount), Enums::Name(prize.type)));
    // The winnings lie at -312, so 380 above them is 68, close to the cabinet's middle at 70.
    winnings_->Add(RewardBurst({prize.particle}, 36).At(0, 380));
  }
  buttons_->SetActive(false);
  winnings_->Add(Row(std::move(parts)).Named("Winnings").Gap(64).With<PopIn>());
}

}  // namespace tarnwick
