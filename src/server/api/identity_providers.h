// Asking a provider whom a token stands for. None: the token is not good. A provider that is not
// named in the settings is a Refusal, and one that is out of reach an OutboundError.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "server/settings.h"
#include "server/storage/players.h"
#include "server/support/crypto.h"
#include "server/support/input.h"
#include "server/support/time.h"

namespace tarnwick::server {

std::optional<Identity> VerifyFacebookToken(const FacebookSettings& settings,
                                            const std::string& accessToken);

// Checks OpenID Connect identity tokens (RS256) against the issuer's published keys. Thread-safe.
class IdentityTokenVerifier {
 public:
  IdentityTokenVerifier(IdentityTokenSettings settings, Clock clock)
      : settings_(std::move(settings)), clock_(std::move(clock)) {}

  std::optional<Identity> Verify(const std::string& token);

 private:
  std::optional<Json> SignedClaims(const std::string& token);
  bool AreForUsAndCurrent(const Json& claims) const;
  std::optional<RsaPublicKey> FindKey(const std::string& id);

  const IdentityTokenSettings settings_;
  const Clock clock_;
  std::mutex mutex_;
  std::map<std::string, RsaPublicKey> keys_;
  std::optional<Instant> fetchedAt_;
};

}  // namespace tarnwick::server
