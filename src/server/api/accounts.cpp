/*
 * Turns sign-up and sign-in requests into login tokens. Each way in ends in StartLogin, which runs
 * inside a database write and puts the new token into the response. An e-mail login passes
 * AdmitGuess and a password check first; Facebook and identity tokens go through LoginVerified,
 * and then, like anonymous logins, to LoginOrCreate. Requests share the failure throttles: an
 * attempt is counted before it is judged, and given back once it succeeds or the provider's check
 * throws. Hashing and provider calls run outside the database calls, so the e-mail login looks its
 * account up again afterwards.
 */
#include "server/api/accounts.h"

#include <nlohmann/json.hpp>

#include "server/api/credentials.h"
#include "server/support/crypto.h"
#include "server/support/text.h"

namespace tarnwick::server {
namespace {

constexpr int kMaxProviderTokenCharacters = 8192;
constexpr int kMinInstallationIdCharacters = 32;
constexpr int kMaxInstallationIdCharacters = 128;
// Thirty days, or 2,592,000 seconds. LoginWithEmail and ForgetOldSignIns share it, so that the
// clean-up removes no sign-in that could still make an address a known one.
constexpr UnixTime kKnownAddressSeconds = 30 * 24 * 60 * 60;

Refusal WrongPassword() {
  return {ErrorCode::WrongCredentials, "The e-mail address or the password is wrong."};
}

// True only if there is an account, so a caller may dereference `account` after it.
bool IsRightPassword(const std::optional<Account>& account, const std::string& password) {
  if (account) return PasswordMatches(account->passwordHash, password);
  // An unknown address takes as long as a wrong password.
  HashPassword(password);
  return false;
}

}  // namespace

Accounts::Accounts(const Context& context)
    : context_(context), identityTokens_(context.settings.identity, context.clock) {
  // A setting of zero leaves `newAccounts_` empty, and CountNewAccount then lets everyone through.
  if (const int limit = context.settings.registrationsPerHour) newAccounts_.emplace(PerHour(limit));
}

Response Accounts::Register(const Request& request) {
  const Json body = ParseObject(request.body);
  const Identity identity = NewEmailIdentity(body);
  const std::string& password = TextMember(body, "password");
  CheckNewPassword(password);
  // Comes before the hashing, so that a refused registration does not cost a password hash. The
  // count stands even if the e-mail address turns out to be taken.
  CountNewAccount(identity, request.address);
  const std::string hash = HashPassword(password);

  Response response;
  context_.database.Write([&](Sql& sql) {
    const auto player = CreateAccount(sql, identity, hash, context_.clock.unixTime());
    if (!player)
      throw Refusal(ErrorCode::EmailTaken, "That e-mail address has an account already.");
    // Makes this a known address, whose next login passes over the account's own limit.
    RememberSignIn(sql, *player, request.address, context_.clock.unixTime());
    response = StartLogin(sql, *player, true);
  });
  return response;
}

Response Accounts::LoginWithEmail(const Request& request) {
  const Json body = ParseObject(request.body);
  const Identity identity = EmailIdentity(body);
  const std::string& password = TextMember(body, "password");
  const UnixTime now = context_.clock.unixTime();
  std::optional<Account> account;
  bool knownAddress = false;
  context_.database.Read([&](Sql& sql) {
    // Copied out of the read, so that the slow password check holds no database call open.
    account = FindAccount(sql, identity);
    knownAddress = account && HasSignedInFrom(sql, account->player, request.address,
                                              now - kKnownAddressSeconds);
  });
  Admission admission;
  // Each look-alike of the address would otherwise bring a guesser a budget of its own.
  AdmitGuess(admission, ComparedSubject(identity), request.address, knownAddress);
  // Leaving here skips GiveBack, so a wrong password stays counted.
  if (!IsRightPassword(account, password)) throw WrongPassword();

  Response response;
  context_.database.Write([&](Sql& sql) {
    // The password may have been replaced, or the account deleted, while it was being checked.
    LockPlayer(sql, account->player);
    const auto current = FindAccount(sql, identity);
    if (!current || current->passwordHash != account->passwordHash) throw WrongPassword();
    RememberSignIn(sql, account->player, request.address, now);
    response = StartLogin(sql, account->player, false);
  });
  // Reached only once the login is written; a password replaced in the meantime counts as a
  // failure.
  admission.GiveBack();
  return response;
}

Response Accounts::LoginWithFacebook(const Request& request) {
  const Json body = ParseObject(request.body);
  const std::string& token = NameMember(body, "accessToken", kMaxProviderTokenCharacters);
  return LoginVerified(request,
                       [&] { return VerifyFacebookToken(context_.settings.facebook, token); });
}

Response Accounts::LoginWithIdentityToken(const Request& request) {
  const Json body = ParseObject(request.body);
  const std::string& token = NameMember(body, "identityToken", kMaxProviderTokenCharacters);
  return LoginVerified(request, [&] { return identityTokens_.Verify(token); });
}

Response Accounts::LoginAnonymously(const Request& request) {
  const Json body = ParseObject(request.body);
  const std::string& id = TextMember(body, "installationId");
  if (!IsPlainText(id, kMinInstallationIdCharacters, kMaxInstallationIdCharacters)) {
    throw InputError("\"installationId\" must be a long random text.");
  }
  // Knowing the identifier is all that this login takes, so it is stored like a token.
  return LoginOrCreate({"anonymous", Digest(id)}, request.address);
}

Response Accounts::Logout(const Request& request) const {
  context_.database.Write([&](Sql& sql) {
    // Revoking doubles as the check of the token: no authentication runs before it, and a false
    // result is answered as not signed in.
    if (!RevokeToken(sql, request.token, TokenPurpose::Login, context_.clock.unixTime())) {
      throw Refusal::NotSignedIn();
    }
  });
  return JsonResponse(Json::object());
}

void Accounts::ForgetOldSignIns(Sql& sql, UnixTime now) {
  ForgetSignInsBefore(sql, now - kKnownAddressSeconds);
}

void Accounts::AdmitGuess(Admission& admission, const std::string& subject,
                          const std::string& address, bool knownAddress) {
  const Instant now = context_.clock.now();
  // The first refusal ends the chain. An address that has used up its guesses at one account
  // therefore stops drawing on that account's budget, which other addresses share. A known address
  // skips the second limit but still meets the other two.
  const bool admitted =
      admission.Take(failuresByAddressAndAccount_, address + ' ' + subject, now) &&
      (knownAddress || admission.Take(failuresByAccount_, subject, now)) &&
      admission.Take(failuresByAddress_, address, now);
  if (!admitted) throw Refusal::TooOften(admission.Wait());
}

Response Accounts::LoginVerified(const Request& request, const Verifier& verify) {
  // Counted as it is let in, as a guessed password is, and given back once it proves good.
  Admission admission;
  // Only the address can be counted, as the account is unknown until the token has been verified.
  if (!admission.Take(failuresByAddress_, request.address, context_.clock.now())) {
    throw Refusal::TooOften(admission.Wait());
  }
  std::optional<Identity> identity;
  try {
    identity = verify();
  } catch (...) {
    // The provider was out of reach, which is no guess.
    admission.GiveBack();
    throw;
  }
  if (!identity) throw Refusal(ErrorCode::WrongCredentials, "That sign-in could not be verified.");
  admission.GiveBack();
  return LoginOrCreate(*identity, request.address);
}

Response Accounts::LoginOrCreate(const Identity& identity, const std::string& address) {
  Response response;
  context_.database.Write([&](Sql& sql) {
    bool created = false;
    // Only an identity without an account counts as a registration, so returning players do not
    // use up that limit.
    if (!FindAccount(sql, identity)) {
      CountNewAccount(identity, address);
      // These accounts have no password, hence the empty hash. If CreateAccount reports that it
      // made nothing, `created` stays false and the second look-up has to find the account.
      created = CreateAccount(sql, identity, "", context_.clock.unixTime()).has_value();
    }
    response = StartLogin(sql, FindAccount(sql, identity).value().player, created);
  });
  return response;
}

// By provider, so that fresh installations do not use up their neighbours' registrations.
void Accounts::CountNewAccount(const Identity& identity, const std::string& address) {
  // With a limit of 5, one address has 5 registrations for "email" and another 5 for "anonymous".
  const std::string key = identity.provider + ' ' + address;
  const Instant now = context_.clock.now();
  if (newAccounts_ && !newAccounts_->Take(key, now))
    throw Refusal::TooOften(newAccounts_->Wait(key, now));
}

// Runs in the caller's write, so that the token is stored along with the account or sign-in that
// led to it.
Response Accounts::StartLogin(Sql& sql, const PlayerId& player, bool newlyCreated) const {
  const UnixTime expiry = context_.clock.unixTime() + context_.settings.tokenLifetime.count();
  return JsonResponse({{"playerId", player},
                       {"token", IssueToken(sql, player, TokenPurpose::Login, expiry)},
                       {"newlyCreated", newlyCreated}});
}

}  // namespace tarnwick::server
