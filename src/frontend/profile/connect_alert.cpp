/*
 * Handles the reward for connecting an account, and the alert that asks a player to connect
 * Facebook. The banner and the award are governed separately: UpdateCurrency switches both, but
 * the banner also needs Facebook to be available. A successful sign-in ends in Connected, which
 * pays the coins and logs the registration.
 */
#include "frontend/profile/connect_alert.h"

#include <fmt/format.h>

#include "economy/currency/currency_manager.h"
#include "services/account/facebook_manager.h"
#include "services/account/player_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/config/review_manager.h"

namespace tarnwick {

// Call it only after AwardBanner has been built, which binds the node used here. Without Facebook
// the banner stays hidden, yet the award still counts for a sign-in through another service.
void ConnectAlert::UpdateCurrency(bool display) {
  awardCurrency_ = display;
  // The banner promises the coins for Facebook, which some platforms lack.
  currencyTransform_->SetActive(display && FacebookManager::IsAvailable());
}

View ConnectAlert::AwardBanner() {
  return Row(Picture("Currency/Coin").Size(56),
             Text(fmt::format("Connect Facebook for {} coins", kAward),
                  Type::kStrong.Sized(32).Colored(Palette::kGold)))
      .Gap(16)
      .Padding({12, 8, 32, 8})
      .Backed(Surface::Pill())
      .Visible(FacebookManager::IsAvailable())
      .As(currencyTransform_);
}

// The registration is logged whether or not coins are given.
void ConnectAlert::Connected(std::string_view service) const {
  if (awardCurrency_) CurrencyManager::AddCurrency(kAward, true);
  AnalyticsManager::LogCompletedRegistration(service);
}

FacebookEnableAlert& FacebookEnableAlert::Open(Node& opener) {
  auto& alert = Dialog::Create<FacebookEnableAlert>(opener, {.title = "Save your progress"});
  const Action decline = alert.On(&FacebookEnableAlert::NoThanksSelected);
  // Going back does the same as "No thanks", with the same tap sound.
  alert.SetBackAction(WithTapSound(decline));
  alert.Fill(Column(Picture("Prompts/Account"), Paragraph("Keep your progress on every device."),
                    alert.AwardBanner(),
                    Row(SecondaryButton("No thanks", decline),
                        PrimaryButton("Connect", alert.On(&FacebookEnableAlert::ConnectSelected)))
                        .Gap(40),
                    LinkButton("Privacy policy", &ReviewManager::LaunchPrivacyPolicyLink)));
  return alert;
}

void FacebookEnableAlert::ConnectSelected() {
  PlayerManager::LoginWithFacebook(On([this](const SignInError& error) {
    // An answer that arrives while the alert is closing brings neither coins nor a log entry, and
    // does not close it twice.
    if (error || IsClosing()) return;
    Connected("Facebook");
    Close();
  }));
}

}  // namespace tarnwick
