/*
 * Keeps a player's named numbers as rows keyed by player, kind and name, and raises the change
 * counters in the player's own row. Nothing here starts a transaction, so a caller that changes a
 * holding and raises its version must do both within one Database::Write.
 */
#include "server/storage/holdings.h"

namespace tarnwick::server {
namespace {

// These words are stored in the kind column, so changing one would cut off the rows already
// written.
std::string Name(HoldingKind kind) {
  switch (kind) {
    case HoldingKind::Statistic:
      return "statistic";
    case HoldingKind::Currency:
      return "currency";
    case HoldingKind::Item:
      return "item";
  }
  return {};
}

}  // namespace

Holdings ReadHoldings(Sql& sql, const PlayerId& player, HoldingKind kind) {
  Holdings holdings;
  for (const auto& [name, value] : sql.Rows<std::string, std::int64_t>(
           "SELECT name, value FROM holdings WHERE player_id = :player AND kind = :kind", player,
           Name(kind))) {
    holdings.emplace(name, value);
  }
  return holdings;
}

// No row gives nullopt, which a caller can tell from a stored 0.
std::optional<std::int64_t> ReadHolding(Sql& sql, const PlayerId& player, HoldingKind kind,
                                        const std::string& name) {
  return sql.Find<std::int64_t>(
      "SELECT value FROM holdings WHERE player_id = :player AND kind = :kind AND name = :name",
      player, Name(kind), name);
}

// Sets the value rather than adding to it: writing 5 and then 3 leaves 3.
void WriteHolding(Sql& sql, const PlayerId& player, HoldingKind kind, const std::string& name,
                  std::int64_t value) {
  sql.Execute(
      "INSERT INTO holdings VALUES (:player, :kind, :name, :value) "
      "ON CONFLICT (player_id, kind, name) DO UPDATE SET value = excluded.value",
      player, Name(kind), name, value);
}

// Counts all kinds together. COUNT yields a row even for a player with nothing, so value() holds.
int CountHoldings(Sql& sql, const PlayerId& player) {
  return sql.Find<int>("SELECT COUNT(*) FROM holdings WHERE player_id = :player", player).value();
}

// Raises and reads in one statement, so 4 becomes 5 and 5 is returned. An unknown player matches
// no row, and value() throws.
std::int64_t RaiseStatisticsVersion(Sql& sql, const PlayerId& player) {
  return sql
      .Find<std::int64_t>(
          "UPDATE players SET statistics_version = statistics_version + 1 WHERE id = :id "
          "RETURNING statistics_version",
          player)
      .value();
}

std::int64_t RaiseInventoryVersion(Sql& sql, const PlayerId& player) {
  return sql
      .Find<std::int64_t>(
          "UPDATE players SET inventory_version = inventory_version + 1 WHERE id = :id "
          "RETURNING inventory_version",
          player)
      .value();
}

}  // namespace tarnwick::server
