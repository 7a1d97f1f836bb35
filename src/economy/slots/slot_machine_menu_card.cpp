/*
 * Builds the menu card of the daily bonus with two footers, a marker and a countdown, and switches
 * between them as the bonus falls due or is used up.
 */
#include "economy/slots/slot_machine_menu_card.h"

#include "economy/currency/currency_manager.h"
#include "widgets/effects.h"
#include "widgets/elements.h"

namespace tarnwick {

View SlotMachineMenuCard::Create() {
  const Presentation shown{"Daily bonus", "Spin for chips and coins", Palette::kPlum,
                           "Modes/DailyBonus"};
  View view = MainMenuCard::Create<SlotMachineMenuCard>(MenuCardType::SlotMachine, CardSize::Big,
                                                        shown.color);
  auto& card = view.First<SlotMachineMenuCard>();
  // Both footers are built at once and kept by handle, so that OnUpdate only has to show one and
  // hide the other.
  return std::move(view).Holding(
      CardFace(CardSize::Big, shown),
      CardFooter(Tag("Free spin ready").With<Pulse>().As(card.dailyMarker_)),
      CardFooter(Column(Text("Next free spin in", Type::kBody.Sized(28)),
                        LiveText(CurrencyManager::TimeLeftForDailyBonus, Type::kTitle.Sized(52)))
                     .Gap(4)
                     .As(card.countdownPanel_)));
}

void SlotMachineMenuCard::OnUpdate(float) {
  // Asked at each update, so the marker replaces the countdown even while the menu stays open.
  const bool isDue = CurrencyManager::ShouldDisplayDailyBonus();
  dailyMarker_->SetActive(isDue);
  countdownPanel_->SetActive(!isDue);
}

}  // namespace tarnwick
