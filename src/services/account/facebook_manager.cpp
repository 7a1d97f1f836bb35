// Starting the social network's SDK and logging in to it.
#include "services/account/facebook_manager.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/core/contains.h"
#include "platform/core/enums.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/engine/node.h"
#include "services/account/player_manager.h"
#include "services/build/system_info.h"
#include "services/notifications/notification_manager.h"

namespace tarnwick {
namespace {

constexpr const char* kEmailPermission = "email";
constexpr int kLoginChecks = 10;

SocialNetwork& Sdk() { return Service<SocialNetwork>(); }

FacebookManager* Shared() { return SharedInstance<FacebookManager>().Get(); }

void ActivateApp() {
  if (SystemInfoManager::IsAndroid() || SystemInfoManager::Platform() == PlatformType::iOS) {
    Sdk().ActivateApp();
  }
}

}  // namespace

void FacebookManager::OnCreate() {
  if (Shared()) return Log::Error("Facebook manager is being initialized more than once");
  PublishInstance();
}

void FacebookManager::OnStart() {
  if (Shared() == this) StartRoutine(LaunchFacebookInit());
}

void FacebookManager::OnPause(bool paused) {
  if (paused || Shared() != this || currentState_ == ManagerState::Initializing) return;
  if (Sdk().IsInitialized()) {
    ActivateApp();
  } else {
    StartRoutine(LaunchFacebookInit());
  }
}

FacebookManager::ManagerState FacebookManager::State() {
  return Shared() ? Shared()->currentState_ : ManagerState::Started;
}

bool FacebookManager::IsAvailable() { return Sdk().IsPresent(); }

std::string FacebookManager::AccessToken() {
  return Sdk().CurrentAccessToken().value_or(SocialNetwork::AccessToken()).text;
}

FacebookUser FacebookManager::CurrentUser() {
  return Shared() ? Shared()->loggedIn_.profile : FacebookUser();
}

Sprite FacebookManager::ProfileSprite() { return Shared() ? Shared()->loggedIn_.picture : nullptr; }

void FacebookManager::SetCurrentState(ManagerState state) {
  if (state == currentState_) return;
  Debug(Enums::Name(currentState_) + " -> " + Enums::Name(state));
  currentState_ = state;
  NotificationManager::PostNotification(this, USER_STATE_UPDATED);
}

void FacebookManager::Debug(std::string_view text) const {
  if (debugMode_) Log::Info("{}", text);
}

Routine FacebookManager::LaunchFacebookInit() {
  co_await Seconds(1);
  // An earlier launch may have finished during the wait, and a sign-in may have followed it.
  if (currentState_ != ManagerState::Started && currentState_ != ManagerState::Initialized)
    co_return;
  SetCurrentState(ManagerState::Initializing);
  if (Sdk().IsInitialized()) {
    Log::Warning("Skipping facebook initialization");
    OnFacebookInitComplete();
  } else {
    Debug("FB.Init");
    Sdk().Initialize(On(&FacebookManager::OnFacebookInitComplete));
  }
}

void FacebookManager::OnFacebookInitComplete() {
  ActivateApp();
  SetCurrentState(ManagerState::Initialized);
  StartRoutine(CheckLoginState());
}

Routine FacebookManager::CheckLoginState() {
  co_await Seconds(1);
  Debug("Facebook Checking Login State.");
  for (int check = 0; check < kLoginChecks; ++check) {
    if (Sdk().IsLoggedIn()) {
      // The player may have got there first.
      if (currentState_ != ManagerState::Initialized) co_return;
      SetCurrentState(ManagerState::SigningIn);
      Debug("Logged in, completing signin");
      co_await LoadUserDataDelayed();
      co_return;
    }
    co_await Seconds(1);
  }
  Debug("Not signed in");
  co_await CheckFacebookAutoLogin();
}

Routine FacebookManager::LoadUserDataDelayed() {
  co_await NextFrame();
  LoadUserData({});
}

Routine FacebookManager::CheckFacebookAutoLogin() {
  co_await Seconds(1);
  Log::Info("Checking Facebook Auto Login.");
  if (PlayerManager::AutoLoginToFacebook() ||
      PlayerManager::GetAccountType() == PlayerManager::AccountType::Facebook) {
    Log::Info("Loging in to facebook!");
    PlayerManager::LoginWithFacebook({});
  }
}

void FacebookManager::Signin(const SignInHandler& handler) {
  if (Shared()) Shared()->StartLoginToFacebook({kEmailPermission}, handler);
}

void FacebookManager::Signout() {
  if (!IsFacebookEnabled()) return;
  Sdk().LogOut();
  Shared()->SetCurrentState(ManagerState::Initialized);
}

void FacebookManager::StartLoginToFacebook(const Permissions& scope, const SignInHandler& handler) {
  Debug("StartLoginToFacebook");
  if (currentState_ == ManagerState::SignedIn && HasPermissions(scope)) {
    Debug("Already logged in");
    handler(std::nullopt);
  } else if (currentState_ == ManagerState::SigningIn) {
    Debug("Waiting for sign-in to complete");
    StartRoutine(WaitForSigninToComplete(handler));
  } else {
    StartRoutine(LoginToFacebook(scope, handler));
  }
}

Routine FacebookManager::LoginToFacebook(Permissions scope, SignInHandler handler) {
  Debug("LoginToFacebook");
  while (currentState_ == ManagerState::Started || currentState_ == ManagerState::Initializing) {
    co_await NextFrame();
  }

  const bool signedIn = currentState_ == ManagerState::SignedIn;
  if (currentState_ == ManagerState::SigningIn) {
    Debug("Waiting for signin to complete");
    co_await WaitForSigninToComplete(handler);
  } else if (signedIn && HasPermissions(scope)) {
    handler(std::nullopt);
  } else {
    if (!signedIn && !Contains(scope, kEmailPermission)) scope.emplace_back(kEmailPermission);
    Debug(fmt::format("Logging in: {}", fmt::join(scope, ",")));
    SetCurrentState(ManagerState::SigningIn);
    Sdk().LogIn(scope, Then(&FacebookManager::LoginAnswered, handler));
  }
}

Routine FacebookManager::WaitForSigninToComplete(SignInHandler handler) {
  while (currentState_ == ManagerState::SigningIn) co_await NextFrame();
  Debug("Signin complete");
  handler(std::nullopt);
}

// The raw result holds the access token, so the debug lines go without it.
void FacebookManager::LoginAnswered(const Result<SocialNetwork::Login>& login,
                                    const SignInHandler& handler) {
  Debug(login ? "Loggin result: answered" : "Loggin result: failed");
  if (login && login->cancelled) {
    Debug("Facebook Login cancelled: by the player");
    SetCurrentState(ManagerState::Initialized);
    handler(std::string(kSignInCancelled));
  } else if (login && Sdk().IsLoggedIn()) {
    if (currentState_ == ManagerState::SignedIn) return handler(std::nullopt);
    LoadUserData(handler);
  } else {
    const std::string error = login ? "Nobody is logged in" : login.Error().message;
    SetCurrentState(ManagerState::Initialized);
    Log::Error("Facebook Login Error: {}", error);
    handler(error);
  }
}

bool FacebookManager::HasPermissions(const Permissions& permissions) const {
  return std::ranges::all_of(permissions, [this](const std::string& permission) {
    return Contains(grantedPermissions_, permission);
  });
}

void FacebookManager::Grant(const Permissions& permissions) {
  for (const std::string& permission : permissions) {
    if (!HasPermissions({permission})) grantedPermissions_.push_back(permission);
  }
}

void FacebookManager::RequestPermission(const std::string& permission,
                                        const SuccessHandler& handler) {
  RequestPermissions({permission}, handler);
}

void FacebookManager::RequestPermissions(const Permissions& permissions,
                                         const SuccessHandler& handler) {
  if (HasPermissions(permissions)) return handler(true);
  StartLoginToFacebook(permissions, On([this, permissions, handler](const SignInError& error) {
                         if (currentState_ != ManagerState::SignedIn) {
                           Log::Warning("Facebook is disabled");
                         } else if (error) {
                           Log::Error("Could not get requested permissions: {}", *error);
                         } else {
                           Grant(permissions);
                         }
                         handler(!error);
                       }));
}

}  // namespace tarnwick
