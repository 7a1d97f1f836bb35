/*
 * Answers a player's requests about their own holdings, data and name. Each handler passes a
 * lambda to the context, which supplies the transaction and the player, and the Json that the
 * lambda returns becomes the body. Input is parsed before a write begins, so malformed input never
 * opens one. Inside a write, throwing a Refusal is the way to undo what has been done so far.
 */
#include "server/api/player_data.h"

#include <cstdint>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "server/storage/holdings.h"
#include "server/support/lookalike.h"
#include "server/support/text.h"

namespace tarnwick::server {
namespace {

constexpr int kMaxDisplayNameCharacters = 25;
constexpr int kMaxKeys = 32;
constexpr int kMaxKeyCharacters = 64;

}  // namespace

Response GetStatistics(const Context& context, const Request& request) {
  return context.ReadAsPlayer(request, [](Sql& sql, const PlayerId& player) {
    Json statistics = Json::array();
    for (const auto& [name, value] : ReadHoldings(sql, player, HoldingKind::Statistic)) {
      statistics.push_back({{"name", name}, {"value", value}});
    }
    return Json{{"statistics", statistics}};
  });
}

Response GetInventory(const Context& context, const Request& request) {
  return context.ReadAsPlayer(request, [](Sql& sql, const PlayerId& player) {
    // Starting from an explicit array makes a player without items get [] and not null.
    Json items = Json::array();
    for (const auto& item : ReadHoldings(sql, player, HoldingKind::Item)) {
      items.push_back(item.first);
    }
    return Json{{"items", items}, {"currencies", ReadHoldings(sql, player, HoldingKind::Currency)}};
  });
}

Response GetReadOnlyData(const Context& context, const Request& request) {
  return context.ReadAsPlayer(request, [](Sql& sql, const PlayerId& player) {
    Json data = Json::object();
    for (const auto& [statistics, inventory, paid] : sql.Rows<std::int64_t, std::int64_t, bool>(
             "SELECT statistics_version, inventory_version, paid FROM players WHERE id = :id",
             player)) {
      // A version of 0 is left out altogether. The others travel as strings: 7 becomes "7".
      if (statistics > 0) data["Statistics.Version"] = std::to_string(statistics);
      if (inventory > 0) data["Inventory.Version"] = std::to_string(inventory);
      if (paid) data["PAID_USER"] = "true";
    }
    return Json{{"data", data}};
  });
}

Response GetUserData(const Context& context, const Request& request) {
  return context.ReadAsPlayer(request, [](Sql& sql, const PlayerId& player) {
    Json data = Json::object();
    for (const auto& [name, value] : sql.Rows<std::string, std::string>(
             "SELECT name, value FROM user_data WHERE player_id = :player", player)) {
      data[name] = value;
    }
    return Json{{"data", data}};
  });
}

// The game credits an award once it has removed its key, so of two devices only one may succeed.
Response RemoveUserData(const Context& context, const Request& request) {
  const auto keys = NameListMember(ParseObject(request.body), "keys", kMaxKeys, kMaxKeyCharacters);
  return context.WriteAsPlayer(request, [&](Sql& sql, const PlayerId& player) {
    for (const std::string& key : keys) {
      // RETURNING 1 yields a row only if one was deleted, so a missing key shows without a
      // separate look-up that another device could slip past.
      if (!sql.Find<int>("DELETE FROM user_data WHERE player_id = :p AND name = :n RETURNING 1",
                         player, key)) {
        // The refusal undoes the whole transaction. If the first key was there and the second was
        // not, the first is back afterwards, and the game may credit neither.
        throw Refusal(ErrorCode::NotFound, "That has been removed already.");
      }
    }
    return Json::object();
  });
}

Response GetProfile(const Context& context, const Request& request) {
  return context.ReadAsPlayer(request, [](Sql& sql, const PlayerId& player) {
    const auto name =
        sql.Find<std::string>("SELECT name FROM display_names WHERE player_id = :player", player);
    // A player who has not chosen a name gets an empty string, so the member is always present.
    return Json{{"playerId", player}, {"displayName", name.value_or("")}};
  });
}

Response SetDisplayName(const Context& context, const Request& request) {
  // The trimmed name is the one that is stored and sent back, so the client may receive something
  // shorter than it sent.
  const auto name = TrimmedName(TextMember(ParseObject(request.body), "displayName"), 1,
                                kMaxDisplayNameCharacters);
  if (!name) {
    throw InputError(fmt::format(
        "\"displayName\" must be 1 to {} characters that show something, none of them hidden.",
        kMaxDisplayNameCharacters));
  }
  return context.WriteAsPlayer(request, [&](Sql& sql, const PlayerId& player) {
    // A name kept from before that has come to look like another stays its owner's.
    if (sql.Find<int>("SELECT 1 FROM display_names WHERE player_id = :p AND name = :n", player,
                      *name)) {
      // This returns before the delete and insert below, which would judge the name anew against
      // everyone else's.
      return Json{{"displayName", *name}};
    }
    // The old row has to go first, or a new name that resembles the player's own old one would
    // conflict with it. Should the insert then fail, the refusal brings the old name back.
    sql.Execute("DELETE FROM display_names WHERE player_id = :player", player);
    // Both derived forms are stored beside the name: "Anna" and "ANNA" have the same folded text,
    // and the skeleton stands for what the name looks like. A conflict makes the insert return no
    // row instead of raising an error, so two players who ask at once need no check beforehand.
    if (!sql.Find<int>("INSERT INTO display_names (folded, name, player_id, skeleton) "
                       "VALUES (:folded, :name, :player, :skeleton) "
                       "ON CONFLICT DO NOTHING RETURNING 1",
                       ToLower(*name), *name, player, NameSkeleton(*name))) {
      throw Refusal(ErrorCode::NameTaken, "That name is not available.");
    }
    return Json{{"displayName", *name}};
  });
}

}  // namespace tarnwick::server
