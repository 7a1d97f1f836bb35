// The backend's client. It signs the player in and keeps statistics, balances and unlocks in step
// with the account. One login or synchronisation is in flight at a time; the rest wait in a queue.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>

#include <boost/describe/enum.hpp>
#include <sigc++/sigc++.h>

#include "platform/core/clock.h"
#include "platform/engine/long_lived.h"
#include "platform/external/backend.h"
#include "services/account/backend_cache.h"
#include "services/storage/statistic_names.h"
#include "services/storage/unlock_type.h"

namespace tarnwick {

// Without an instance, changes are still recorded and everything else does nothing.
class PlayFabManager final : public LongLived<PlayFabManager> {
 public:
  enum class State { Initial, Authenticating, Loading, Ready, Failed };
  BOOST_DESCRIBE_NESTED_ENUM(State, Initial, Authenticating, Loading, Ready, Failed)
  enum class AccountType { None = -1, Facebook, GameCenter, Email, Apple };
  enum class Action {
    RetrieveStats,
    UpdateStats,
    RetrieveInventory,
    UpdateInventory,
    GameCenterLogin,
    FacebookLogin,
    CreateEmailAccount,
    LoginEmailAccount,
    NotifySynchronized,
    RetrieveLeaderboard,
    LoginAppleSignIn,
  };

  static constexpr std::string_view kStatisticsVersion = kStatisticsChannel.versionKey;
  static constexpr std::string_view kInventoryVersion = kInventoryChannel.versionKey;
  static constexpr std::string_view kPaidUserStatus = "PAID_USER";

  static sigc::signal<void()>& PlayFabManagerSynchronized();
  static sigc::signal<void(const std::string& message)>& PlayFabManagerLoginError();
  static sigc::signal<void()>& PlayFabManagerRecoverySent();
  // The backend would not take the player's name for others to see, for the reason given; a name
  // that another player has is tried again with another number.
  static sigc::signal<void(const std::string& message)>& DisplayNameRefused();

  static State CurrentState();
  static bool IsLoggedIn();
  static std::string PlayFabIdentifier();

  // Signing in and out.
  static void LoginWithFacebook();
  static void LoginWithApple(const std::string& token);
  static void LoginEmailAccount(const std::string& email, const std::string& password,
                                bool logRegistration);
  static void RegisterEmailAccount(const std::string& playerName, const std::string& email,
                                   const std::string& password);
  static void SendEmailRecovery(const std::string& email);
  // Makes the backend's display name follow the player's name.
  static void UpdatePlayerName();
  static void Logout();
  // By the time `handler` hears of a success, the player is signed out and the account forgotten.
  // Do not sign out beforehand: after a failure the account is still there.
  static void DeletePlayerAccount(const Reply<>& handler = {});

  // Recording changes. They are sent at once when asked and logged in, else with the next ones.
  static void PublishStatisticsUpdate(std::string_view name, int value, bool publishNow);
  static void PublishStatisticsReset(std::string_view name, int value, bool publishNow);
  static void PublishCurrencyUpdate(std::string_view code, int delta, bool publishNow);
  static void PublishItemUnlock(UnlockType type, bool publishNow);
  static void PublishThemeUnlock(const std::string& playFabId, bool publishNow);
  static void ClearStatisticsCache();
  static void ClearCurrencyCache();
  static void ResetWeeklyStatistics();

  static void PublishPendingEvents();
  static void CheckForUpdates();
  static void SetPaidUserFlag();
  static std::string CreateStatisticName(GameVariant variant, Difficulty difficulty,
                                         StatisticType type);

 private:
  using LoginResult = Result<Backend::Login>;
  using FunctionResult = Result<Backend::FunctionResult>;

  struct EmailLogin {
    std::string playerName;
    std::string email;
    std::string password;
    bool logRegistration = false;
  };

  // A publication in flight.
  struct Dispatch {
    const SyncChannel* channel;
    std::string publicationId;
    std::string playerId;
    std::uint64_t session;
    // An earlier attempt may have been applied.
    bool isRepeat;
    // The channel's read is waiting for it.
    bool precedesRead;
  };

