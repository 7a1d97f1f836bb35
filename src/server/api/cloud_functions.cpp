#include "server/api/cloud_functions.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/storage/holdings.h"
#include "server/support/text.h"

namespace tarnwick::server {
namespace {

constexpr int kMaxHoldings = 1000;
constexpr int kMaxNameCharacters = 64;
constexpr int kMaxKeyCharacters = 128;

struct Change {
  HoldingKind kind;
  std::string name;
  int value;
  bool replaces;
};

struct Publication {
  std::vector<Change> changes;
  const char* versionName;
  std::int64_t (*raiseVersion)(Sql&, const PlayerId&);
};

std::vector<Change> ReadDeltas(const Json& body, const char* list, HoldingKind kind) {
  std::vector<Change> changes;
  for (const Json& entry : ListMember(body, list, kMaxHoldings)) {
    changes.push_back({kind, NameMember(entry, "name", kMaxNameCharacters),
                       IntegerMember(entry, "value"), false});
  }
  return changes;
}

// The game holds these numbers in 32 bits, and knows no debts.
void Apply(Sql& sql, const PlayerId& player, const std::vector<Change>& changes) {
  bool grew = false;
  for (const Change& change : changes) {
    const auto held = ReadHolding(sql, player, change.kind, change.name);
    const std::int64_t value = (change.replaces ? 0 : held.value_or(0)) + change.value;
    const std::int64_t lowest = change.kind == HoldingKind::Currency ? 0 : INT32_MIN;
    WriteHolding(sql, player, change.kind, change.name,
                 std::clamp<std::int64_t>(value, lowest, INT32_MAX));
    grew |= !held;
  }
  if (grew && CountHoldings(sql, player) > kMaxHoldings) {
    throw Refusal(ErrorCode::TooLarge, "This account cannot hold any more.");
  }
}

std::optional<std::string> EarlierAnswer(Sql& sql, const PlayerId& player, const std::string& key) {
  return sql.Find<std::string>(
      "SELECT answer FROM publications WHERE player_id = :player AND idempotency_key = :key",
      player, key);
}

Response Publish(const Context& context, const Request& request, const Publication& publication) {
  const auto& key = request.idempotencyKey;
  if (key && !IsPlainText(*key, 1, kMaxKeyCharacters)) {
    throw InputError("The idempotency key must be a short plain text.");
  }
  return context.WriteAsPlayer(request, [&](Sql& sql, const PlayerId& player) {
    if (const auto earlier = key ? EarlierAnswer(sql, player, *key) : std::nullopt) {
      return ParseObject(*earlier);
    }
    Apply(sql, player, publication.changes);
    Json answer = {{publication.versionName, publication.raiseVersion(sql, player)}};
    if (key)
      sql.Execute("INSERT INTO publications VALUES (:p, :k, :a)", player, *key, answer.dump());
    return answer;
  });
}

// A record is published as it stands, where a count is published as a difference.
bool IsRecord(const std::string& name) {
  return name.find("HighScore") != std::string::npos || name.find("BestHand") != std::string::npos;
}

Response PublishStatistics(const Context& context, const Request& request, bool reset) {
  auto changes = ReadDeltas(ParseObject(request.body), "statistics", HoldingKind::Statistic);
  for (Change& change : changes) change.replaces = reset || IsRecord(change.name);
  return Publish(context, request,
                 {std::move(changes), "Statistics.Version", RaiseStatisticsVersion});
}

void ExpectNoParameter(const Request& request) {
  if (!request.body.empty() && request.body != "null") ParseObject(request.body);
}

}  // namespace

Response UpdatePlayerStatistics(const Context& context, const Request& request) {
  return PublishStatistics(context, request, false);
}

Response ResetPlayerStatistics(const Context& context, const Request& request) {
  return PublishStatistics(context, request, true);
}

Response UpdatePlayerItems(const Context& context, const Request& request) {
  const Json body = ParseObject(request.body);
  auto changes = ReadDeltas(body, "currencies", HoldingKind::Currency);
  for (std::string& item : NameListMember(body, "items", kMaxHoldings, kMaxNameCharacters)) {
    changes.push_back({HoldingKind::Item, std::move(item), 1, true});
  }
  return Publish(context, request,
                 {std::move(changes), "Inventory.Version", RaiseInventoryVersion});
}

Response SetPaidStatus(const Context& context, const Request& request) {
  ExpectNoParameter(request);
  return context.WriteAsPlayer(request, [](Sql& sql, const PlayerId& player) {
    sql.Execute("UPDATE players SET paid = 1 WHERE id = :id", player);
    return Json{{"PAID_USER", "true"}};
  });
}

Response DeleteUser(const Context& context, const Request& request) {
  ExpectNoParameter(request);
  return context.WriteAsPlayer(request, [](Sql& sql, const PlayerId& player) {
    DeletePlayer(sql, player);
    return Json{{"deleted", true}};
  });
}

}  // namespace tarnwick::server
