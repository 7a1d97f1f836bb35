// The game's backend: accounts, and the copy of a player's progress that is kept for each.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/external/reply.h"

namespace tarnwick {

// A successful login or registration opens the session in which later requests are made. A request
// stays with the session in which it was made, and a login that is answered after SignOut, or after
// a later login was asked for, opens none.
class Backend {
 public:
  // A request that the backend will not take as it stands, such as a name that shows nothing.
  static constexpr int kInvalidInput = 1001;
  static constexpr int kNameNotAvailable = 1009;

  struct Login {
    std::string playerId;
    bool newlyCreated = false;
  };

  struct Profile {
    std::string displayName;
  };

  // By statistic name or by currency code.
  using Amounts = std::map<std::string, std::int64_t>;
  using UserData = std::map<std::string, std::string>;

  struct Inventory {
    std::vector<std::string> items;
    Amounts currencies;
  };

  struct FunctionCall {
    std::string name;
    // JSON text; empty for no parameter.
    std::string parameter;
    // A call that repeats an earlier key is not applied again and gets the earlier answer.
    std::string idempotencyKey;
  };

  struct FunctionResult {
    // JSON text as it was received, unchecked; empty for no result.
    std::string json;
  };

  virtual ~Backend() = default;

  // Given once, before any request, and sent with every login, registration and recovery.
  virtual void SetTitleId(const std::string& titleId) = 0;

  virtual void Register(const std::string& email, const std::string& password,
                        Reply<Login> reply) = 0;
  virtual void LoginWithEmail(const std::string& email, const std::string& password,
                              Reply<Login> reply) = 0;
  // These two create the account when none exists.
  virtual void LoginWithFacebook(const std::string& accessToken, Reply<Login> reply) = 0;
  virtual void LoginWithIdentityToken(const std::string& connectionId, const std::string& token,
                                      Reply<Login> reply) = 0;
  // An e-mail login that leaves the session as it is.
  virtual void CheckPassword(const std::string& email, const std::string& password,
                             Reply<> reply) = 0;
  virtual void SendRecoveryEmail(const std::string& email, Reply<> reply) = 0;
  // Asks the server to revoke the session's token, and forgets the session and its credentials at
  // once, whatever the server answers, so that a failure cannot keep the player signed in. Requests
  // under way are still answered.
  virtual void SignOut() = 0;

  virtual void GetProfile(const std::string& playerId, Reply<Profile> reply) = 0;
  virtual void UpdateDisplayName(const std::string& displayName, Reply<> reply) = 0;

  virtual void GetStatistics(Reply<Amounts> reply) = 0;
  virtual void GetInventory(Reply<Inventory> reply) = 0;
  // Those of the keys that have a value.
  virtual void GetReadOnlyData(const std::vector<std::string>& keys, Reply<UserData> reply) = 0;
  virtual void GetUserData(Reply<UserData> reply) = 0;
  virtual void RemoveUserData(const std::vector<std::string>& keys, Reply<> reply) = 0;

  virtual void CallFunction(const FunctionCall& call, Reply<FunctionResult> reply) = 0;
};

}  // namespace tarnwick
