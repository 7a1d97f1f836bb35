/*
 * Builds a button that shows the joker balance and keeps it current while the component is
 * enabled. Create ties the count label and the plus badge to the component's handles, and
 * PowerupBalanceUpdated rereads the balance and refreshes both.
 */
#include "table/view/joker_button.h"

#include <string>
#include <utility>

#include "economy/currency/currency_manager.h"
#include "services/notifications/notification_manager.h"
#include "widgets/buttons.h"
#include "widgets/elements.h"

namespace tarnwick {

View JokerButton::Create(Action pressed) {
  View view = View("Joker button").Size(132).With<JokerButton>();
  // Fetched before the view is moved from below; the As calls fill this component's handles.
  auto& joker = view.First<JokerButton>();
  View count = Panel(Surface::Pill(Palette::kCream))
                   .Size(54)
                   .Holding(Text("", Type::kTitle.Sized(32).Colored(Palette::kInk))
                                .Named("Joker count")
                                .MaxWidth(48)
                                .As(joker.countLabel_));
  View plus =
      Panel(Surface::Pill(Palette::kMoss)).Named("Joker plus").Size(54).Holding(Icon("Plus", 40));
  return std::move(view)
      .OnTap(WithTapSound(std::move(pressed)))
      .Holding(ButtonFace("", ButtonLook::Tinted(Palette::kPlum)).Fill(),
               Icon("Star", 80, Palette::kGold).At(0, 14),
               Text("JOKER", Type::kCaption.Colored(Palette::kCream)).At(0, -34),
               std::move(count).At(50, 50), std::move(plus).At(50, 50).As(joker.plusImage_));
}

void JokerButton::OnEnable() {
  // Changes made while the button was disabled were not observed, so the balance is read once
  // here.
  PowerupBalanceUpdated();
  NotificationManager::AddObserver(CurrencyManager::kPowerupBalanceUpdatedNotification, *this,
                                   &JokerButton::PowerupBalanceUpdated);
}

void JokerButton::OnDisable() { NotificationManager::RemoveObserver(*this); }

void JokerButton::PowerupBalanceUpdated() {
  const auto balance = CurrencyManager::CurrentJokerBalance();
  countLabel_->SetText(std::to_string(balance));
  // The badge shares the count's place, so at a balance of 0 it stands there instead.
  plusImage_->SetActive(balance == 0);
}

}  // namespace tarnwick
