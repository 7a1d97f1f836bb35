// The account dialog for a signed-in player: the name, signing out and deleting the account.
#include "frontend/profile/player_profile_alert.h"
#include "platform/core/log.h"
#include "services/account/play_fab_manager.h"
#include "services/account/player_manager.h"

namespace tarnwick {
namespace {

using AccountType = PlayerManager::AccountType;

// Both members point to string literals, which last as long as the program, so copies need no
// care.
struct AccountKind {
  const char* icon;
  const char* text;
};

AccountKind KindOf(AccountType type) {
  switch (type) {
    case AccountType::Facebook:
      return {"Icons/People", "Signed in with Facebook"};
    case AccountType::Email:
      return {"Icons/Mail", "Signed in with e-mail"};
    case AccountType::Apple:
      return {"Icons/Key", "Signed in with Apple"};
    // Covers the guest and the state without an account.
    default:
      return {"Icons/Person", "Playing as a guest"};
  }
}

}  // namespace

void PlayerProfileAlert::ShowAccount() {
  const AccountKind kind = KindOf(PlayerManager::GetAccountType());
  playerImage_->SetSprite(PlayerManager::GetPlayerImage());
  playerNameLabel_->SetText(PlayerManager::GetPlayerName());
  platformIconImage_->SetSprite(kind.icon);
  platformLabel_->SetText(kind.text);
  ShowAlone(*nameDisplay_);
}

// Starts from the stored name each time, which drops an abandoned edit and its complaint.
// NameRefused relies on this too.
void PlayerProfileAlert::EditNameSelected() {
  ShowAlone(*nameEdit_);
  accountName_.Reset(PlayerManager::GetPlayerName());
  accountName_.Input().Focus();
}

void PlayerProfileAlert::ConfirmNameSelected() {
  if (!accountName_.CheckName(*censorManager_)) return;
  // An unchanged name causes no request. A new one is stored and displayed at once, and a refusal
  // by the server comes back later through NameRefused.
  if (accountName_.Value() != PlayerManager::GetPlayerName()) {
    PlayerManager::UpdatePlayerName(accountName_.Value());
    PlayFabManager::UpdatePlayerName();
  }
  ShowAccount();
}

void PlayerProfileAlert::NameRefused(const std::string& message) {
  // The refusal is a signal that can arrive at any time, so it is ignored once the player has left
  // the account page.
  if (!accountPage_->IsActive()) return;
  EditNameSelected();
  // The game's own words where its check sees the fault, for a name that it did not check.
  if (accountName_.CheckName(*censorManager_)) {
    // Called with false just to show the reason and take the focus; the answer is of no use here.
    // Had the check above failed, its own complaint would already be showing.
    accountName_.Require(false, "Other players cannot be shown this name: " + message);
  }
}

void PlayerProfileAlert::SignOutSelected() { ShowAlone(*signOutCheck_); }

void PlayerProfileAlert::SignOutConfirmed() {
  // Has to come first, because ShowHomePage chooses its page by the account type.
  PlayerManager::Logout();
  ShowHomePage();
}

void PlayerProfileAlert::DeleteAccountSelected() {
  // Only an e-mail account has a password to ask for here. The others get a plain question
  // instead, and both ways meet at the last-chance check.
  if (PlayerManager::GetAccountType() != AccountType::Email) {
    Log::Info("DeleteAccountSelected: checkNoPassword");
    return ShowAlone(*checkNoPassword_);
  }
  Log::Info("DeleteAccountSelected: checkEnterPassword");
  ShowAlone(*checkEnterPassword_);
  checkPassword_.Reset();
  checkPassword_.Input().Focus();
}

void PlayerProfileAlert::DeleteAccountCheckEnterPasswordConfirmed() {
  // Takes away the complaint about an earlier attempt while the new answer is awaited.
  checkPassword_.HideError();
  PlayerManager::CheckEmailPassword(checkPassword_.Value(),
                                    On(&PlayerProfileAlert::PasswordChecked));
}

void PlayerProfileAlert::PasswordChecked(bool matched) {
  // The player may have cancelled while the answer was on its way.
  if (!checkEnterPassword_->IsActiveInTree()) return;
  Log::Info("DeleteAccountCheckEnterPasswordConfirmed: {}",
            matched ? "matched: checkLastChance" : "Not Matched");
  if (checkPassword_.Require(matched, "That password could not be confirmed.")) {
    ShowAlone(*checkLastChance_);
  }
}

void PlayerProfileAlert::DeleteAccountCheckNoPasswordConfirmed() {
  Log::Info("DeleteAccountCheckNoPasswordConfirmed");
  ShowAlone(*checkLastChance_);
}

void PlayerProfileAlert::DeleteAccountCheckLastChanceConfirmed() {
  Log::Info("DeleteAccountCheckLastChanceConfirmed");
  // Set before the request, so that a synchronisation in the meantime does not replace the
  // processing page with the home page.
  isDeleting_ = true;
  ShowProcessingPage();
  PlayFabManager::DeletePlayerAccount(On(&PlayerProfileAlert::DeletionAnswered));
}

void PlayerProfileAlert::DeleteAccountCheckCancelled(std::string_view check) {
  // The name completes the log line: "LastChance" gives "DeleteAccountCheckLastChanceCancelled".
  Log::Info("DeleteAccountCheck{}Cancelled", check);
  ShowAccount();
}

void PlayerProfileAlert::DeletionAnswered(const Result<>& result) {
  // Cleared on failure as well as success; otherwise Synchronized would go on being ignored. After
  // a failure, ShowError brings back the way out of the processing page.
  isDeleting_ = false;
  if (!result) return ShowError(result.Error().message);
  ShowHomePage();
}

}  // namespace tarnwick
