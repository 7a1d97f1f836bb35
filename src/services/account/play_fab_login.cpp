// Logging in to the backend, and out.
#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/text.h"
#include "services/account/facebook_manager.h"
#include "services/account/play_fab_manager.h"
#include "services/account/player_manager.h"
#include "services/account/wallet.h"
#include "services/analytics/analytics_manager.h"
#include "services/build/build_settings.h"
#include "services/storage/statistics_access_layer.h"

namespace tarnwick {
namespace {

constexpr std::string_view kCreationFailed = "Error creating the player's account:";

// A display name is a number, a hyphen and the name.
std::string NameIn(const std::string& displayName) {
  const auto pieces = Split(displayName, '-');
  return std::string(pieces.size() > 1 ? pieces[1] : pieces[0]);
}

void NameGuestAfter(const std::string& email) {
  const std::string name = PlayerManager::GetPlayerName();
  if (name.empty() || name.starts_with("Guest")) {
    PlayerManager::UpdatePlayerName(email.substr(0, email.find('@')));
  }
}

}  // namespace

bool PlayFabManager::BeginLogin(AccountType type) {
  if (currentState_ != State::Initial && currentState_ != State::Failed) return false;
  // Whatever session is left, from before a failure, ends here and not when its token runs out.
  Service<Backend>().SignOut();
  currentState_ = State::Authenticating;
  type_ = type;
  ++session_;
  return true;
}

void PlayFabManager::Failed(std::string_view operation, const ServiceError& error) {
  LogFailure(operation, error);
  currentState_ = State::Failed;
  PlayFabManagerLoginError()(error.message);
}

void PlayFabManager::LoginFailed(std::string_view operation, const ServiceError& error) {
  Failed(operation, error);
  // The rest of the queue waits for a login that succeeds, but a login that waited does not.
  const auto login = std::ranges::find_if(actionQueue_, IsLogin);
  if (login == actionQueue_.end()) return;
  const Action action = *login;
  actionQueue_.erase(login);
  ReplayLogin(action);
}

void PlayFabManager::Logout() {
  if (PlayFabManager* self = Shared()) self->EndSession();
}

void PlayFabManager::EndSession() {
  currentState_ = State::Initial;
  type_ = AccountType::None;
  ++session_;
  Service<Backend>().SignOut();
}

void PlayFabManager::LoginEmailAccount(const std::string& email, const std::string& password,
                                       bool logRegistration) {
  PlayFabManager* self = Shared();
  if (!self) return;
  const EmailLogin login{self->queuedLogin_.playerName, email, password, logRegistration};
  if (self->BeginLogin(AccountType::Email)) {
    Service<Backend>().LoginWithEmail(email, password,
                                      self->InSession(&PlayFabManager::EmailLoginAnswered, login));
  } else if (self->currentState_ == State::Authenticating) {
    self->queuedLogin_ = login;
    self->actionQueue_.push_back(Action::LoginEmailAccount);
  }
}

void PlayFabManager::EmailLoginAnswered(const LoginResult& result, const EmailLogin& login) {
  if (!result) return LoginFailed("Error logging in player with e-mail:", result.Error());
  AdoptAccount(result->playerId);
  PlayerManager::UpdateEmailAccount(login.email, login.password);
  if (login.logRegistration) AnalyticsManager::LogCompletedRegistration("Email");
  Service<Backend>().GetProfile(result->playerId,
                                InSession(&PlayFabManager::ProfileAnswered, *result, login.email));
}

void PlayFabManager::ProfileAnswered(const Result<Backend::Profile>& profile,
                                     const Backend::Login& login, const std::string& email) {
  if (!profile) return LoginFailed(kCreationFailed, profile.Error());
  const std::string name = NameIn(profile->displayName);
  if (name.empty()) {
    NameGuestAfter(email);
    StartRoutine(PopulateDisplayName());
  } else {
    PlayerManager::UpdatePlayerName(name);
  }
  HandleLoginSuccess(login);
}

void PlayFabManager::RegisterEmailAccount(const std::string& playerName, const std::string& email,
                                          const std::string& password) {
  PlayFabManager* self = Shared();
  if (!self) return;
  const EmailLogin login{playerName, email, password, self->queuedLogin_.logRegistration};
  if (self->BeginLogin(AccountType::Email)) {
    Service<Backend>().Register(email, password,
                                self->InSession(&PlayFabManager::RegistrationAnswered, login));
  } else if (self->currentState_ == State::Authenticating) {
    self->queuedLogin_ = login;
    self->actionQueue_.push_back(Action::CreateEmailAccount);
  }
}

void PlayFabManager::RegistrationAnswered(const LoginResult& result, const EmailLogin& login) {
  if (!result) return LoginFailed(kCreationFailed, result.Error());
  AdoptAccount(result->playerId);
  PlayerManager::UpdatePlayerName(login.playerName);
  PlayerManager::UpdateEmailAccount(login.email, login.password);
  AnalyticsManager::LogCompletedRegistration("Email");
  HandleCreationSuccess(*result);
  // Otherwise another device that signs in first would name the account after its address.
  StartRoutine(PopulateDisplayName());
}

void PlayFabManager::LoginWithFacebook() {
  PlayFabManager* self = Shared();
  if (!self || !self->BeginLogin(AccountType::Facebook)) return;
  Service<Backend>().LoginWithFacebook(FacebookManager::AccessToken(),
                                       self->InSession(&PlayFabManager::FacebookLoginAnswered));
}

void PlayFabManager::FacebookLoginAnswered(const LoginResult& result) {
  if (!result) return LoginFailed("Error logging in player with Facebook ID:", result.Error());
  AdoptAccount(result->playerId);
  HandleLoginSuccess(*result);
}

void PlayFabManager::LoginWithApple(const std::string& token) {
  PlayFabManager* self = Shared();
  if (!self) return;
  Log::Info("The identity-token login was called");
  if (self->BeginLogin(AccountType::Apple)) {
    Service<Backend>().LoginWithIdentityToken(BuildSettings::Get().appleServiceId, token,
                                              self->InSession(&PlayFabManager::AppleLoginAnswered));
  } else if (self->currentState_ == State::Authenticating) {
    self->queuedToken_ = token;
    self->actionQueue_.push_back(Action::LoginAppleSignIn);
  }
}

void PlayFabManager::AppleLoginAnswered(const LoginResult& result) {
  if (!result) return LoginFailed("Error logging in player with Apple:", result.Error());
  Log::Info("The identity-token login succeeded");
  AdoptAccount(result->playerId);
  HandleLoginSuccess(*result);
}

void PlayFabManager::BecomeReady(const Backend::Login& login) {
  playFabId_ = login.playerId;
  currentState_ = State::Ready;
  Log::Info("Logged in as {}", playFabId_);
}

void PlayFabManager::HandleLoginSuccess(const Backend::Login& login) {
  BecomeReady(login);
  if (login.newlyCreated) return StartNewAccount(false);
  Log::Info("(existing account)");
  CheckForStatisticsUpdate();
  RetrievePlayerData();
}

void PlayFabManager::HandleCreationSuccess(const Backend::Login& login) {
  BecomeReady(login);
  StartNewAccount(true);
}

void PlayFabManager::StartNewAccount(bool notify) {
  Log::Info("(new account)");
  for (const SyncChannel* channel : kSyncChannels)
    BackendCache::Current().SetStale(*channel, false);
  Service<Wallet>().UnlocksSynchronized({});
  Service<Wallet>().CurrencySynchronized({});
  StatisticsAccessLayer::StatisticsSynchronized({});
  actionQueue_.push_back(Action::UpdateInventory);
  if (notify) actionQueue_.push_back(Action::NotifySynchronized);
  UpdateStatistics();
}

void PlayFabManager::SendEmailRecovery(const std::string& email) {
  PlayFabManager* self = Shared();
  if (!self) return;
  Service<Backend>().SendRecoveryEmail(email, self->On([self](const Result<>& result) {
    if (!result) return self->Failed("Error sending the recovery e-mail:", result.Error());
    PlayFabManagerRecoverySent()();
  }));
}

}  // namespace tarnwick
