// A small working backend in memory. Its accounts can be shared by several games, and outlive them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/external/backend.h"
#include "support/doubles/scripted.h"

namespace tarnwick {

// Accounts are filed by login, while a backend's session knows only a player id, hence the two
// ways to find one. Held through a shared pointer, one object can serve several backends at once,
// and what one of them changes the others see at their next request.
class BackendAccounts {
 public:
  struct Account {
    std::string playerId;
    std::string password;
    std::string displayName;
    Backend::Amounts statistics;
    Backend::Inventory inventory;
    Backend::UserData readOnlyData;
    Backend::UserData userData;
    // By idempotency key.
    std::map<std::string, std::string> earlierAnswers;
  };

  // A login is an e-mail, in any capitals, or a token.
  Account& Add(const std::string& login, std::string password = {});
  Account* Find(const std::string& login);
  // Null when no account has that id, which ServePlayer turns into a refusal.
  Account* FindPlayer(const std::string& playerId);
  bool HasDisplayName(const std::string& name) const;
  void Remove(const std::string& playerId);

  std::vector<std::string> recoveryEmails;

 private:
  std::map<std::string, Account> byLogin_;
  int created_ = 0;
};

// Only the accounts are shared: session, title, recorded calls and scripted fates belong to each
// backend. Two backends over the same accounts therefore behave like two devices, each signed in
// on its own.
class MemoryBackend final : public Backend, public Scripted {
 public:
  // The accounts must not be null, as ServePlayer uses them without a check.
  explicit MemoryBackend(std::shared_ptr<BackendAccounts> accounts)
      : accounts_(std::move(accounts)) {}

  // The next call of that cloud function is carried out, but answered with this text.
  void ReplaceNextResult(const std::string& function, std::string json);
  // This refers to the live list. Copy an entry that must last beyond further calls, since a
  // growing vector may move its elements.
  const std::vector<FunctionCall>& Calls() const { return calls_; }
  const std::string& TitleId() const { return titleId_; }

  void SetTitleId(const std::string& titleId) override { titleId_ = titleId; }
  void Register(const std::string& email, const std::string& password, Reply<Login> reply) override;
  void LoginWithEmail(const std::string& email, const std::string& password,
                      Reply<Login> reply) override;
  void LoginWithFacebook(const std::string& accessToken, Reply<Login> reply) override;
  void LoginWithIdentityToken(const std::string& connectionId, const std::string& token,
                              Reply<Login> reply) override;
  void CheckPassword(const std::string& email, const std::string& password, Reply<> reply) override;
  void SendRecoveryEmail(const std::string& email, Reply<> reply) override;
  // Sends "Logout" when there is a session to end.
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
  using Account = BackendAccounts::Account;

  // Wraps Serve for requests that need a signed-in player. The check is part of the work, so it
  // runs only when the request is carried out: after FailNext("GetStatistics") the caller gets the
  // scripted error, and no account is looked up.
  template <class T, class Work>
  void ServePlayer(const std::string& request, const Reply<T>& reply, Work carryOut,
                   bool isAnswered = false) {
    // The work captures by reference, which holds only because Serve runs it before returning.
    // Were it kept until Poll, these references would dangle.
    Serve(
        request, reply,
        [&]() -> Result<T> {
          // Looked up anew for each request rather than remembered, because the account may have
          // been removed since the login, even through another backend.
          Account* account = accounts_->FindPlayer(session_);
          if (!account) return Refusal("Please sign in first");
          return carryOut(*account);
        },
        isAnswered);
  }

  bool Accepts(const std::string& email, const std::string& password) const;
  Login Open(const Account& account, bool newlyCreated);
  Login OpenOrCreate(const std::string& token);
  Result<FunctionResult> RunFunction(Account& account, const FunctionCall& call);

  std::shared_ptr<BackendAccounts> accounts_;
  std::string titleId_;
  std::string session_;
  std::vector<FunctionCall> calls_;
  std::map<std::string, std::string> replacedResults_;
};

}  // namespace tarnwick
