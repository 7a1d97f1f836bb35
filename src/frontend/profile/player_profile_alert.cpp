// Moving between the account dialog's pages, and the ways of signing in.
#include "frontend/profile/player_profile_alert.h"

#include <algorithm>
#include <initializer_list>

#include "platform/engine/input.h"
#include "services/account/play_fab_manager.h"
#include "services/account/player_manager.h"

namespace tarnwick {
namespace {

// A guest and a player without any account both count as not signed in.
bool IsSignedIn() {
  const auto type = PlayerManager::GetAccountType();
  return type != PlayerManager::AccountType::Guest && type != PlayerManager::AccountType::None;
}

// After the last field, and when none has the focus, comes the first.
void FocusNext(std::initializer_list<const FormField*> fields) {
  const auto* next = std::ranges::find_if(
      fields, [](const FormField* field) { return field->Input().IsFocused(); });
  // The end must not be advanced. With e-mail and password, focus on the e-mail moves to the
  // password; focus on the password moves to the end, which wraps to the e-mail.
  if (next != fields.end()) ++next;
  (next == fields.end() ? *fields.begin() : *next)->Input().Focus();
}

}  // namespace

PlayerProfileAlert& PlayerProfileAlert::OpenFrom(Node& opener, std::string registrationSource) {
  auto& alert = Open(opener);
  // Comes after Open, because it needs the banner to be built. It also stops Connected from paying
  // the coins.
  alert.UpdateCurrency(false);
  alert.registrationSource_ = std::move(registrationSource);
  return alert;
}

// E-mail sign-in, registration and password recovery are started without a callback, so these
// signals are how their outcome reaches the dialog.
void PlayerProfileAlert::OnCreate() {
  PlayFabManager::PlayFabManagerSynchronized().connect(On(&PlayerProfileAlert::Synchronized));
  PlayFabManager::PlayFabManagerLoginError().connect(On(&PlayerProfileAlert::ShowError));
  PlayFabManager::PlayFabManagerRecoverySent().connect(On(&PlayerProfileAlert::ShowRecoverySent));
  PlayFabManager::DisplayNameRefused().connect(On(&PlayerProfileAlert::NameRefused));
}

bool PlayerProfileAlert::OnKey(Key key) {
  if (IsClosing()) return Dialog::OnKey(key);
  if (loginPage_->IsActive()) {
    // Return signs in only when both fields hold something. In the new-account form it submits
    // regardless, and the checks point to what is lacking.
    const bool isFilled = !loginEmail_.Value().empty() && !loginPassword_.Value().empty();
    if (key == Key::Tab) FocusNext({&loginEmail_, &loginPassword_});
    if (key == Key::Return && isFilled) WithTapSound(On(&PlayerProfileAlert::LoginSelected))();
  } else if (createAccountPage_->IsActive()) {
    if (key == Key::Tab) {
      FocusNext({&createName_, &createEmail_, &createPassword_, &createPasswordConfirm_});
    }
    if (key == Key::Return) WithTapSound(On(&PlayerProfileAlert::CreateAccountSelected))();
  } else if (key == Key::Return && nameEdit_->IsActiveInTree()) {
    WithTapSound(On(&PlayerProfileAlert::ConfirmNameSelected))();
  }
  // Tab and Return count as handled even when nothing came of them, so the base dialog does not
  // get them while this one is open.
  return key == Key::Tab || key == Key::Return || Dialog::OnKey(key);
}

void PlayerProfileAlert::ShowPage(const Handle<Node>& page, const std::string& title,
                                  bool canGoBack) {
  ShowAlone(*page);
  SetTitle(title);
  // Each page states whether it can be left by the back button, so a state left over from the
  // previous page does not matter.
  backButton_->SetActive(canGoBack);
}

void PlayerProfileAlert::ShowHomePage() {
  if (!IsSignedIn()) return ShowPage(saveProgressPage_, "Save your progress", false);
  ShowPage(accountPage_, "Your account", false);
  // Returns the account page to the name display, whatever editor or check was open on it.
  ShowAccount();
}

// The back button is withheld while an answer is awaited; ShowError and ShowRecoverySent bring it
// back. The message is selected anew because an earlier error may have taken its place.
void PlayerProfileAlert::ShowProcessingPage() {
  ShowPage(processingPage_, "Your account", false);
  ShowAlone(*processingMessage_);
}

void PlayerProfileAlert::ShowError(const std::string& error) {
  errorDescription_->SetText("Error: " + error);
  ShowAlone(*errorMessage_);
  // The error can also arrive while another page is showing, and that page keeps its own choice
  // about the back button.
  if (processingPage_->IsActive()) backButton_->SetActive(true);
}

void PlayerProfileAlert::ShowRecoverySent() {
  ShowAlone(*passwordResetMessage_);
  if (processingPage_->IsActive()) backButton_->SetActive(true);
}

// With the name editor open, the account page is active but the name display is not, so the player
// counts as busy and the page stays. On the processing page, outside a deletion, this is what
// leads on to the home page.
void PlayerProfileAlert::Synchronized() {
  // A synchronisation in the background must not take away what the player is doing.
  const bool isBusy = isDeleting_ || (accountPage_->IsActive() && !nameDisplay_->IsActive());
  if (!isBusy) ShowHomePage();
}

// Answers false when there is nothing left to start, and the caller must then send no request. On
// true the processing page is already showing.
bool PlayerProfileAlert::BeginSignIn() {
  // A remembered Facebook login may have gone through meanwhile, and then nothing would answer.
  if (IsSignedIn()) {
    ShowHomePage();
    return false;
  }
  ShowProcessingPage();
  return true;
}

void PlayerProfileAlert::FacebookSelected() {
  if (!BeginSignIn()) return;
  PlayerManager::LoginWithFacebook(On(&PlayerProfileAlert::FacebookAnswered));
}

void PlayerProfileAlert::AppleSelected() {
  if (!BeginSignIn()) return;
  PlayerManager::LoginWithAppleSignIn(On(&PlayerProfileAlert::SignInAnswered, "Apple"));
}

void PlayerProfileAlert::FacebookAnswered(const SignInError& error) {
  // Cancelling is no failure to report, so it is sorted out before SignInAnswered, which shows an
  // error for whatever it is handed.
  if (error == kSignInCancelled) return ShowHomePage();
  SignInAnswered(error, "Facebook");
}

void PlayerProfileAlert::SignInAnswered(const SignInError& error, std::string_view service) {
  if (error) return ShowError(*error);
  // Reached only on success, so a failed attempt is neither rewarded nor logged.
  Connected(service);
  ShowHomePage();
}

void PlayerProfileAlert::EmailSelected() {
  ShowPage(loginPage_, "Sign in", true);
  HideFormErrors();
  loginEmail_.Input().Focus();
}

void PlayerProfileAlert::LoginSelected() {
  HideFormErrors();
  // The order matters: BeginSignIn changes the page, so it runs only when both fields have passed
  // and no complaint needs to be seen.
  if (!loginEmail_.CheckEmail() || !loginPassword_.CheckPassword() || !BeginSignIn()) return;
  PlayFabManager::LoginEmailAccount(loginEmail_.Value(), loginPassword_.Value(), true);
  // The request has its copy by now. The e-mail address stays, so that after an error only the
  // password has to be typed again.
  loginPassword_.Reset();
}

void PlayerProfileAlert::ResetPasswordSelected() {
  // The password field plays no part here. The outcome arrives through ShowRecoverySent or
  // ShowError.
  if (!loginEmail_.CheckEmail()) return;
  ShowProcessingPage();
  PlayFabManager::SendEmailRecovery(loginEmail_.Value());
}

void PlayerProfileAlert::RegisterSelected() {
  ShowPage(createAccountPage_, "New account", true);
  // What was typed to sign in is kept: a newcomer who typed it there need not type it again.
  createName_.Reset();
  createEmail_.Reset(loginEmail_.Value());
  createPassword_.Reset(loginPassword_.Value());
  createPasswordConfirm_.Reset();
  const FormField& firstEmpty = createEmail_.Value().empty()      ? createEmail_
                                : createPassword_.Value().empty() ? createPassword_
                                                                  : createPasswordConfirm_;
  firstEmpty.Input().Focus();
}

void PlayerProfileAlert::CreateAccountSelected() {
  HideFormErrors();
  // Evaluated from left to right up to the first failure, so one field at a time complains and
  // takes the focus. The two passwords are compared only once the first has a permitted length.
  const bool isSound =
      createName_.CheckName(*censorManager_) && createEmail_.CheckEmail() &&
      createPassword_.CheckPassword() &&
      createPasswordConfirm_.Require(createPasswordConfirm_.Value() == createPassword_.Value(),
                                     "The two passwords differ.");
  if (!isSound || !BeginSignIn()) return;
  PlayerManager::RegisterEmailAccount(createName_.Value(), createEmail_.Value(),
                                      createPassword_.Value());
}

void PlayerProfileAlert::HideFormErrors() {
  // Covers the forms of all pages, so every field must have been built by the first call. A new
  // field has to be added here, or its complaint will outlive the next attempt.
  for (const FormField* field :
       {&loginEmail_, &loginPassword_, &createName_, &createEmail_, &createPassword_,
        &createPasswordConfirm_, &accountName_, &checkPassword_}) {
    field->HideError();
  }
}

}  // namespace tarnwick
