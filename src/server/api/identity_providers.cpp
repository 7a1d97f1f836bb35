/*
 * Turns a sign-in token from outside into an Identity, or into nothing when the token is not good.
 * A Facebook token is checked by asking the Graph API about it, while an OpenID Connect token is
 * checked here, against the issuer's RSA keys. Those keys are kept in memory between calls under a
 * mutex. InputError stands for a bad token throughout, so trouble on the provider's side has to
 * leave as another exception.
 */
#include "server/api/identity_providers.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "server/api/http.h"
#include "server/support/outbound.h"
#include "server/support/text.h"

namespace tarnwick::server {
namespace {

constexpr int kMaxSubjectCharacters = 255;
constexpr int kMaxKeys = 64;
constexpr UnixTime kClockSkew = 60;
constexpr auto kKeysLifetime = std::chrono::hours(1);
// An unknown key may be a new one, but made-up names must not make us hammer the issuer.
constexpr auto kKeysMinimumAge = std::chrono::minutes(1);

Refusal NotOffered() { return {ErrorCode::NotOffered, "This server does not offer that sign-in."}; }

// Reads the issuer's key set into a map by key id. If two RSA keys share an id, the later one
// wins.
std::map<std::string, RsaPublicKey> FetchKeys(const std::string& url) {
  try {
    const Json keySet = ParseObject(Fetch(url).body);
    std::map<std::string, RsaPublicKey> keys;
    for (const Json& key : ListMember(keySet, "keys", kMaxKeys)) {
      // Other kinds of key lack the "n" and "e" that are read below.
      if (TextMember(key, "kty") != "RSA") continue;
      keys[TextMember(key, "kid")] = {DecodeBase64Url(TextMember(key, "n")),
                                      DecodeBase64Url(TextMember(key, "e"))};
    }
    return keys;
  } catch (const InputError&) {
    // Verify takes an InputError for a bad token, so an unreadable key set must not escape as one.
    throw OutboundError("The issuer's key set is unreadable");
  }
}

double TimeClaim(const Json& claims, const char* name) {
  const Json& time = Member(claims, name);
  if (!time.is_number()) throw InputError("A time was expected.");
  return time.get<double>();
}

}  // namespace

std::optional<Identity> VerifyFacebookToken(const FacebookSettings& settings,
                                            const std::string& accessToken) {
  if (settings.appId.empty()) throw NotOffered();
  // The application's id and secret, joined by '|', serve as its own access token. The '|' has to
  // be percent-encoded like the rest.
  const Fetched answer = Fetch(fmt::format(
      "{}/debug_token?input_token={}&access_token={}", settings.graphUrl,
      PercentEncode(accessToken), PercentEncode(settings.appId + '|' + settings.appSecret)));
  if (answer.status >= 500) throw OutboundError("The Graph API has failed");
  try {
    const Json body = ParseObject(answer.body);
    const Json& data = Member(body, "data");
    // Otherwise any other application could sign in as its own users.
    const bool ours = TextMember(data, "app_id") == settings.appId;
    if (!ours || !FlagMember(data, "is_valid")) return std::nullopt;
    return Identity{"facebook", NameMember(data, "user_id", kMaxSubjectCharacters)};
  } catch (const InputError&) {
    return std::nullopt;
  }
}

std::optional<Identity> IdentityTokenVerifier::Verify(const std::string& token) {
  if (settings_.issuer.empty()) throw NotOffered();
  try {
    const auto claims = SignedClaims(token);
    if (!claims || !AreForUsAndCurrent(*claims)) return std::nullopt;
    // A subject is unique only within its issuer, so the issuer is part of the provider's name.
    return Identity{"oidc " + settings_.issuer, NameMember(*claims, "sub", kMaxSubjectCharacters)};
  } catch (const InputError&) {
    return std::nullopt;
  }
}

// Splits "header.claims.signature" and returns the claims once the signature fits. For "aa.bb.cc"
// signedText is "aa.bb", the signature starts at 6 and the claims start at 3. The signature covers
// the encoded text, so that must be checked as it came, not decoded.
std::optional<Json> IdentityTokenVerifier::SignedClaims(const std::string& token) {
  if (std::ranges::count(token, '.') != 2) return std::nullopt;
  const std::string_view signedText = std::string_view(token).substr(0, token.rfind('.'));
  const auto dot = signedText.find('.');
  const Json header = ParseObject(DecodeBase64Url(signedText.substr(0, dot)));
  // The algorithm is fixed here, so a token cannot choose a weaker one or "none".
  if (TextMember(header, "alg") != "RS256") return std::nullopt;

  const auto key = FindKey(TextMember(header, "kid"));
  const std::string signature = DecodeBase64Url(token.substr(signedText.size() + 1));
  if (!key || !IsSignedWithRs256(*key, signedText, signature)) return std::nullopt;
  return ParseObject(DecodeBase64Url(signedText.substr(dot + 1)));
}

bool IdentityTokenVerifier::AreForUsAndCurrent(const Json& claims) const {
  // One audience or a list of them: a single value iterates as a list of one.
  const Json& audience = Member(claims, "aud");
  const bool forUs =
      std::find(audience.begin(), audience.end(), settings_.audience) != audience.end();
  const UnixTime now = clock_.unixTime();
  // With a clock at 1000, an "nbf" of 1060 passes and 1061 does not. "exp" gets no such allowance:
  // at 1000 a token that expires at 1000 is refused.
  const bool begun = !claims.contains("nbf") || TimeClaim(claims, "nbf") <= now + kClockSkew;
  return TextMember(claims, "iss") == settings_.issuer && forUs && begun &&
         now < TimeClaim(claims, "exp");
}

std::optional<RsaPublicKey> IdentityTokenVerifier::FindKey(const std::string& id) {
  const std::scoped_lock lock(mutex_);
  const Instant now = clock_.now();
  // Ten minutes after a fetch a known id is served from memory, while an unknown one causes a new
  // fetch. Thirty seconds after it, the unknown id is simply not found.
  const std::chrono::seconds maxAge = keys_.contains(id) ? kKeysLifetime : kKeysMinimumAge;
  if (!fetchedAt_ || now - *fetchedAt_ > maxAge) {
    // The whole map is replaced, so keys that the issuer has withdrawn disappear. If the fetch
    // throws, the old keys and their time stay as they were.
    keys_ = FetchKeys(settings_.keysUrl);
    fetchedAt_ = now;
  }
  const auto key = keys_.find(id);
  return key == keys_.end() ? std::nullopt : std::optional(key->second);
}

}  // namespace tarnwick::server
