/*
 * Keeps the answer to each publication under its player and idempotency key for a later lookup,
 * and drops the player's oldest rows as new ones come in.
 */
#include "server/storage/publications.h"

#include <cstdint>
#include <tuple>
#include <utility>

namespace tarnwick::server {

std::optional<KeptAnswer> FindKeptAnswer(Sql& sql, const PlayerId& player, const std::string& key) {
  const auto rows = sql.Rows<std::string, std::string, std::string>(
      "SELECT function, body_digest, answer FROM publications "
      "WHERE player_id = :player AND idempotency_key = :key",
      player, key);
  if (rows.empty()) return std::nullopt;
  auto [function, bodyDigest, answer] = rows.front();
  return KeptAnswer{std::move(function), std::move(bodyDigest), std::move(answer)};
}

void KeepAnswer(Sql& sql, const PlayerId& player, const std::string& key, const KeptAnswer& kept,
                int limit) {
  // Every publication raises one of the two versions by one, so their sum numbers them.
  const auto number =
      sql.Find<std::int64_t>(
             "SELECT statistics_version + inventory_version FROM players WHERE id = :id", player)
          .value();
  // A plain insert: a key that the player already has breaks the primary key and throws
  // DatabaseError, so look it up with FindKeptAnswer first.
  sql.Execute(
      "INSERT INTO publications (player_id, idempotency_key, answer, function, body_digest, "
      "number) VALUES (:player, :key, :answer, :function, :digest, :number)",
      player, key, kept.answer, kept.function, kept.bodyDigest, number);
  // With versions 7 and 5 and a limit of 10, the new row is number 12 and rows up to 2 go, leaving
  // 3 to 12.
  sql.Execute("DELETE FROM publications WHERE player_id = :player AND number <= :oldest", player,
              number - limit);
}

}  // namespace tarnwick::server
