#include "server/storage/schema.h"

#include <array>
#include <cstddef>

#include "server/storage/lookalikes.h"

namespace tarnwick::server {
namespace {

// A database remembers how many of these it has run, so add at the end and never edit one.
// Whatever belongs to a player cascades from `players`: deleting that row deletes it all.
constexpr auto kSteps = std::to_array<Statement>({
    R"(CREATE TABLE players (
         id TEXT PRIMARY KEY,
         created_at BIGINT NOT NULL,
         paid INTEGER NOT NULL DEFAULT 0,
         statistics_version BIGINT NOT NULL DEFAULT 0,
         inventory_version BIGINT NOT NULL DEFAULT 0))",
    R"(CREATE TABLE identities (
         provider TEXT NOT NULL,
         subject TEXT NOT NULL,
         player_id TEXT NOT NULL UNIQUE REFERENCES players ON DELETE CASCADE,
         password_hash TEXT NOT NULL,
         PRIMARY KEY (provider, subject)))",
    R"(CREATE TABLE tokens (
         digest TEXT PRIMARY KEY,
         purpose TEXT NOT NULL,
         player_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
         expires_at BIGINT NOT NULL))",
    "CREATE INDEX tokens_by_player ON tokens (player_id)",
    "CREATE INDEX tokens_by_expiry ON tokens (expires_at)",
    R"(CREATE TABLE display_names (
         folded TEXT PRIMARY KEY,
         name TEXT NOT NULL,
         player_id TEXT NOT NULL UNIQUE REFERENCES players ON DELETE CASCADE))",
    R"(CREATE TABLE holdings (
         player_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
         kind TEXT NOT NULL,
         name TEXT NOT NULL,
         value BIGINT NOT NULL,
         PRIMARY KEY (player_id, kind, name)))",
    R"(CREATE TABLE publications (
         player_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
         idempotency_key TEXT NOT NULL,
         answer TEXT NOT NULL,
         PRIMARY KEY (player_id, idempotency_key)))",
    R"(CREATE TABLE user_data (
         player_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
         name TEXT NOT NULL,
         value TEXT NOT NULL,
         PRIMARY KEY (player_id, name)))",
    R"(CREATE TABLE analytics_events (
         player_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
         received_at BIGINT NOT NULL,
         environment TEXT NOT NULL,
         name TEXT NOT NULL,
         parameters TEXT NOT NULL))",
    "CREATE INDEX analytics_events_by_player ON analytics_events (player_id)",
    // Keys kept from before these columns match any request, as they did then.
    "ALTER TABLE publications ADD COLUMN function TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE publications ADD COLUMN body_digest TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE publications ADD COLUMN number BIGINT NOT NULL DEFAULT 0",
    "CREATE INDEX publications_by_number ON publications (player_id, number)",
    R"(CREATE TABLE sign_ins (
         player_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
         address TEXT NOT NULL,
         signed_in_at BIGINT NOT NULL,
         PRIMARY KEY (player_id, address)))",
    "CREATE INDEX sign_ins_by_time ON sign_ins (signed_in_at)",
    "CREATE TABLE write_checks (id INTEGER PRIMARY KEY, checked_at BIGINT NOT NULL)",
    // In the order of arrival, so that the oldest can go first. Those from before come first.
    "ALTER TABLE analytics_events ADD COLUMN number BIGINT NOT NULL DEFAULT 0",
    "CREATE INDEX analytics_events_by_number ON analytics_events (number)",
    // The forms in which accounts and display names must differ, which each server start fills
    // in for rows that lack them.
    "ALTER TABLE identities ADD COLUMN folded TEXT",
    "CREATE UNIQUE INDEX identities_by_folded ON identities (provider, folded)",
    "ALTER TABLE display_names ADD COLUMN skeleton TEXT",
    "CREATE UNIQUE INDEX display_names_by_skeleton ON display_names (skeleton)",
    // Tokens kept from before are older than any numbered one.
    "ALTER TABLE tokens ADD COLUMN number BIGINT NOT NULL DEFAULT 0",
    // Blank characters came to compare as a space, and the space around an address as nothing, so
    // the compared forms are filled in again.
    "UPDATE identities SET folded = NULL WHERE provider = 'email'",
    "UPDATE display_names SET skeleton = NULL",
});

}  // namespace

void UpgradeSchema(Sql& sql) {
  // Servers that start together take turns.
  if (sql.GetDialect() == Dialect::Postgres) {
    sql.Find<std::string>("SELECT pg_advisory_xact_lock(7531)");
  }
  sql.Execute("CREATE TABLE IF NOT EXISTS schema_steps (step INTEGER PRIMARY KEY)");
  const auto done = *sql.Find<std::size_t>("SELECT COUNT(*) FROM schema_steps");
  if (done > kSteps.size()) throw DatabaseError("A newer server has upgraded this database");
  for (auto step = static_cast<int>(done); step < std::ssize(kSteps); ++step) {
    sql.Execute(kSteps[step]);
    sql.Execute("INSERT INTO schema_steps VALUES (:step)", step);
  }
  FillComparedForms(sql);
}

}  // namespace tarnwick::server
