/*
 * Changes a player's statistics, currencies, items and paid status, or deletes the player. The
 * three publishing calls translate their JSON into a list of changes and hand it to Publish. In
 * one transaction that looks for a kept answer, charges the throttle, applies the changes, raises
 * a version and keeps the answer under the request's key. A repeated request thus gets its first
 * answer again without being applied twice. The other two calls take no parameters and go straight
 * to WriteAsPlayer.
 */
#include "server/api/cloud_functions.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/storage/holdings.h"
#include "server/storage/publications.h"
#include "server/storage/sql.h"
#include "server/support/crypto.h"
#include "server/support/text.h"

namespace tarnwick::server {
namespace {

constexpr int kMaxHoldings = 1000;
constexpr int kMaxNameCharacters = 64;
constexpr int kMaxKeyCharacters = 128;
// A device has a few publications in flight at most.
constexpr int kMaxKeysOfAPlayer = 10'000;
constexpr int kPublicationBurst = 100;

// With `replaces` set, `value` becomes the new holding; otherwise it is added to what is held, and
// may be negative.
struct Change {
  HoldingKind kind;
  std::string name;
  int value;
  bool replaces;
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
    // Read afresh for each change, so a name that is listed twice builds on its own first result.
    const auto held = ReadHolding(sql, player, change.kind, change.name);
    const std::int64_t value = (change.replaces ? 0 : held.value_or(0)) + change.value;
    // With 30 held and a change of -50, a currency ends at 0, while a statistic goes to -20.
    // Results above 2,147,483,647 are cut to that number.
    const std::int64_t lowest = change.kind == HoldingKind::Currency ? 0 : INT32_MIN;
    WriteHolding(sql, player, change.kind, change.name,
                 std::clamp<std::int64_t>(value, lowest, INT32_MAX));
    grew |= !held;
  }
  // Counted only if a new name came in, as changes to existing holdings cannot raise the number.
  // An account may reach 1000; the 1001st is refused from within the transaction.
  if (grew && CountHoldings(sql, player) > kMaxHoldings) {
    throw Refusal(ErrorCode::TooLarge, "This account cannot hold any more.");
  }
}

// A record is published as it stands, where a count is published as a difference.
bool IsRecord(const std::string& name) {
  // Matches anywhere in the name and minds capitals: "WeeklyHighScore" is a record, "highscore" is
  // not.
  return name.find("HighScore") != std::string::npos || name.find("BestHand") != std::string::npos;
}

// A key kept from before functions and bodies were kept with it matches anything, as it did then.
bool IsSameRequest(const KeptAnswer& earlier, const KeptAnswer& asked) {
  return earlier.function.empty() ||
         (earlier.function == asked.function && earlier.bodyDigest == asked.bodyDigest);
}

void ExpectNoParameter(const Request& request) {
  // Absent, "null" or any JSON object will do. The parsed object is dropped, so its members have
  // no effect.
  if (!request.body.empty() && request.body != "null") ParseObject(request.body);
}

// A write that the database could not keep is no fault of the player's.
bool IsTheDatabasesFailure(const std::exception_ptr& failure) {
  // An exception_ptr does not reveal its type, so it is thrown again here just to be sorted by the
  // handlers.
  try {
    std::rethrow_exception(failure);
  } catch (const DatabaseError&) {
    return true;
  } catch (const Refusal& refusal) {
    return refusal.Code() == ErrorCode::Unavailable;
  } catch (...) {
    return false;
  }
}

}  // namespace

// What sets one publishing call apart from another. `function` is also kept with the key, so
// renaming it would make retries of earlier requests look like different ones.
struct CloudFunctions::Publication {
  const char* function;
  std::vector<Change> changes;
  const char* versionName;
  std::int64_t (*raiseVersion)(Sql&, const PlayerId&);
};

CloudFunctions::CloudFunctions(const Context& context) : context_(context) {
  // Zero means no limit, and never reaches the division. At 4 a second the interval is 1,000,000 /
  // 4 = 250,000 microseconds; dividing whole seconds would give 0.
  if (const int perSecond = context.settings.publicationsPerSecond) {
    publicationsByPlayer_.emplace(
        Rate{kPublicationBurst, std::chrono::microseconds(std::chrono::seconds(1)) / perSecond});
  }
}

