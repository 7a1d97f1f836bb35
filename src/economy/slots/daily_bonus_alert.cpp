/*
 * Runs the daily spin as a loop: LoadMachine draws an outcome and gives it to the machine, a tap
 * starts the reels, and SpinDone credits the outcome and reloads after a pause. The machine only
 * shows the spin; prizes are granted in Credit, which has to run once for each spin, from SpinDone
 * or, if the dialog quits while the reels turn, from OnQuit. The flag isDailyBonus_ links these
 * steps: while it is set the player cannot close the dialog, and the credit that clears it starts
 * the countdown.
 */
#include "economy/slots/daily_bonus_alert.h"

#include <map>
#include <vector>

#include <fmt/format.h>

#include "economy/alerts/level_up_alert.h"
#include "economy/alerts/no_videos_alert.h"
#include "economy/badge/player_info_node.h"
#include "economy/currency/currency_manager.h"
#include "economy/store/store_manager.h"
#include "economy/themes/theme_elements.h"
#include "platform/core/enums.h"
#include "widgets/screen_parts.h"

namespace tarnwick {
namespace {

constexpr float kReloadDelay = 3;
constexpr float kSideX = 690;
constexpr float kTextWidth = 340;

View SidePanel(View content, float side) {
  return Panel(Surface::Outlined(Surface::kWell))
      .Size(420, 590)
      .At(side * kSideX, 10)
      .Holding(std::move(content));
}

View Note(std::string text) {
  return Text(std::move(text), Type::kBody.Sized(30).Wrapped()).Width(kTextWidth);
}

}  // namespace

DailyBonusAlert& DailyBonusAlert::Open(Node& opener, bool isTutorial) {
  auto& alert = Dialog::Create<DailyBonusAlert>(opener, {.fullScreen = true});
  alert.isTutorial_ = isTutorial;
  if (!CurrencyManager::IsChipsCurrencyUnlocked()) CurrencyManager::SetChipsCurrencyUnlocked(true);
  // This fills the handles to the machine, the notes and the button, which LoadMachine uses
  // without a check, so it has to come before OnStart.
  alert.BuildScreen();
  return alert;
}

void DailyBonusAlert::BuildScreen() {
  const Action close = On(&DailyBonusAlert::ContinueButtonTapped);
  Handle<PlayerInfoNode> playerInfo;
  Fill(View("DailyBonus")
           .Fill()
           .Clipped()
           .Holding(BlurredBackdrop(), SidePanel(Notes(), -1),
                    SidePanel(Column().Gap(6).As(payoutTable_), 1),
                    SlotMachineController::Create().At(0, -60).As(slotMachine_),
                    PlayerInfoNode::TopBar({.animatedUpdates = true}).As(playerInfo),
                    ScreenTitle("Daily bonus"),
                    IconButton("Close", close).Pin(Anchor::kTopLeft, 37, -37).As(doneButton_)));
  // The back action bypasses the button, so hiding or disabling the button is not enough to keep
  // the dialog open. The refusal itself is in ContinueButtonTapped.
  SetBackAction(close);

  const auto opens = [this](StorePageType page) {
    return On([this, page] { StoreManager::Open(GetNode(), page); });
  };
  slotMachine_->SlotSpinStarting.connect(On([this] { doneButton_->SetInteractable(false); }));
  slotMachine_->SlotSpinDone.connect(On(&DailyBonusAlert::SpinDone));
  slotMachine_->DisplayNoVideosAlert.connect(On([this] { NoVideosAlert::Open(GetNode()); }));
  slotMachine_->DisplayCoinStore.connect(opens(StorePageType::Coins));
  playerInfo->PlayerInfoStoreSelected.connect(opens(StorePageType::Coins));
  playerInfo->PlayerInfoChipsStoreSelected.connect(opens(StorePageType::Chips));
  playerInfo->PlayerInfoLevelUp.connect(On([this] { LevelUpAlert::Open(GetNode()); }));
}

View DailyBonusAlert::Notes() {
  const TextStyle heading = Type::kTitle.Sized(44);
  // Both notes share the left panel, and LoadMachine shows one of them at a time.
  return Group(
      Column(Picture("Modes/DailyBonus").Width(300), Text("Your free spin", heading),
             Note(fmt::format("Your daily spin pays at least {} chips, the stake of one match.",
                              CurrencyManager::ChipsBetForLevel(0))))
          .Gap(18)
          .As(dailyNote_),
      Column(Text("Next daily spin in", Type::kNote),
             LiveText(CurrencyManager::TimeLeftForDailyBonus, Type::kTitle.Colored(Palette::kGold)),
             Space(16), Text("Spin again?", heading),
             Note("A spin for coins pays double the prizes shown."),
             Note("Or watch a short video and spin for free."))
          .Gap(14)
          .As(freeSpinOffer_));
}

void DailyBonusAlert::OnStart() {
  LoadMachine();
  SlotMachineController::PlayPresentSound();
}

void DailyBonusAlert::LoadMachine() {
  auto config = SlotManager::CreateSlotConfiguration(SlotManager::kDaily, 0);
  if (config) {
    // The prizes are read before the move empties the configuration. The optional still counts as
    // set after the move, so the test of config below holds.
    FillPayoutTable(*config);
    slotMachine_->LoadConfiguration(std::move(*config));
  }
  // The bonus can fall due while the dialog is open, so this goes by what the machine offers.
  isDailyBonus_ = config && slotMachine_->OffersDailySpin();
  dailyNote_->SetActive(isDailyBonus_);
  freeSpinOffer_->SetActive(!isDailyBonus_);
  doneButton_->GetNode().SetActive(!isDailyBonus_);
}

void DailyBonusAlert::FillPayoutTable(const SlotConfiguration& config) {
  payoutTable_->DestroyChildren();
  payoutTable_->Add(Text("Prizes", Type::kTitle.Sized(44)));
  for (const auto type : {SlotItemType::Chips, SlotItemType::Coins, SlotItemType::Experience}) {
    std::map<int, SlotItem> bySize;
    for (const SlotReel& reel : config.reels) {
      for (const SlotItem& item : reel.items) {
        // A prize that stands on several reels, or more than once on one, is listed once for each
        // size, with the quantity read last. The map also puts the sizes in rising order.
        if (item.type == type) bySize[item.size] = item;
      }
    }
    std::vector<View> cells;
    cells.reserve(bySize.size());
    for (const auto& [size, item] : bySize) {
      cells.push_back(Column(Picture(PictureOf(item)).Size(104),
                             Text(std::to_string(item.quantity), Type::kStrong.Sized(32)))
                          .Gap(0)
                          .Size(116, 156));
    }
    payoutTable_->Add(Row(std::move(cells)).Named(Enums::Name(type) + " prizes").Gap(8));
  }
}

void DailyBonusAlert::SpinDone() {
  doneButton_->GetNode().SetActive(true);
  doneButton_->SetInteractable(true);
  Credit();
  StartRoutine(Reload());
}

// A finished spin no longer counts as spinning and was credited by SpinDone, so quitting during
// the pause before the reload pays nothing twice.
void DailyBonusAlert::OnQuit() {
  // The spin has been paid for, and its outcome was fixed before the reels moved.
  if (slotMachine_->IsSpinning()) Credit();
}

void DailyBonusAlert::Credit() {
  if (isTutorial_) {
    CurrencyManager::SetCurrencyUnlocked(true);
    CurrencyManager::SetChipsCurrencyUnlocked(true);
  }
  slotMachine_->Config().ApplyRewards();
  // Only the daily spin finds the flag set and starts the countdown; a spin for coins or for a
  // video leaves the countdown alone. Clearing the flag also lets the dialog close before the
  // reload.
  if (std::exchange(isDailyBonus_, false)) CurrencyManager::StartDailyBonusCountDown();
}

Routine DailyBonusAlert::Reload() {
  // Loading a configuration clears the winnings, so the pause is the time the player has to read
  // them.
  co_await Seconds(kReloadDelay);
  LoadMachine();
}

void DailyBonusAlert::ContinueButtonTapped() {
  if (!isDailyBonus_ && !slotMachine_->IsSpinning()) Close();
}

void SlotTestDialog::OnStart() {
  auto config = SlotManager::CreateSlotConfiguration(SlotManager::kDaily, 1);
  // Nothing listens to this machine's signals, so no further configuration is loaded after a spin
  // and the buttons stay hidden.
  Node& machine = GetNode().Add(SlotMachineController::Create());
  if (config) machine.Get<SlotMachineController>()->LoadConfiguration(std::move(*config));
}

}  // namespace tarnwick
