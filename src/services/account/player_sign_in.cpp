// Restoring the account at the start, and the sign-ins that go through another service.
#include <string_view>

#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/core/runtime.h"
#include "services/account/facebook_manager.h"
#include "services/account/play_fab_manager.h"
#include "services/account/player_keys.h"
#include "services/account/player_manager.h"
#include "services/build/system_info.h"
#include "services/storage/storage_manager.h"

namespace tarnwick {
namespace {

// Moves currentState_ and type_ through the restore at the start and through the Apple and
// Facebook sign-ins. RestoreAccount chooses a path by account type; for e-mail and Apple it waits
// in Loading until the credential store's answer reaches the matching method. A Facebook sign-in
// is settled in FacebookLoginEnded when it was asked for here, and in FacebookStateUpdated when
// Facebook's own state changes. An Offline result is what RetryFacebookConnection acts on.
constexpr std::string_view kAutoLoginKey = "AutoLoginToFacebook";
constexpr std::string_view kAutoLoginAttemptsKey = "AutoLoginAttempts";
constexpr float kRetrySeconds = 120;

// Folds a failed read into "no secret", so callers treat an unreadable store and an absent secret
// alike. Only the failure is logged.
CredentialStore::Secret SecretIn(const Result<CredentialStore::Secret>& answer) {
  if (answer) return *answer;
  Log::Warning("The credential store could not be read: {}", answer.Error().message);
  return std::nullopt;
}

}  // namespace

void PlayerManager::RestoreAccount() {
  MoveSecretsOutOfPreferences();
  if (type_ == AccountType::None) return;
  playerName_ = Prefs().GetString(PlayerKeys::kName);

  // Set before the reads, because both answer methods ignore an answer that finds any other state.
  currentState_ = State::Loading;
  if (type_ == AccountType::Email) {
    Service<CredentialStore>().Read(std::string(PlayerKeys::kPassword),
                                    On(&PlayerManager::RestoreEmailAccount));
  } else if (type_ == AccountType::Apple) {
    Service<CredentialStore>().Read(std::string(PlayerKeys::kToken),
                                    On(&PlayerManager::RestoreAppleAccount));
  } else if (type_ == AccountType::Guest) {
    currentState_ = State::Guest;
  } else if (type_ != AccountType::Facebook || FacebookManager::IsFacebookEnabled()) {
    // A Facebook account does not get here while Facebook is not enabled. It stays Loading until
    // FacebookStateUpdated signs it in.
    currentState_ = State::SignedIn;
  }
}

void PlayerManager::RestoreEmailAccount(const Result<CredentialStore::Secret>& password) {
  // Drops an answer that comes too late. If an Apple sign-in has ended meanwhile, the state is
  // SignedIn and the type Apple, so the old password must not log the e-mail account in over it.
  if (currentState_ != State::Loading || type_ != AccountType::Email) return;
  if (const auto secret = SecretIn(password)) {
    currentState_ = State::SignedIn;
    PlayFabManager::LoginEmailAccount(Prefs().GetString(PlayerKeys::kEmail), *secret, false);
  } else {
    // For this run only: the store may open next time.
    currentState_ = State::Guest;
    // Only the members change. The stored e-mail and password are left alone, which lets the next
    // start try again.
    type_ = AccountType::Guest;
    isSignedOutForThisRun_ = true;
  }
  PlayerInfoUpdated()();
}

// Unlike the e-mail account, one without a readable token still ends as SignedIn; only the backend
// login is left out.
void PlayerManager::RestoreAppleAccount(const Result<CredentialStore::Secret>& token) {
  if (currentState_ != State::Loading || type_ != AccountType::Apple) return;
  if (const auto secret = SecretIn(token)) PlayFabManager::LoginWithApple(*secret);
  currentState_ = State::SignedIn;
  PlayerInfoUpdated()();
}

void PlayerManager::LoginWithAppleSignIn(const SignInHandler& handler) {
  if (!Shared() || SystemInfoManager::IsAndroid()) return;
  Service<AppleSignIn>().SignIn(
      Shared()->On([handler](const Result<AppleSignIn::Identity>& identity) {
        Shared()->AppleSignInEnded(identity, handler);
      }));
}

void PlayerManager::AppleSignInEnded(const Result<AppleSignIn::Identity>& identity,
                                     const SignInHandler& handler) {
  // A failure leaves the state, the type and the stored token as they were.
  if (!identity) return handler(identity.Error().message);
  // Stored under the key that RestoreAccount reads for an Apple account at the next start.
  StoreSecret(PlayerKeys::kToken, identity->token);
  currentState_ = State::SignedIn;
  UpdateAccountType(AccountType::Apple);
  // Apple hands over the name only at the first authorisation, so an empty one must not replace
  // the name already known.
  if (!identity->displayName.empty()) UpdatePlayerName(identity->displayName);
  PlayFabManager::LoginWithApple(identity->token);
  PlayerInfoUpdated()();
  handler(std::nullopt);
}

// When the player is already signed in, returns without calling `handler`.
void PlayerManager::LoginWithFacebook(const SignInHandler& handler) {
  if (!Shared() || GetCurrentState() == State::SignedIn) return;
  FacebookManager::Signin(Shared()->On(
      [handler](const SignInError& error) { Shared()->FacebookLoginEnded(error, handler); }));
}

void PlayerManager::FacebookLoginEnded(const SignInError& error, const SignInHandler& handler) {
  // Whoever only waited for another sign-in hears no error, however that one ended. A guest stays
  // one, while an account that failed to sign in only this once is still that account.
  const bool isSignedIn = FacebookManager::IsFacebookEnabled();
  // Success without an enabled Facebook, on an account of another type, is run again as a
  // cancellation: a guest stays a guest and the handler receives "Cancelled". The second pass has
  // an error set, so it cannot come back here.
  if (!error && !isSignedIn && type_ != AccountType::Facebook) {
    return FacebookLoginEnded(std::string(kSignInCancelled), handler);
  }
  if (!error) {
    UpdateAccountType(AccountType::Facebook);
    // Being enabled is not enough: until the profile picture is there too, the state is Loading.
    currentState_ =
        isSignedIn && FacebookManager::ProfileSprite() ? State::SignedIn : State::Loading;
  } else if (error == kSignInCancelled) {
    UpdateAccountType(AccountType::Guest);
    currentState_ = State::Guest;
  } else if (type_ != AccountType::Guest) {
    // A guest has no account to be cut off from.
    currentState_ = State::Offline;
  }
  handler(error);
}

// The flag is written before the check, so a lost connection is recorded as well, and
// AutoLoginToFacebook then answers false. The signal comes last, when state, name and type agree.
void PlayerManager::FacebookStateUpdated() {
  StorageManager::SetLocalValue(kAutoLoginKey, FacebookManager::IsFacebookEnabled());
  if (!FacebookManager::IsFacebookEnabled()) return;
  currentState_ = State::SignedIn;
  PlayFabManager::LoginWithFacebook();
  UpdatePlayerName(FacebookManager::CurrentUser().firstName);
  UpdateAccountType(AccountType::Facebook);
  PlayerInfoUpdated()();
}

// The state is tested after the wait of 120 seconds, so a player who signed in or became a guest
// meanwhile ends the retries. Each failure starts a new routine. After a cancellation one more is
// started, which finds the state Guest and stops.
Routine PlayerManager::RetryFacebookConnection() {
  co_await Seconds(kRetrySeconds);
  if (currentState_ != State::Offline) co_return;
  LoginWithFacebook(On([this](const SignInError& error) {
    if (error) StartRoutine(RetryFacebookConnection());
  }));
}

bool PlayerManager::AutoLoginToFacebook() {
  return StorageManager::LocalValue(kAutoLoginKey).Bool().value_or(false);
}

// Clears both the wish to sign in automatically and the count of attempts before the player
// becomes a guest.
void PlayerManager::CancelAutoLogin() {
  if (!Shared()) return;
  StorageManager::SetLocalValue(kAutoLoginKey, false);
  StorageManager::SetLocalValue(kAutoLoginAttemptsKey, 0);
  Shared()->BecomeGuest();
}

void PlayerManager::LogoutOfFacebook() {
  if (!Shared()) return;
  FacebookManager::Signout();
  // Written after Signout, so false is the last value even if FacebookStateUpdated runs during
  // that call.
  StorageManager::SetLocalValue(kAutoLoginKey, false);
  Shared()->BecomeGuest();
}

}  // namespace tarnwick
