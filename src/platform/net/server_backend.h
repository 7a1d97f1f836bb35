// The backend, as tarnwick-server offers it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/external/backend.h"
#include "platform/net/api_client.h"
#include "platform/net/timeouts.h"

namespace tarnwick {

class ServerBackend final : public Backend {
 public:
  // Throws DataError when the URL is none. Nothing is sent before the first request.
  explicit ServerBackend(std::string_view serverUrl, Timeouts timeouts = {});

  // Once a frame. Replies are called from here.
  void Poll() { api_.Poll(); }
  bool IsWaiting() const { return api_.IsWaiting(); }

  void SetTitleId(const std::string& titleId) override { titleId_ = titleId; }
  void Register(const std::string& email, const std::string& password, Reply<Login> reply) override;
  void LoginWithEmail(const std::string& email, const std::string& password,
                      Reply<Login> reply) override;
  void LoginWithFacebook(const std::string& accessToken, Reply<Login> reply) override;
  void LoginWithIdentityToken(const std::string& connectionId, const std::string& token,
                              Reply<Login> reply) override;
  void CheckPassword(const std::string& email, const std::string& password, Reply<> reply) override;
  void SendRecoveryEmail(const std::string& email, Reply<> reply) override;
  void SignOut() override;

  void GetProfile(const std::string& playerId, Reply<Profile> reply) override;
  void UpdateDisplayName(const std::string& displayName, Reply<> reply) override;
  void GetStatistics(Reply<Amounts> reply) override;
  void GetInventory(Reply<Inventory> reply) override;
  void GetReadOnlyData(const std::vector<std::string>& keys, Reply<UserData> reply) override;
  void GetUserData(Reply<UserData> reply) override;
  void RemoveUserData(const std::vector<std::string>& keys, Reply<> reply) override;
  void CallFunction(const FunctionCall& call, Reply<FunctionResult> reply) override;

 private:
  HttpRequest WithTitle(std::string path, Json body) const;
  HttpRequest EmailLogin(const std::string& email, const std::string& password) const;
  void OpenSession(const HttpRequest& request, const HttpRequest& renewal, Reply<Login> reply);
  // Ends the token at the server, so that a copy of it opens nothing. Nothing waits for the answer.

  ApiClient api_;
  std::string titleId_;
  ApiClient::Session session_;
  // Raised by every login and sign-out, so that an answer can tell whether it is still wanted.
  int generation_ = 0;
};

}  // namespace tarnwick
