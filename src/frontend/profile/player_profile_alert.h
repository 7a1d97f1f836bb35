// The account dialog. A guest signs in or registers here; a signed-in player changes their name,
// signs out or deletes the account.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frontend/profile/connect_alert.h"
#include "frontend/profile/form_field.h"
#include "platform/external/reply.h"
#include "services/account/sign_in_handler.h"

namespace tarnwick {

// Closing it leaves a request running: the outcome still reaches the managers.
class PlayerProfileAlert final : public ConnectAlert {
 public:
  static PlayerProfileAlert& Open(Node& opener);
  // As a screen's own button opens it: with no coins on offer for connecting.
  static PlayerProfileAlert& OpenFrom(Node& opener, std::string registrationSource);

  // The screen that opened it.
  const std::string& RegistrationSource() const { return registrationSource_; }

 private:
  void OnCreate() override;
  void OnStart() override { ShowHomePage(); }
  bool OnKey(Key key) override;

  // The pages.
  View SaveProgressPage();
  View LoginPage();
  View CreateAccountPage();
  View ProcessingPage();
  View AccountPage();
  View NameDisplay();
  View NameEditor();
  std::vector<View> AccountChecks();

  void ShowPage(const Handle<Node>& page, const std::string& title, bool canGoBack);
  // The account page or, for a guest, the one that offers to save the progress.
  void ShowHomePage();
  void ShowProcessingPage();
  void ShowError(const std::string& error);
  void ShowRecoverySent();
  void Synchronized();

  // Signing in.
  bool BeginSignIn();
  void FacebookSelected();
  void AppleSelected();
  void FacebookAnswered(const SignInError& error);
  void SignInAnswered(const SignInError& error, std::string_view service);
  void EmailSelected();
  void LoginSelected();
  void ResetPasswordSelected();
  void RegisterSelected();
  void CreateAccountSelected();
  void HideFormErrors();

  // The account.
  void ShowAccount();
  void EditNameSelected();
  void ConfirmNameSelected();
  // The name is shown again in the editor, with the reason under it.
  void NameRefused(const std::string& message);
  void SignOutSelected();
  void SignOutConfirmed();
  void DeleteAccountSelected();
  void DeleteAccountCheckEnterPasswordConfirmed();
  void PasswordChecked(bool matched);
  void DeleteAccountCheckNoPasswordConfirmed();
  void DeleteAccountCheckLastChanceConfirmed();
  void DeleteAccountCheckCancelled(std::string_view check);
  void DeletionAnswered(const Result<>& result);

  std::string registrationSource_;
  bool isDeleting_ = false;
  Handle<CensorManager> censorManager_;

  Handle<Node> backButton_;
  Handle<Node> saveProgressPage_;
  Handle<Node> loginPage_;
  Handle<Node> createAccountPage_;
  Handle<Node> processingPage_;
  Handle<Node> accountPage_;

  FormField loginEmail_;
  FormField loginPassword_;
  FormField createName_;
  FormField createEmail_;
  FormField createPassword_;
  FormField createPasswordConfirm_;

  Handle<Node> processingMessage_;
  Handle<Node> passwordResetMessage_;
  Handle<Node> errorMessage_;
  Handle<Label> errorDescription_;

  // The account page shows one of these at a time.
  Handle<Node> nameDisplay_;
  Handle<Node> nameEdit_;
  Handle<Node> signOutCheck_;
  Handle<Node> checkEnterPassword_;
  Handle<Node> checkNoPassword_;
  Handle<Node> checkLastChance_;

  Handle<Image> playerImage_;
  Handle<Label> playerNameLabel_;
  Handle<Image> platformIconImage_;
  Handle<Label> platformLabel_;
  FormField accountName_;
  FormField checkPassword_;
};

}  // namespace tarnwick
