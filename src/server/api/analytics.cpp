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
  if (event.parameters.size() > kMaxParameterBytes) throw InputError("An event is too large.");
  return event;
}

}  // namespace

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
    if (!eventsByPlayer_.Take(player, context_.clock.now(), static_cast<int>(events.size()))) {
      throw Refusal::TooOften();
    }
    for (const Event& event : events) {
      sql.Execute("INSERT INTO analytics_events VALUES (:player, :now, :environment, :name, :json)",
                  player, context_.clock.unixTime(), environment, event.name, event.parameters);
    }
    return Json{{"recorded", events.size()}};
  });
}

}  // namespace tarnwick::server
