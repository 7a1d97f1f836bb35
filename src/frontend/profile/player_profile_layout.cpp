// How the account dialog's pages are drawn.
#include "frontend/profile/player_profile_alert.h"
#include "services/account/facebook_manager.h"
#include "services/account/player_manager.h"
#include "services/build/system_info.h"
#include "services/config/review_manager.h"

namespace tarnwick {
namespace {

using Alert = PlayerProfileAlert;
using Kind = FormField::Kind;

// Shared by the wide sign-in buttons and the error text, inside a dialog that is 1080 wide.
constexpr float kWidth = 760;

View Heading(std::string text) { return Text(std::move(text), Type::kTitle.Sized(50)); }

View Buttons(View left, View right) { return Row(std::move(left), std::move(right)).Gap(24); }

// A question before a step that is hard to take back.
View Check(std::string question, std::string text, View cancel, View confirm) {
  return Column(Icon("Warning", 110, Palette::kGold), Heading(std::move(question)),
                Paragraph(std::move(text)), Space(0),
                Buttons(std::move(cancel), std::move(confirm)));
}

// The three states of the processing page go through here, so that the picture and text keep the
// same spacing whichever is shown.
View Notice(View picture, View text) { return Column(std::move(picture), std::move(text)).Gap(36); }

// The editor counts as well, so the row of Apple buttons can be seen there. The key mark of
// PlayerProfileButton has a narrower test and appears on iOS alone.
bool HasAppleServices() {
  const PlatformType platform = SystemInfoManager::Platform();
  return platform == PlatformType::iOS || platform == PlatformType::Editor;
}

// An account that could not be opened at the start is offered again, not as a new one.
std::string AccountIntroduction() {
  if (PlayerManager::IsSignedOutForThisRun()) {
    return "You are not signed in, so your progress stays on this device. Sign in again to keep "
           "it with your account.";
  }
  return "An account keeps your level, coins and unlocks safe, on all of your devices.";
}

}  // namespace

// Builds all five pages at once, each hidden and bound to its handle, so that moving between pages
// is a matter of showing one and hiding another. No page is visible when the column has been
// filled; one has to be shown after that.
PlayerProfileAlert& PlayerProfileAlert::Open(Node& opener) {
  auto& alert = Dialog::Create<Alert>(opener, {.title = "Your account", .width = 1080});
  alert.censorManager_ = alert.GetNode().AddComponent<CensorManager>();
  alert.Fill(Column(alert.SaveProgressPage().Hidden().As(alert.saveProgressPage_),
                    alert.LoginPage().Hidden().As(alert.loginPage_),
                    alert.CreateAccountPage().Hidden().As(alert.createAccountPage_),
                    alert.ProcessingPage().Hidden().As(alert.processingPage_),
                    alert.AccountPage().Hidden().As(alert.accountPage_)));
  alert.AddCloseButton(alert.On(&Dialog::Close));
  // The button hangs on the panel and not on a page, so one button serves all the pages. It starts
  // hidden like them and has to be shown for the pages that can be left this way.
  alert.PanelNode().Add(IconButton("Back", alert.On(&Alert::ShowHomePage))
                            .Pin(Anchor::kTopLeft, -30, 30)
                            .Hidden()
                            .As(alert.backButton_));
  return alert;
}

// The introduction, the Facebook button and the row of Apple buttons are settled while the page is
// built. None of them has a handle, so a change in the sign-in state or in what is available shows
// when the dialog is next opened.
View PlayerProfileAlert::SaveProgressPage() {
  return Column(
      Row(Picture("Prompts/Account").Height(190),
          Text(AccountIntroduction(), Type::kBody.Sized(32).Wrapped().Aligned(Align::Start))
              .Width(470)),
      AwardBanner(),
      Column(PrimaryButton("Continue with e-mail", On(&Alert::EmailSelected), "Icons/Mail")
                 .Width(kWidth),
             ButtonFace("Continue with Facebook", ButtonLook::Tinted(Palette::kSky), "Icons/People")
                 .Width(kWidth)
                 .OnTap(WithTapSound(On(&Alert::FacebookSelected)))
                 .Visible(FacebookManager::IsAvailable()),
             Buttons(SecondaryButton("Apple", On(&Alert::AppleSelected), "Icons/Key"),
                     SecondaryButton("Game Center", {}, "Icons/Trophy"))
                 .Visible(HasAppleServices()))
          .Gap(30),
      Row(LinkButton("Privacy policy", &ReviewManager::LaunchPrivacyPolicyLink),
          LinkButton("Terms of service", &ReviewManager::LaunchTermsOfServiceLink))
          .Height(56));
}

View PlayerProfileAlert::LoginPage() {
  // Both fields share this action, so an edit in either one takes back the errors shown for the
  // earlier input.
  const Action edited = On(&Alert::HideFormErrors);
  return Column(loginEmail_.Build(Kind::Email, "E-mail address", edited),
                loginPassword_.Build(Kind::Password, "Password", edited),
                Buttons(SecondaryButton("Register", On(&Alert::RegisterSelected)),
                        PrimaryButton("Sign in", On(&Alert::LoginSelected))),
                Space(16), LinkButton("Forgot your password?", On(&Alert::ResetPasswordSelected)))
      .Gap(6);
}

// Collects the password twice in separate fields. Nothing is compared here; the button leaves that
// and everything else to CreateAccountSelected.
View PlayerProfileAlert::CreateAccountPage() {
  const Action edited = On(&Alert::HideFormErrors);
  return Column(createEmail_.Build(Kind::Email, "E-mail address", edited),
                createPassword_.Build(Kind::Password, "Password", edited),
                createPasswordConfirm_.Build(Kind::Password, "Password again", edited),
                createName_.Build(Kind::Name, "Your name", edited),
                PrimaryButton("Create account", On(&Alert::CreateAccountSelected)).Width(480))
      .Gap(6);
}

// Three notices stand for waiting, a sent e-mail and a failure. They are built without Hidden,
// unlike the pages, so the code that shows this page has to switch off those it does not want. The
// fixed height keeps the page the same size whichever notice is up.
View PlayerProfileAlert::ProcessingPage() {
  constexpr float kPicture = 120;
  // The label is bound apart from the notice around it: errorDescription_ changes the words, while
  // errorMessage_ shows or hides the picture and text together.
  View error = Text("", Type::kBody.Wrapped(4)).Width(kWidth).As(errorDescription_);
  return Column(
             Notice(Spinner(kPicture), Paragraph("One moment, please.")).As(processingMessage_),
             Notice(Icon("Mail", kPicture, Palette::kMoss),
                    Paragraph("We have sent you an e-mail that tells you how to choose a new "
                              "password."))
                 .As(passwordResetMessage_),
             Notice(Icon("Warning", kPicture, Palette::kGold), std::move(error)).As(errorMessage_))
      .Height(380);
}

// The name display, the name editor and the four checks share one column as alternatives. Each has
// its own handle, through which the one that is wanted can be shown.
View PlayerProfileAlert::AccountPage() {
  return Column(NameDisplay().As(nameDisplay_), NameEditor().As(nameEdit_), AccountChecks());
}

View PlayerProfileAlert::NameDisplay() {
  // The portrait, the name and the platform line are built empty and get their content through the
  // handles, so this page can be built before any account is known.
  return Column(Picture(Sprite(), ImageFit::Cover).Size(180).Rounded(kRound).As(playerImage_),
                Row(Text("", Type::kTitle.Sized(56)).MaxWidth(640).As(playerNameLabel_),
                    IconButton("Edit", On(&Alert::EditNameSelected))),
                Row(Icon("Person", 40, Palette::kMist).As(platformIconImage_),
                    Text("", Type::kNote.Sized(30)).As(platformLabel_))
                    .Gap(12),
                Space(20),
                Buttons(DangerButton("Delete account", On(&Alert::DeleteAccountSelected)),
                        SecondaryButton("Sign out", On(&Alert::SignOutSelected))))
      .Gap(14);
}

View PlayerProfileAlert::NameEditor() {
  return Column(Paragraph("What should other players call you?"), Space(16),
                accountName_.Build(Kind::Name, "New name", On(&Alert::HideFormErrors)),
                Buttons(SecondaryButton("Cancel", On(&Alert::ShowAccount)),
                        PrimaryButton("Save", On(&Alert::ConfirmNameSelected))))
      .Gap(6);
}

std::vector<View> PlayerProfileAlert::AccountChecks() {
  // One handler serves the three deletion checks, and the name tells it which of them was left.
  // The names are string literals, so the view stays valid however long the action keeps it; a
  // temporary string would not do.
  const auto cancel = [this](std::string_view check) {
    return SecondaryButton("Cancel", On(&Alert::DeleteAccountCheckCancelled, check));
  };
  std::vector<View> checks;
  // Signing out asks once, and its Cancel goes straight to ShowAccount, without the name that the
  // deletion checks pass on.
  checks.push_back(Check("Sign out?",
                         "You will play on as a guest.\nYou can sign in again at any time.",
                         SecondaryButton("Cancel", On(&Alert::ShowAccount)),
                         PrimaryButton("Sign out", On(&Alert::SignOutConfirmed)))
                       .As(signOutCheck_));
  // Laid out by hand because Check has no room for a field between its text and its buttons. The
  // checks with and without a password are separate pages with separate handlers.
  checks.push_back(
      Column(
          Heading("Delete your account?"), Paragraph("Enter your password to go on."), Space(10),
          checkPassword_.Build(Kind::Password, "Your password", On(&Alert::HideFormErrors)),
          Buttons(cancel("EnterPassword"),
                  DangerButton("Continue", On(&Alert::DeleteAccountCheckEnterPasswordConfirmed))))
          .Gap(10)
          .As(checkEnterPassword_));
  checks.push_back(
      Check("Delete your account?", "Everything that is saved in it will be erased.",
            cancel("NoPassword"),
            DangerButton("Continue", On(&Alert::DeleteAccountCheckNoPasswordConfirmed)))
          .As(checkNoPassword_));
  checks.push_back(
      Check("Last chance", "A deleted account cannot be brought back.", cancel("LastChance"),
            DangerButton("Delete for good", On(&Alert::DeleteAccountCheckLastChanceConfirmed)))
          .As(checkLastChance_));
  return checks;
}

}  // namespace tarnwick
