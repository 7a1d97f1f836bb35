#include "server/storage/players.h"

#include "server/support/crypto.h"

namespace tarnwick::server {
namespace {

constexpr int kPlayerIdBytes = 10;

std::string Name(TokenPurpose purpose) {
  return purpose == TokenPurpose::Login ? "login" : "recovery";
}

}  // namespace

std::optional<Account> FindAccount(Sql& sql, const Identity& identity) {
  const auto rows = sql.Rows<std::string, std::string>(
      "SELECT player_id, password_hash FROM identities WHERE provider = :p AND subject = :s",
      identity.provider, identity.subject);
  if (rows.empty()) return std::nullopt;
  const auto& [player, passwordHash] = rows.front();
  return Account{player, passwordHash};
}

std::optional<PlayerId> CreateAccount(Sql& sql, const Identity& identity,
                                      const std::string& passwordHash, UnixTime now) {
  const PlayerId player = RandomHex(kPlayerIdBytes);
  sql.Execute("INSERT INTO players (id, created_at) VALUES (:id, :now)", player, now);
  // The key decides, not an earlier look: another server may be creating the same account.
  auto created = sql.Find<PlayerId>(
      "INSERT INTO identities VALUES (:provider, :subject, :player, :hash) "
      "ON CONFLICT DO NOTHING RETURNING player_id",
      identity.provider, identity.subject, player, passwordHash);
  if (!created) DeletePlayer(sql, player);
  return created;
}

void SetPasswordHash(Sql& sql, const PlayerId& player, const std::string& passwordHash) {
  sql.Execute("UPDATE identities SET password_hash = :hash WHERE player_id = :player", passwordHash,
              player);
}

void DeletePlayer(Sql& sql, const PlayerId& player) {
  sql.Execute("DELETE FROM players WHERE id = :id", player);
}

bool LockPlayer(Sql& sql, const PlayerId& player) {
  // SQLite has one writer, who needs no lock.
  const Statement select = sql.GetDialect() == Dialect::Postgres
                               ? Statement("SELECT 1 FROM players WHERE id = :id FOR UPDATE")
                               : Statement("SELECT 1 FROM players WHERE id = :id");
  return sql.Find<int>(select, player).has_value();
}

std::string IssueToken(Sql& sql, const PlayerId& player, TokenPurpose purpose, UnixTime expiresAt) {
  std::string token = NewToken();
  sql.Execute("INSERT INTO tokens VALUES (:digest, :purpose, :player, :expiry)", Digest(token),
              Name(purpose), player, expiresAt);
  return token;
}

std::optional<PlayerId> TokenOwner(Sql& sql, const std::string& token, TokenPurpose purpose,
                                   UnixTime now) {
  return sql.Find<PlayerId>(
      "SELECT player_id FROM tokens WHERE digest = :d AND purpose = :p AND expires_at > :now",
      Digest(token), Name(purpose), now);
}

void RevokeTokens(Sql& sql, const PlayerId& player) {
  sql.Execute("DELETE FROM tokens WHERE player_id = :player", player);
}

void DeleteExpiredTokens(Sql& sql, UnixTime now) {
  sql.Execute("DELETE FROM tokens WHERE expires_at <= :now", now);
}

}  // namespace tarnwick::server