Response CloudFunctions::UpdatePlayerStatistics(const Request& request) {
  return PublishStatistics(request, false);
}

Response CloudFunctions::ResetPlayerStatistics(const Request& request) {
  return PublishStatistics(request, true);
}

Response CloudFunctions::UpdatePlayerItems(const Request& request) {
  const Json body = ParseObject(request.body);
  auto changes = ReadDeltas(body, "currencies", HoldingKind::Currency);
  for (std::string& item : NameListMember(body, "items", kMaxHoldings, kMaxNameCharacters)) {
    // An item is either held or not: replacing with 1 leaves it at 1 however often it is
    // published.
    changes.push_back({HoldingKind::Item, std::move(item), 1, true});
  }
  return Publish(request, {"updatePlayerItems", std::move(changes), "Inventory.Version",
                           RaiseInventoryVersion});
}

Response CloudFunctions::SetPaidStatus(const Request& request) const {
  ExpectNoParameter(request);
  return context_.WriteAsPlayer(request, [](Sql& sql, const PlayerId& player) {
    // Repeating this changes nothing more, so it needs no idempotency key.
    sql.Execute("UPDATE players SET paid = 1 WHERE id = :id", player);
    return Json{{"PAID_USER", "true"}};
  });
}

Response CloudFunctions::DeleteUser(const Request& request) const {
  ExpectNoParameter(request);
  return context_.WriteAsPlayer(request, [](Sql& sql, const PlayerId& player) {
    DeletePlayer(sql, player);
    return Json{{"deleted", true}};
  });
}

Response CloudFunctions::PublishStatistics(const Request& request, bool reset) {
  auto changes = ReadDeltas(ParseObject(request.body), "statistics", HoldingKind::Statistic);
  // With 10 held and 3 published, a plain count becomes 13 on update and 3 on reset. A record
  // becomes 3 either way, even though that is lower.
  for (Change& change : changes) change.replaces = reset || IsRecord(change.name);
  return Publish(request, {reset ? "resetPlayerStatistics" : "updatePlayerStatistics",
                           std::move(changes), "Statistics.Version", RaiseStatisticsVersion});
}

Response CloudFunctions::Publish(const Request& request, const Publication& publication) {
  const auto& key = request.idempotencyKey;
  if (key && !IsPlainText(*key, 1, kMaxKeyCharacters)) {
    throw InputError("The idempotency key must be a short plain text.");
  }
  // The digest is taken from the parsed body written out again, so differences in spacing do not
  // make a retry another request. The answer is empty because the comparison ignores it.
  const KeptAnswer asked{publication.function, Digest(ParseObject(request.body).dump()), ""};
  std::optional<PlayerId> charged;
  try {
    return context_.WriteAsPlayer(request, [&](Sql& sql, const PlayerId& player) {
      // Comes before the throttle, so that a retry of a finished publication costs nothing and is
      // answered even when the limit is used up.
      if (const auto earlier = key ? FindKeptAnswer(sql, player, *key) : std::nullopt) {
        if (!IsSameRequest(*earlier, asked)) {
          throw Refusal(ErrorCode::KeyReused, "That key was used for another request.");
        }
        return ParseObject(earlier->answer);
      }
      if (publicationsByPlayer_) {
        const Instant now = context_.clock.now();
        if (!publicationsByPlayer_->Take(player, now)) {
          throw Refusal::TooOften(publicationsByPlayer_->Wait(player, now));
        }
        // Set only after the throttle has taken its share, so the handler below never gives back
        // what was not charged.
        charged = player;
      }
      Apply(sql, player, publication.changes);
      Json answer = {{publication.versionName, publication.raiseVersion(sql, player)}};
      if (key) {
        // Written in the same transaction as the changes, so that a key is not kept for changes
        // that failed.
        KeepAnswer(sql, player, *key, {asked.function, asked.bodyDigest, answer.dump()},
                   kMaxKeysOfAPlayer);
      }
      return answer;
    });
  } catch (...) {
    // A publication that the database refused costs nothing: a player whose device retries
    // through an outage is not locked out once it ends.
    if (charged && IsTheDatabasesFailure(std::current_exception())) {
      publicationsByPlayer_->Give(*charged);
    }
    // Passes on the original exception, from which Api::Handle makes the response.
    throw;
  }
}

}  // namespace tarnwick::server
