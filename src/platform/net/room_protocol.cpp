/*
 * Translates between the typed room messages and the service's JSON, keeping nothing from one call
 * to the next. Write picks the ToJson overload for the request's kind, and Read chooses the notice
 * by the "op" field. Read gives three outcomes: a notice, nothing for an unknown "op", or a
 * DataError for a message that lacks a field or holds one of the wrong type.
 */
#include "platform/net/room_protocol.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/json.h"
#include "platform/net/whole_number.h"

namespace tarnwick::RoomProtocol {
namespace {

using namespace RoomRequests;
using namespace RoomNotices;

Json ToJson(const Connect& request) { return {{"op", "hello"}, {"version", request.gameVersion}}; }

Json ToJson(const Create& request) {
  const RoomOptions& options = request.options;
  Json json = {{"op", "create"},
               {"nickname", request.nickname},
               {"visible", options.visible},
               {"maxPlayers", options.maxPlayers},
               {"properties", options.properties},
               {"listed", options.listed}};
  // The field is left out, not sent empty, when the service is to choose the name.
  if (!request.name.empty()) json["name"] = request.name;
  return json;
}

Json ToJson(const Join& request) {
  return {{"op", "join"}, {"name", request.name}, {"nickname", request.nickname}};
}

Json ToJson(const JoinRandom& request) {
  return {{"op", "joinRandom"},
          {"nickname", request.nickname},
          {"maxPlayers", request.maxPlayers},
          {"properties", request.properties}};
}

Json ToJson(const RoomEvent& event) {
  // Starts as an object because a default Json is null: an event without content must go out as
  // {}, which is what ReadEvent requires.
  Json content = Json::object();
  for (const auto& [key, value] : event.content) {
    content[key] = std::visit([](const auto& held) { return Json(held); }, value);
  }
  // The sender is not written, although ReadEvent expects one in what arrives.
  return {{"op", "event"}, {"code", event.code}, {"content", content}};
}

Json ToJson(const Background& request) {
  // Zero seconds is what Rooms sends on return to the foreground.
  return {{"op", "background"}, {"seconds", request.keepAlive.count()}};
}

Json ToJson(const Leave&) { return {{"op", "leave"}}; }
Json ToJson(const FetchTime&) { return {{"op", "time"}}; }
// Leaving the service has no message of its own; Write turns this null into an empty string.
Json ToJson(const Disconnect&) { return nullptr; }

RoomPlayer ReadPlayer(const Json& json) {
  return {WholeNumber<int>(json.at("number")), json.at("nickname")};
}

Room ReadRoom(const Json& json) {
  Room room{.name = json.at("name"),
            .maxPlayers = WholeNumber<int>(json.at("maxPlayers")),
            .properties = json.at("properties").get<RoomProperties>(),
            .localPlayer = WholeNumber<int>(json.at("you")),
            .master = WholeNumber<int>(json.at("master"))};
  for (const Json& player : json.at("players")) room.players.push_back(ReadPlayer(player));
  return room;
}

RoomEvent ReadEvent(const Json& json) {
  RoomEvent event{.code = WholeNumber<std::uint8_t>(json.at("code")),
                  .sender = WholeNumber<int>(json.at("sender"))};
  // get_ref throws when the content is not an object, where a plain loop would also accept an
  // array.
  for (const auto& [key, value] : json.at("content").get_ref<const Json::object_t&>()) {
    if (value.is_string()) {
      event.content[key] = value.get<std::string>();
    } else {
      // Whatever is not a string has to be a whole number of 32 bits.
      event.content[key] = WholeNumber<std::int32_t>(value);
    }
  }
  return event;
}

std::chrono::milliseconds ReadTime(const Json& json) {
  // Milliseconds since 1970 are beyond 10^12, far more than 32 bits can hold.
  return std::chrono::milliseconds(WholeNumber<std::int64_t>(json.at("time")));
}

std::optional<RoomNotices::Any> ReadNotice(const Json& json) {
  const std::string op = json.at("op");
  if (op == "event") return ReadEvent(json);
  if (op == "welcome") return Welcome{ReadTime(json)};
  if (op == "time") return Time{ReadTime(json)};
  if (op == "joined") return Joined{ReadRoom(json)};
  if (op == "left") return Left{};
  if (op == "playerEntered") return PlayerEntered{ReadPlayer(json.at("player"))};
  if (op == "playerLeft") {
    // The master comes along because it may be the very player who left.
    return PlayerLeft{ReadPlayer(json.at("player")), WholeNumber<int>(json.at("master"))};
  }
  // The three kinds become one notice, as Rooms knows from its state which attempt has failed.
  if (op == "createFailed" || op == "joinFailed" || op == "joinRandomFailed") {
    const auto retryAfter =
        json.contains("retryAfter") ? WholeNumber<std::int32_t>(json.at("retryAfter")) : 0;
    // A missing or negative delay becomes zero: -5 gives 0 seconds, 30 stays 30.
    return Failed{{WholeNumber<std::int16_t>(json.at("code")), json.at("message"),
                   std::chrono::seconds(std::max(retryAfter, 0))}};
  }
  // An unknown "op" is no error, so a service that adds kinds of messages does not break this
  // client's reading.
  return std::nullopt;
}

}  // namespace

std::string Write(const RoomRequests::Any& request) {
  const Json json = std::visit([](const auto& kind) { return ToJson(kind); }, request);
  return json.is_null() ? "" : WriteJson(json);
}

std::optional<RoomNotices::Any> Read(std::string_view message) {
  try {
    return ReadNotice(ParseJson(message));
  } catch (const Json::exception& error) {
    // Callers have a single exception type to catch, whether the text or its fields are at fault.
    throw DataError(error.what());
  }
}

}  // namespace tarnwick::RoomProtocol
