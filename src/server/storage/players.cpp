/*
 * Stores accounts, login and recovery tokens, and the addresses players signed in from. An account
 * is a row in players and a row in identities that ties a provider's subject to it. Tokens are
 * kept as digests, so the token itself exists only in what IssueToken returns. CreateAccount and
 * IssueToken take several statements and rely on the caller's transaction to make them one step.
 */
#include "server/storage/players.h"

#include "server/support/crypto.h"
#include "server/support/lookalike.h"

namespace tarnwick::server {
namespace {

constexpr int kPlayerIdBytes = 10;

// Stored with each token and matched in every lookup by token, so a recovery token does not pass
// for a login.
std::string Name(TokenPurpose purpose) {
  return purpose == TokenPurpose::Login ? "login" : "recovery";
}

}  // namespace

// Only mail addresses are folded; other providers' subjects are compared exactly as they are.
std::string ComparedSubject(const Identity& identity) {
  return identity.provider == "email" ? FoldedAddress(identity.subject) : identity.subject;
}

std::optional<Account> FindAccount(Sql& sql, const Identity& identity) {
  // Its own subject finds first an account kept from before that now looks like another.
  const auto rows = sql.Rows<std::string, std::string, std::string>(
      "SELECT player_id, password_hash, subject FROM identities WHERE provider = :p AND "
      "(subject = :s OR folded = :f) ORDER BY subject = :same DESC LIMIT 1",
      identity.provider, identity.subject, ComparedSubject(identity), identity.subject);
  if (rows.empty()) return std::nullopt;
  const auto& [player, passwordHash, subject] = rows.front();
  // The subject is the stored one, which can differ from the one asked for when the row was found
  // by its folded form.
  return Account{player, passwordHash, subject};
}

bool IsInstallation(Sql& sql, const PlayerId& player) {
  return sql
      .Find<int>("SELECT 1 FROM identities WHERE player_id = :id AND provider = 'anonymous'",
                 player)
      .has_value();
}

// Returns nullopt when the identity is already taken.
std::optional<PlayerId> CreateAccount(Sql& sql, const Identity& identity,
                                      const std::string& passwordHash, UnixTime now) {
  const PlayerId player = RandomHex(kPlayerIdBytes);
  // The player goes in first because the identity's row refers to it.
  sql.Execute("INSERT INTO players (id, created_at) VALUES (:id, :now)", player, now);
  // The key decides, not an earlier look: another server may be creating the same account.
  auto created = sql.Find<PlayerId>(
      "INSERT INTO identities (provider, subject, player_id, password_hash, folded) "
      "VALUES (:provider, :subject, :player, :hash, :folded) "
      "ON CONFLICT DO NOTHING RETURNING player_id",
      identity.provider, identity.subject, player, passwordHash, ComparedSubject(identity));
  // A conflict returns no row. The player just inserted would then be left without an identity, so
  // it is removed again.
  if (!created) DeletePlayer(sql, player);
  return created;
}

// Changes every identity of the player and leaves the tokens alone; RevokeTokens ends those.
void SetPasswordHash(Sql& sql, const PlayerId& player, const std::string& passwordHash) {
  sql.Execute("UPDATE identities SET password_hash = :hash WHERE player_id = :player", passwordHash,
              player);
}

void DeletePlayer(Sql& sql, const PlayerId& player) {
  sql.Execute("DELETE FROM players WHERE id = :id", player);
}

// Returns whether the player exists. PostgreSQL holds the row lock until the transaction ends, so
// the lock is of use only inside the transaction that does the guarded work.
bool LockPlayer(Sql& sql, const PlayerId& player) {
  // SQLite has one writer, who needs no lock.
  const Statement select = sql.GetDialect() == Dialect::Postgres
                               ? Statement("SELECT 1 FROM players WHERE id = :id FOR UPDATE")
                               : Statement("SELECT 1 FROM players WHERE id = :id");
  return sql.Find<int>(select, player).has_value();
}

std::string IssueToken(Sql& sql, const PlayerId& player, TokenPurpose purpose, UnixTime expiresAt) {
  std::string token = NewToken();
  // Numbered in the order of issue, since many issued in one second share their expiry; the lock
  // keeps two issued at once from taking one number.
  LockPlayer(sql, player);
  // The first token of a purpose gets number 1; after 1, 2 and 3 comes 4. Login and recovery
  // tokens are numbered apart.
  sql.Execute(
      "INSERT INTO tokens (digest, purpose, player_id, expires_at, number) "
      "VALUES (:digest, :purpose, :player, :expiry, "
      "(SELECT COALESCE(MAX(number), 0) + 1 FROM tokens WHERE player_id = :p AND purpose = :k))",
      Digest(token), Name(purpose), player, expiresAt, player, Name(purpose));
  // Signing in again and again must not fill the disk, so the oldest of a player's give way.
  sql.Execute(
      "DELETE FROM tokens WHERE player_id = :p1 AND purpose = :k1 AND digest NOT IN "
      "(SELECT digest FROM tokens WHERE player_id = :p2 AND purpose = :k2 "
      "ORDER BY number DESC, expires_at DESC LIMIT 100)",
      player, Name(purpose), player, Name(purpose));
  // The new token has the highest number, so it survives the trimming: with 100 already there, the
  // one with the lowest number goes.
  return token;
}

// A token that expires at 1000 is good at 999 and no longer at 1000, the same moment from which
// DeleteExpiredTokens removes it.
std::optional<PlayerId> TokenOwner(Sql& sql, const std::string& token, TokenPurpose purpose,
                                   UnixTime now) {
  return sql.Find<PlayerId>(
      "SELECT player_id FROM tokens WHERE digest = :d AND purpose = :p AND expires_at > :now",
      Digest(token), Name(purpose), now);
}

// Checking and deleting are one statement, so of two requests with the same token only one gets
// true. An expired token gives false and its row stays for DeleteExpiredTokens.
bool RevokeToken(Sql& sql, const std::string& token, TokenPurpose purpose, UnixTime now) {
  return sql
      .Find<PlayerId>(
          "DELETE FROM tokens WHERE digest = :d AND purpose = :p AND expires_at > :now "
          "RETURNING player_id",
          Digest(token), Name(purpose), now)
      .has_value();
}

// Takes login and recovery tokens alike.
void RevokeTokens(Sql& sql, const PlayerId& player) {
  sql.Execute("DELETE FROM tokens WHERE player_id = :player", player);
}

void DeleteExpiredTokens(Sql& sql, UnixTime now) {
  sql.Execute("DELETE FROM tokens WHERE expires_at <= :now", now);
}

// One row for each player and address; signing in again only replaces its time, so the table does
// not grow with repeated sign-ins.
void RememberSignIn(Sql& sql, const PlayerId& player, const std::string& address, UnixTime now) {
  sql.Execute(
      "INSERT INTO sign_ins VALUES (:player, :address, :now) "
      "ON CONFLICT (player_id, address) DO UPDATE SET signed_in_at = excluded.signed_in_at",
      player, address, now);
}

// A sign-in exactly at `since` counts. ForgetSignInsBefore keeps a row of exactly its `time`, so
// the two agree when given the same moment.
bool HasSignedInFrom(Sql& sql, const PlayerId& player, const std::string& address, UnixTime since) {
  return sql
      .Find<int>(
          "SELECT 1 FROM sign_ins WHERE player_id = :p AND address = :a AND signed_in_at >= :since",
          player, address, since)
      .has_value();
}

void ForgetSignInsBefore(Sql& sql, UnixTime time) {
  sql.Execute("DELETE FROM sign_ins WHERE signed_in_at < :time", time);
}

}  // namespace tarnwick::server
