// Registration, the four ways to sign in, and signing out.
#pragma once

#include <functional>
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
  Response Logout(const Request& request) const;

  // What has to be deleted from time to time.
  static void ForgetOldSignIns(Sql& sql, UnixTime now);

 private:
  void AdmitGuess(Admission& admission, const std::string& subject, const std::string& address,
                  bool knownAddress);
  using Verifier = std::function<std::optional<Identity>()>;
  Response LoginVerified(const Request& request, const Verifier& verify);
  Response LoginOrCreate(const Identity& identity, const std::string& address);
  void CountNewAccount(const Identity& identity, const std::string& address);
  Response StartLogin(Sql& sql, const PlayerId& player, bool newlyCreated) const;

  const Context& context_;
  IdentityTokenVerifier identityTokens_;
  std::optional<Throttle> newAccounts_;
  // Each counts the attempts being judged and those that failed. The tightest limit is on one
  // address guessing at one account, so that a stranger cannot easily lock its owner out; the
  // account's own limit spares the addresses that it has recently signed in from.
  Throttle failuresByAddressAndAccount_{{.burst = 10, .interval = std::chrono::minutes(1)}};
  Throttle failuresByAccount_{PerHour(100)};
  Throttle failuresByAddress_{PerHour(100)};
};

}  // namespace tarnwick::server
