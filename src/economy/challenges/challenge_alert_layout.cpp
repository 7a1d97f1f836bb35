// How the challenge dialog's four panels are drawn.
#include <string>

#include <fmt/format.h>

#include "economy/challenges/challenge_alert.h"
#include "economy/challenges/challenge_manager.h"
#include "widgets/effects.h"

namespace tarnwick {
namespace {

// The same for every panel, so that the dialog keeps its shape.
const Vec2 kPanelSize{900, 660};

// Serves two panels, each with a label of its own that UpdateView fills with the same words.
View Description(Handle<Label>& label) {
  return Text("", Type::kTitle.Sized(54).Wrapped(2)).Size(kPanelSize.x, 76).As(label);
}

View Prize() {
  return Amount("Currency/Coin", fmt::format("+{}", ChallengeManager::kPrize), "Prize");
}

// The time has a fixed width, so the clock and the caption stay in place as it counts down.
View Timer(Handle<Label>& label, std::string caption) {
  return Row(Icon("Clock", 92, Palette::kMist),
             Column(Text("", Type::kTitle.Sized(60).Aligned(Align::Start)).Width(256).As(label),
                    Text(std::move(caption), Type::kCaption))
                 .Gap(0)
                 .Aligned(Align::Start))
      .Gap(18);
}

// Its content lies above a row of buttons.
View Page(View content, View buttons) {
  // The inset keeps the content off the buttons: of the panel's 660 units in height, 524 are left
  // to it. Pages start hidden, and ShowPanel brings out the right one.
  return Group(std::move(content).Gap(28).Fill({.bottom = 136}),
               std::move(buttons).Gap(40).Pin(Anchor::kBottom))
      .Fill()
      .Hidden();
}

}  // namespace

ChallengeAlert& ChallengeAlert::Open(Node& opener) {
  auto& alert = Dialog::Create<ChallengeAlert>(opener, {.title = "Daily challenge"});
  // The handles are bound while the panels are built, and ShowPanel needs all four to turn one on
  // and the others off. The panels lie over each other in one group of fixed size, so changing
  // panels moves nothing else in the dialog.
  alert.Fill(Group(alert.ProgressPanel().As(alert.progressPanel_),
                   alert.WaitingPanel().As(alert.waitingPanel_),
                   alert.CompletedPanel().As(alert.completedPanel_),
                   alert.GetNewPanel().As(alert.getNewPanel_), alert.NotificationSwitch().Hidden())
                 .Size(kPanelSize.x, kPanelSize.y));
  // Lets the player leave from the completed panel and from the choice too, which have no Continue
  // button.
  alert.AddCloseButton(alert.On(&ChallengeAlert::ContinueSelected));
  return alert;
}

View ChallengeAlert::ProgressPanel() {
  View progress =
      Row(Picture("Modes/Challenge").Height(200),
          Column(Row(Text("", Type::kTitle.Colored(Palette::kGold)).As(progressLabel_),
                     Text("", Type::kStrong.Colored(Palette::kMist)).As(progressTypeLabel_)),
                 ProgressBar::Create(500, 28).As(progressBar_))
              .Gap(12))
          .Size(kPanelSize.x, 232)
          .Backed(Surface::kWell);
  // The first button only opens the choice between a video and coins; the challenge stays until
  // one of them goes through.
  return Page(
      Column(Description(descriptionLabel_), std::move(progress),
             Row(Prize(), Timer(timeLeftLabel_, "TIME LEFT")).Gap(110)),
      Row(SecondaryButton("New challenge", On(&ChallengeAlert::GetNewChallengeButtonTapped)),
          PrimaryButton("Continue", On(&ChallengeAlert::ContinueSelected))));
}

// Shows nothing of the challenge itself, only the time until it starts. Start now leads to the
// same choice as New challenge on the progress panel, and Skip tells the two cases apart by the
// state.
View ChallengeAlert::WaitingPanel() {
  return Page(Column(Picture("Modes/Challenge").Height(240),
                     Text("Your next challenge is on its way", Type::kTitle.Sized(50)),
                     Timer(waitLeftLabel_, "UNTIL IT STARTS")),
              Row(SecondaryButton("Start now", On(&ChallengeAlert::GetNewChallengeButtonTapped)),
                  PrimaryButton("Continue", On(&ChallengeAlert::ContinueSelected))));
}

View ChallengeAlert::CompletedPanel() {
  // The halo is 400 across in a group of 230, so it glows past the picture without pushing the
  // words away.
  return Page(
      Column(Group(Halo(400), Picture("Modes/Challenge").Height(230)).Size(230),
             Column(Text("CHALLENGE COMPLETE", Type::kStrong.Sized(30).Colored(Palette::kGold)),
                    Description(completedDescriptionLabel_))
                 .Gap(0),
             Prize()),
      Row(PrimaryButton("Claim", On(&ChallengeAlert::ClaimButtonTapped)).With<Pulse>()));
}

View ChallengeAlert::GetNewPanel() {
  // Two of these tiles and the gap between them fill the panel's width: 2 * 436 + 28 = 900.
  const auto choice = [](std::string_view picture, View button) {
    return Column(Picture(picture).Height(230), std::move(button).Width(380))
        .Size(436, 410)
        .Backed(Surface::kWell);
  };
  View video = PrimaryButton("Watch video", On(&ChallengeAlert::VideoButtonTapped), "Icons/Video");
  // The price comes from the same constant that CoinButtonTapped checks the balance against.
  View coins = SecondaryButton(fmt::format("Pay {} coins", ChallengeManager::kSkipCost),
                               On(&ChallengeAlert::CoinButtonTapped), "Currency/Coin");
  return Page(
      Column(Text("Start a new challenge now", Type::kTitle.Sized(54)),
             Row(choice("Modes/Video", std::move(video)), choice("Store/Coins1", std::move(coins)))
                 .Gap(28)),
      Row(SecondaryButton("No thanks", On(&ChallengeAlert::NoThanksButtonTapped))));
}

View ChallengeAlert::NotificationSwitch() {
  return Row(Icon("Bell", 44).As(switchImage_), Text("", Type::kNote).As(switchLabel_))
      .Named("Reminders")
      .Height(kTouchSize)
      .Pin(Anchor::kTopLeft)
      .OnTap(WithTapSound(On(&ChallengeAlert::ToggleNotifications)));
}

}  // namespace tarnwick
