// The client's state and its queue of actions.
#include "services/account/play_fab_manager.h"

#include "platform/core/contains.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/engine/engine.h"
#include "services/build/build_settings.h"

namespace tarnwick {
namespace {

struct BackendListeners {
  sigc::signal<void()> synchronized;
  sigc::signal<void(const std::string&)> loginError;
  sigc::signal<void()> recoverySent;
  sigc::signal<void(const std::string&)> displayNameRefused;
};

}  // namespace

sigc::signal<void()>& PlayFabManager::PlayFabManagerSynchronized() {
  return RuntimeState<BackendListeners>().synchronized;
}

sigc::signal<void(const std::string&)>& PlayFabManager::PlayFabManagerLoginError() {
  return RuntimeState<BackendListeners>().loginError;
}

sigc::signal<void()>& PlayFabManager::PlayFabManagerRecoverySent() {
  return RuntimeState<BackendListeners>().recoverySent;
}

sigc::signal<void(const std::string&)>& PlayFabManager::DisplayNameRefused() {
  return RuntimeState<BackendListeners>().displayNameRefused;
}

PlayFabManager* PlayFabManager::Shared() { return SharedInstance<PlayFabManager>().Get(); }

void PlayFabManager::OnCreate() { PublishInstance(); }

void PlayFabManager::OnStart() { Service<Backend>().SetTitleId(BuildSettings::Get().titleId); }

PlayFabManager::State PlayFabManager::CurrentState() {
  return Shared() ? Shared()->currentState_ : State::Initial;
}

bool PlayFabManager::IsLoggedIn() {
  return CurrentState() == State::Loading || CurrentState() == State::Ready;
}

std::string PlayFabManager::PlayFabIdentifier() { return Shared() ? Shared()->playFabId_ : "None"; }

void PlayFabManager::LaunchNextAction() {
  while (!actionQueue_.empty()) {
    const Action action = actionQueue_.front();
    actionQueue_.pop_front();
    if (!Run(action)) return;
  }
}

bool PlayFabManager::Run(Action action) {
  switch (action) {
    case Action::RetrieveStats:
      RetrieveStatistics();
      return false;
    case Action::UpdateStats:
      UpdateStatistics();
      return false;
    case Action::RetrieveInventory:
      RetrieveInventory();
      return false;
    case Action::UpdateInventory:
      UpdateInventory();
      return false;
    case Action::CreateEmailAccount:
    case Action::LoginEmailAccount:
    case Action::LoginAppleSignIn:
      return ReplayLogin(action);
    case Action::NotifySynchronized:
      GetEngine().Guard(PlayFabManagerSynchronized());
      return true;
    default:
      return false;
  }
}

bool PlayFabManager::IsLogin(Action action) {
  return action == Action::CreateEmailAccount || action == Action::LoginEmailAccount ||
         action == Action::LoginAppleSignIn;
}

// A login that waited is for its own account, whichever signed in before it, and its caller hears
// how it went.
bool PlayFabManager::ReplayLogin(Action action) {
  if (IsLoggedIn()) EndSession();
  const EmailLogin login = queuedLogin_;
  if (action == Action::CreateEmailAccount) {
    RegisterEmailAccount(login.playerName, login.email, login.password);
  } else if (action == Action::LoginEmailAccount) {
    LoginEmailAccount(login.email, login.password, login.logRegistration);
  } else {
    LoginWithApple(queuedToken_);
  }
  return false;
}

void PlayFabManager::QueueOnce(Action action) {
  if (!Contains(actionQueue_, action)) actionQueue_.push_back(action);
}

bool PlayFabManager::ReadyFor(Action action) {
  if (currentState_ != State::Ready) actionQueue_.push_back(action);
  return currentState_ == State::Ready;
}

PlayFabManager::Action PlayFabManager::UpdateAction(const SyncChannel& channel) {
  return channel == kStatisticsChannel ? Action::UpdateStats : Action::UpdateInventory;
}

PlayFabManager::Action PlayFabManager::RetrieveAction(const SyncChannel& channel) {
  return channel == kStatisticsChannel ? Action::RetrieveStats : Action::RetrieveInventory;
}

void PlayFabManager::LogFailure(std::string_view operation, const ServiceError& error) {
  Log::Warning("{}", operation);
  Log::Warning("{}", error.message);
}

void PlayFabManager::RequestFailed(std::string_view operation, const ServiceError& error) {
  LogFailure(operation, error);
  currentState_ = State::Ready;
  LaunchNextAction();
}

}  // namespace tarnwick
