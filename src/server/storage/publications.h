// What an idempotency key stands for: the request that it came with, and the answer to repeat.
#pragma once

#include <optional>
#include <string>

#include "server/storage/players.h"
#include "server/storage/sql.h"

namespace tarnwick::server {

struct KeptAnswer {
  std::string function;
  std::string bodyDigest;  // of the body as parsed, so that spacing and order make no difference
  std::string answer;
};

std::optional<KeptAnswer> FindKeptAnswer(Sql& sql, const PlayerId& player, const std::string& key);

// After the publication has raised its version. Keeps only the keys of the player's newest
// `limit` publications.
void KeepAnswer(Sql& sql, const PlayerId& player, const std::string& key, const KeptAnswer& kept,
                int limit);

}  // namespace tarnwick::server
