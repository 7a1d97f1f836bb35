// The local player: account, sign-in state, name, picture and level.
#pragma once

#include <optional>
#include <string>

#include <boost/describe/enum.hpp>
#include <sigc++/sigc++.h>

#include "platform/engine/long_lived.h"
#include "platform/engine/resources.h"
#include "platform/external/apple_sign_in.h"
#include "platform/external/credential_store.h"
#include "services/account/level_table.h"
#include "services/account/sign_in_handler.h"
#include "services/account/wallet.h"

namespace tarnwick {

// Without an instance the operations do nothing and the readings are neutral.
class PlayerManager final : public LongLived<PlayerManager> {
 public:
  enum class AccountType { None, Guest, Facebook, Email, Apple };
  BOOST_DESCRIBE_NESTED_ENUM(AccountType, None, Guest, Facebook, Email, Apple)
  enum class State { None, Started, Loading, Offline, SignedIn, Guest };
  BOOST_DESCRIBE_NESTED_ENUM(State, None, Started, Loading, Offline, SignedIn, Guest)
  enum class Category { None, Newbie, Initial, Small, Large, VIP };
  BOOST_DESCRIBE_NESTED_ENUM(Category, None, Newbie, Initial, Small, Large, VIP)

  static sigc::signal<void()>& PlayerInfoUpdated();

  // Restores the account, once, and calls `handler` before it returns. An account with a password
  // or a token is Loading until the credential store has answered.
  static void Initialize(const Action& handler = {});
  static void CreateGuestProfile();

  static State GetCurrentState();
  // The account's password could not be read at the start, so the player is a guest until signing
  // in again, and the account's name is not theirs to show meanwhile.
  static bool IsSignedOutForThisRun();
  static AccountType GetAccountType();
  static void UpdateAccountType(AccountType type);
  static std::string GetPlayerName();
  static void UpdatePlayerName(const std::string& name);
  static Sprite GetPlayerImage();

  static void LoginWithFacebook(const SignInHandler& handler);
  // Does not call `handler` on the Android flavours.
  static void LoginWithAppleSignIn(const SignInHandler& handler);
  static void RegisterEmailAccount(const std::string& playerName, const std::string& email,
                                   const std::string& password);
  static void UpdateEmailAccount(const std::string& email, const std::string& password);
  // Asks the backend, and changes nothing on the device.
  static void CheckEmailPassword(const std::string& password,
                                 const sigc::slot<void(bool matched)>& handler);
  static bool AutoLoginToFacebook();
  static void CancelAutoLogin();

  // The name, the e-mail and the password stay.
  static void Logout();
  static void LogoutOfFacebook();
  // Signs out for good: the e-mail and the password go too.
  static void ForgetAccount();

  static int GetExperience();
  static int GetCurrentLevel();
  static float GetLevelCompletionPercent();
  static int GetCoinsForLevel(int level);
  static int ExperienceForLevel(int level);

  static Category GetPlayerCategory();
  static void LogInAppPurchase(const GrantedProduct& product);

  // Tries the social sign-in again every two minutes for as long as it fails.
  Routine RetryFacebookConnection();

 private:
  static PlayerManager* Shared();

  void OnCreate() override;

  void RestoreAccount();
  void RestoreEmailAccount(const Result<CredentialStore::Secret>& password);
  void RestoreAppleAccount(const Result<CredentialStore::Secret>& token);
  void BecomeGuest();
  void FacebookStateUpdated();
  void FacebookLoginEnded(const SignInError& error, const SignInHandler& handler);
  void AppleSignInEnded(const Result<AppleSignIn::Identity>& identity,
                        const SignInHandler& handler);
  void ExperienceUpdated();
  void UpdateExperience();

  State currentState_ = State::None;
  AccountType type_ = AccountType::None;
  std::string playerName_;
  bool isSignedOutForThisRun_ = false;
  int level_ = 0;
  int experience_ = 0;
  float percentLevelCompletion_ = 0;
};

}  // namespace tarnwick
