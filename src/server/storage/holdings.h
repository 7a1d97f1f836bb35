// What a player has: named numbers of three kinds, and the versions that count their changes.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "server/storage/players.h"
#include "server/storage/sql.h"

namespace tarnwick::server {

enum class HoldingKind { Statistic, Currency, Item };

using Holdings = std::map<std::string, std::int64_t>;

Holdings ReadHoldings(Sql& sql, const PlayerId& player, HoldingKind kind);
std::optional<std::int64_t> ReadHolding(Sql& sql, const PlayerId& player, HoldingKind kind,
                                        const std::string& name);
void WriteHolding(Sql& sql, const PlayerId& player, HoldingKind kind, const std::string& name,
                  std::int64_t value);
int CountHoldings(Sql& sql, const PlayerId& player);

// Each returns the new version.
std::int64_t RaiseStatisticsVersion(Sql& sql, const PlayerId& player);
std::int64_t RaiseInventoryVersion(Sql& sql, const PlayerId& player);

}  // namespace tarnwick::server
