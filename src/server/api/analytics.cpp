/*
 * Checks a batch of events, charges it to the sender's limits and appends it to a numbered table.
 * Record reads the whole batch before it opens the player's transaction, so one malformed event
 * refuses them all before anything is written. Inside the transaction Take must admit the batch
 * before Store numbers it and trims the oldest rows.
 */
#include "server/api/analytics.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tarnwick::server {
namespace {

constexpr int kMaxEvents = 100;
constexpr int kMaxParameters = 16;
constexpr int kMaxNameCharacters = 64;
constexpr std::size_t kMaxParameterBytes = 1024;

struct Event {
  std::string name;
  std::string parameters;
};

Event ReadEvent(const Json& json) {
  Event event{NameMember(json, "name", kMaxNameCharacters),
              ObjectMember(json, "parameters", kMaxParameters).dump()};
  // Measured in bytes of the serialized JSON: 1024 pass, 1025 do not.
  if (event.parameters.size() > kMaxParameterBytes) throw InputError("An event is too large.");
  return event;
}

// Numbers follow the order of arrival, so that the newest `kept` are those left. PostgreSQL would
// take batches side by side, from one server or several, and give them the same numbers.
void Store(Sql& sql, const std::vector<Event>& events, const PlayerId& player, UnixTime now,
           const std::string& environment, int kept) {
  if (sql.GetDialect() == Dialect::Postgres) {
    // Has to come before the highest number is read. PostgreSQL releases this lock itself when the
    // transaction ends, so no unlock follows.
    sql.Find<std::string>("SELECT pg_advisory_xact_lock(7532)");
  }
  // An empty table gives 0 rather than null, so the first event gets number 1.
  auto number = *sql.Find<long long>("SELECT COALESCE(MAX(number), 0) FROM analytics_events");
  for (const Event& event : events) {
    sql.Execute(
        "INSERT INTO analytics_events VALUES (:player, :now, :environment, :name, :json, :number)",
        player, now, environment, event.name, event.parameters, ++number);
  }
  // After number 250 with 100 to keep, rows up to 150 go and 151 to 250 stay. Zero keeps
  // everything.
  if (kept > 0) sql.Execute("DELETE FROM analytics_events WHERE number <= :last", number - kept);
}

}  // namespace

Analytics::Analytics(const Context& context) : context_(context) {
  // Zero means no limit by address.
  if (const int limit = context.settings.eventsPerAddress) eventsByAddress_.emplace(PerHour(limit));
}

// Charges one unit for each event, so a batch of 40 costs 40, and a batch is admitted or refused
// as a whole.
void Analytics::Take(const Request& request, const PlayerId& player, int events) {
  const Instant now = context_.clock.now();
  if (eventsByAddress_ && !eventsByAddress_->Take(request.address, now, events)) {
    throw Refusal::TooOften(eventsByAddress_->Wait(request.address, now, events));
  }
  if (!eventsByPlayer_.Take(player, now, events)) {
    throw Refusal::TooOften(eventsByPlayer_.Wait(player, now, events));
  }
}

Response Analytics::Record(const Request& request) {
  const Json body = ParseObject(request.body);
  const std::string& environment = NameMember(body, "environment", kMaxNameCharacters);
  std::vector<Event> events;
  for (const Json& json : ListMember(body, "events", kMaxEvents)) events.push_back(ReadEvent(json));

  return context_.WriteAsPlayer(request, [&](Sql& sql, const PlayerId& player) {
    // Events must not be tied to a player that they could tell about.
    if (!IsInstallation(sql, player)) {
      throw Refusal(ErrorCode::NotOffered, "Analytics are taken from an installation only.");
    }
    Take(request, player, static_cast<int>(events.size()));
    Store(sql, events, player, context_.clock.unixTime(), environment,
          context_.settings.eventsKept);
    return Json{{"recorded", events.size()}};
  });
}

}  // namespace tarnwick::server
