// The player's account, name and picture, and the ways of signing in and out.
#include "services/account/player_manager.h"

#include "platform/core/preferences.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/engine/node.h"
#include "platform/external/backend.h"
#include "services/account/facebook_manager.h"
#include "services/account/play_fab_manager.h"
#include "services/account/player_keys.h"
#include "services/analytics/analytics_manager.h"
#include "services/build/system_info.h"
#include "services/notifications/notification_manager.h"
#include "services/storage/statistics_access_layer.h"

namespace tarnwick {
namespace {

constexpr float kLowestGuestNumber = 10'000;
constexpr float kHighestGuestNumber = 20'000;

// Held in the runtime's state and not in the manager, so listeners can connect while there is no
// instance.
struct PlayerListeners {
  sigc::signal<void()> infoUpdated;
};

void LogPlatform() {
  const PlatformType platform = SystemInfoManager::Platform();
  if (platform == PlatformType::Google) AnalyticsManager::LogGoogleUser();
  if (platform == PlatformType::Amazon) AnalyticsManager::LogAmazonUser();
  if (platform == PlatformType::Samsung) AnalyticsManager::LogSamsungUser();
}

}  // namespace

sigc::signal<void()>& PlayerManager::PlayerInfoUpdated() {
  return RuntimeState<PlayerListeners>().infoUpdated;
}

PlayerManager* PlayerManager::Shared() { return SharedInstance<PlayerManager>().Get(); }

void PlayerManager::OnCreate() {
  // Only the first instance publishes itself and subscribes, so a second one does not handle each
  // event twice. The platform is logged for either.
  if (!Shared()) {
    PublishInstance();
    NotificationManager::AddObserver(FacebookManager::USER_STATE_UPDATED, *this,
                                     &PlayerManager::FacebookStateUpdated);
    StatisticsAccessLayer::PlayerExperienceUpdated().connect(On(&PlayerManager::ExperienceUpdated));
  }
  LogPlatform();
}

void PlayerManager::Initialize(const Action& handler) {
  PlayerManager* self = Shared();
  if (!self) return;
  // The account is restored once, on the first call. Later calls only run the handler; without an
  // instance even that does not happen.
  if (self->currentState_ == State::None) {
    self->currentState_ = State::Started;
    // The preferences hold the enumerator's number, so renumbering AccountType would change the
    // meaning of what is already stored.
    self->type_ = static_cast<AccountType>(Prefs().GetInt(PlayerKeys::kAccountType));
    self->UpdateExperience();
    self->RestoreAccount();
  }
  handler();
}

void PlayerManager::CreateGuestProfile() {
  if (!Shared()) return;
  // The cast drops the fraction. Both limits have five digits, so the names all look like
  // Guest12345.
  const int number = static_cast<int>(RandomRange(kLowestGuestNumber, kHighestGuestNumber));
  UpdatePlayerName("Guest" + std::to_string(number));
  Shared()->BecomeGuest();
}

void PlayerManager::BecomeGuest() {
  // State and type are set before the signal, so listeners that ask for them see a guest.
  currentState_ = State::Guest;
  UpdateAccountType(AccountType::Guest);
  PlayerInfoUpdated()();
}

PlayerManager::State PlayerManager::GetCurrentState() {
  // Without an instance the answer is Started, which GetPlayerImage treats as still loading.
  return Shared() ? Shared()->currentState_ : State::Started;
}

PlayerManager::AccountType PlayerManager::GetAccountType() {
  return Shared() ? Shared()->type_ : AccountType::None;
}

void PlayerManager::UpdateAccountType(AccountType type) {
  if (!Shared()) return;
  Shared()->type_ = type;
  // Any change of account type, to a guest as well, ends the signed-out mark.
  Shared()->isSignedOutForThisRun_ = false;
  Prefs().SetInt(PlayerKeys::kAccountType, static_cast<int>(type));
  // Also writes out preference changes that callers made just before, such as the email in
  // UpdateEmailAccount and the deleted keys in Logout and ForgetAccount.
  Prefs().Save();
}

bool PlayerManager::IsSignedOutForThisRun() { return Shared() && Shared()->isSignedOutForThisRun_; }

std::string PlayerManager::GetPlayerName() { return Shared() ? Shared()->playerName_ : ""; }

void PlayerManager::UpdatePlayerName(const std::string& name) {
  if (!Shared()) return;
  Shared()->playerName_ = name;
  Prefs().SetString(PlayerKeys::kName, name);
  Prefs().Save();
  PlayerInfoUpdated()();
}

Sprite PlayerManager::GetPlayerImage() {
  if (!Shared()) return nullptr;
  const bool isSocial = GetAccountType() == AccountType::Facebook;
  // A Facebook player without a picture yet falls through to the built-in ones.
  if (isSocial && FacebookManager::ProfileSprite()) return FacebookManager::ProfileSprite();
  const bool isSettled = GetCurrentState() == State::SignedIn || GetCurrentState() == State::Guest;
  return LoadSprite(isSettled ? "Player/DefaultCameo" : "Player/LoadingCameo");
}

void PlayerManager::RegisterEmailAccount(const std::string& playerName, const std::string& email,
                                         const std::string& password) {
  // A guest may register; for a player who is already signed in the call does nothing.
  if (!Shared() || GetCurrentState() == State::SignedIn) return;
  PlayFabManager::RegisterEmailAccount(playerName, email, password);
}

// The email goes to the preferences and the password to the credential store. The signal comes
// last, when state and type already describe the new account.
void PlayerManager::UpdateEmailAccount(const std::string& email, const std::string& password) {
  if (!Shared()) return;
  Shared()->currentState_ = State::SignedIn;
  Prefs().SetString(PlayerKeys::kEmail, email);
  UpdateAccountType(AccountType::Email);
  StoreSecret(PlayerKeys::kPassword, password);
  PlayerInfoUpdated()();
}

// The handler gets false at once if no email account is signed in, and otherwise hears when the
// backend answers. Any error counts as false, so it does not prove that the password was wrong.
// Without an instance the handler is not called.
void PlayerManager::CheckEmailPassword(const std::string& password,
                                       const sigc::slot<void(bool matched)>& handler) {
  if (!Shared()) return;
  const std::string email = Prefs().GetString(PlayerKeys::kEmail);
  const bool isEmailAccount =
      GetCurrentState() == State::SignedIn && GetAccountType() == AccountType::Email;
  if (!isEmailAccount || email.empty()) return handler(false);
  Service<Backend>().CheckPassword(
      email, password, [handler](const Result<>& result) { handler(static_cast<bool>(result)); });
}

void PlayerManager::Logout() {
  if (!Shared()) return;
  // The account type has to be read before BecomeGuest replaces it with Guest. The stored password
  // is left in place here; ForgetAccount is what erases it.
  if (GetAccountType() == AccountType::Apple) EraseSecret(PlayerKeys::kToken);
  if (GetAccountType() == AccountType::Facebook) LogoutOfFacebook();
  PlayFabManager::Logout();
  Prefs().DeleteKey(PlayerKeys::kToken);
  Shared()->BecomeGuest();
}

void PlayerManager::ForgetAccount() {
  if (!Shared()) return;
  // The email key shows that a password was stored, since UpdateEmailAccount writes both, so it
  // must be tested before it is deleted. Logout does the rest and, through BecomeGuest, saves the
  // preferences.
  if (Prefs().HasKey(PlayerKeys::kEmail)) EraseSecret(PlayerKeys::kPassword);
  Prefs().DeleteKey(PlayerKeys::kEmail);
  Logout();
}

}  // namespace tarnwick
