// Registration and the four ways to sign in.
#pragma once

#include <optional>
#include <string>

#include "server/api/context.h"
#include "server/api/identity_providers.h"
#include "server/support/throttle.h"

namespace tarnwick::server {

class Accounts {
 public:
  explicit Accounts(const Context& context);

  Response Register(const Request& request);
  Response LoginWithEmail(const Request& request);
  Response LoginWithFacebook(const Request& request);
  Response LoginWithIdentityToken(const Request& request);
  Response LoginAnonymously(const Request& request);

 private:
  std::optional<Account> CheckPassword(const Identity& identity, const std::string& password);
  Response LoginVerified(const Request& request, const std::optional<Identity>& identity);
  Response LoginOrCreate(const Identity& identity, const std::string& address);
  void CountNewAccount(const Identity& identity, const std::string& address);
  void RefuseIfSpent(const Throttle& throttle, const std::string& key) const;
  Response StartLogin(Sql& sql, const PlayerId& player, bool newlyCreated) const;

  const Context& context_;
  IdentityTokenVerifier identityTokens_;
  std::optional<Throttle> newAccounts_;
  // The tightest limit is on one address guessing at one account, so that a stranger cannot
  // easily lock its owner out.
  Throttle failuresByAddressAndAccount_{{.burst = 10, .interval = std::chrono::minutes(1)}};
  Throttle failuresByAccount_{PerHour(100)};
  Throttle failuresByAddress_{PerHour(100)};
};

}  // namespace tarnwick::server