  static PlayFabManager* Shared();
  static void LogFailure(std::string_view operation, const ServiceError& error);

  void OnCreate() override;
  void OnStart() override;

  // A reply that is dropped when the player has signed out, or in again, by the time it arrives.
  template <class T, class... Parameter, class... Bound>
  Reply<T> InSession(void (PlayFabManager::*method)(const Result<T>&, Parameter...),
                     Bound... bound) {
    return On([this, method, bound..., session = session_](const Result<T>& result) {
      if (session == session_) (this->*method)(result, bound...);
    });
  }

  // The queue.
  void LaunchNextAction();
  // False when the action's own completion launches the next.
  bool Run(Action action);
  static bool IsLogin(Action action);
  bool ReplayLogin(Action action);
  void QueueOnce(Action action);
  // False, with the action queued, unless the client is Ready.
  bool ReadyFor(Action action);
  void RequestFailed(std::string_view operation, const ServiceError& error);

  // Logging in.
  bool BeginLogin(AccountType type);
  void EndSession();
  // Reports a failure to the account dialog.
  void Failed(std::string_view operation, const ServiceError& error);
  // A failure of a login or a registration, after which the next login waiting in the queue runs.
  void LoginFailed(std::string_view operation, const ServiceError& error);
  void EmailLoginAnswered(const LoginResult& result, const EmailLogin& login);
  void RegistrationAnswered(const LoginResult& result, const EmailLogin& login);
  void FacebookLoginAnswered(const LoginResult& result);
  void AppleLoginAnswered(const LoginResult& result);
  void ProfileAnswered(const Result<Backend::Profile>& profile, const Backend::Login& login,
                       const std::string& email);
  void HandleLoginSuccess(const Backend::Login& login);
  void HandleCreationSuccess(const Backend::Login& login);
  void BecomeReady(const Backend::Login& login);
  void StartNewAccount(bool notify);

  // The account.
  void AdoptAccount(const std::string& playerId);
  static void AccountDeleted(const std::string& playerId);
  Routine PopulateDisplayName();
  void DisplayNameAnswered(const Result<>& result);

  // Publishing.
  static void RecordItem(const std::string& item, bool publishNow);
  static void Recorded(const SyncChannel& channel, bool publishNow);
  void UpdateStatistics();
  void UpdateInventory();
  void ResetStatistics();
  void ResetAnswered(const FunctionResult& result);
  void Publish(const SyncChannel& channel, bool precedesRead);
  void Send(const Backend::FunctionCall& call, const Dispatch& dispatch);
  void PublicationAnswered(const FunctionResult& result, const Dispatch& dispatch);
  void PublicationFailed(const ServiceError& error, const Dispatch& dispatch);
  void QueueAfterPublication(const Dispatch& dispatch);

  // Reading.
  void CheckForStatisticsUpdate();
  void VersionsAnswered(const Result<Backend::UserData>& data);
  static void ReconcilePaidStatus(const Backend::UserData& data);
  bool ReadyToRead(const SyncChannel& channel);
  void RetrieveStatistics();
  void StatisticsAnswered(const Result<Backend::Amounts>& statistics);
  void RetrieveInventory();
  void InventoryAnswered(const Result<Backend::Inventory>& inventory);
  void RetrievePlayerData();
  void PlayerDataAnswered(const Result<Backend::UserData>& data);
  static void AwardRemoved(const Result<>& removal, const std::string& playerId, int coins);

  static Action UpdateAction(const SyncChannel& channel);
  static Action RetrieveAction(const SyncChannel& channel);

  State currentState_ = State::Initial;
  AccountType type_ = AccountType::None;
  std::string playFabId_;
  // Counts logins and sign-outs.
  std::uint64_t session_ = 0;
  std::deque<Action> actionQueue_;
  Moment nextCheck_ = Now();
  EmailLogin queuedLogin_;
  std::string queuedToken_;
};

}  // namespace tarnwick
