/*
 * Turns parsed client messages into the values that the hub works with, and the hub's results into
 * JSON text for the wire. The readers check lengths, ranges and types as they go, and malformed
 * input leaves them as an InputError, for which the hub drops the sender. The writers check
 * nothing and keep no state, so a peer must already have its number, and its place among the
 * room's members, before Joined describes it.
 */
#include "server/rooms/messages.h"

#include <chrono>
#include <cstdint>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "server/support/text.h"

namespace tarnwick::server::room_messages {
namespace {

using room_limits::kNameCharacters;

RoomProperties ReadProperties(const Json& message) {
  RoomProperties properties;
  const Json& object = ObjectMember(message, "properties", room_limits::kProperties);
  for (const auto& [key, value] : object.items()) {
    // A key needs at least one character, while a value may be empty.
    if (!IsPlainText(key, 1, kNameCharacters) || !value.is_string() ||
        !IsPlainText(value.get_ref<const std::string&>(), 0, kNameCharacters)) {
      throw InputError("Properties must be short plain texts.");
    }
    properties[key] = value.get<std::string>();
  }
  return properties;
}

const char* Explain(Failure failure) {
  switch (failure) {
    case Failure::NoMatch:
      return "No match was found.";
    case Failure::NoSuchRoom:
      return "There is no match of that name.";
    case Failure::RoomFull:
      return "That match is full.";
    case Failure::NameTaken:
      return "A match of that name exists already.";
    case Failure::InARoom:
      return "You are in a match already.";
    case Failure::TooOften:
      return "Too many names of matches were tried. Please try again later.";
    case Failure::NicknameRefused:
      return "Your name cannot be shown to other players.";
  }
  return "";
}

// nlohmann makes an object rather than an array of a list whose elements are all pairs that begin
// with a string.
Json Describe(const Peer& peer) { return {{"number", peer.number}, {"nickname", peer.nickname}}; }

}  // namespace

std::optional<std::string> ReadNickname(const Json& message) {
  // An empty one is no name at all, as a client without a player's name sends.
  const std::string& nickname = TextMember(message, "nickname");
  // The result holds an empty text here, which the hub accepts. Only nullopt makes it refuse the
  // nickname.
  if (nickname.empty()) return nickname;
  return TrimmedName(nickname, 1, kNameCharacters);
}

Search ReadSearch(const Json& message) {
  return {ReadProperties(message), IntegerMember(message, "maxPlayers", 0, room_limits::kPlayers)};
}

Room ReadRoom(const Json& message) {
  // The version stays empty, and the hub must fill it in before the room goes into the directory.
  return {
      .name = message.contains("name") ? NameMember(message, "name", kNameCharacters) : "",
      .visible = FlagMember(message, "visible"),
      .maxPlayers = IntegerMember(message, "maxPlayers", 1, room_limits::kPlayers),
      .properties = ReadProperties(message),
      .listed = NameListMember(message, "listed", room_limits::kProperties, kNameCharacters),
  };
}

std::string RelayedEvent(const Json& message, const Peer& sender) {
  const int code = IntegerMember(message, "code", 0, UINT8_MAX);
  const Json& content = ObjectMember(message, "content", room_limits::kEventEntries);
  for (const Json& value : content) {
    if (!value.is_string() && !IsInteger(value)) {
      throw InputError("An event holds texts and 32-bit integers only.");
    }
  }
  // Doubled braces are fmt's way to write single ones. QuickRelayedEvent builds the same text by
  // hand, so a change to the members, their order or the escaping must be made in both.
  return fmt::format(R"({{"op":"event","sender":{},"code":{},"content":{}}})", sender.number, code,
                     content.dump());
}

std::string WithServerTime(const char* op) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // Dividing a duration by a duration gives a plain count, so 1.2345 seconds after the epoch would
  // be sent as 1234.
  return Json{{"op", op}, {"time", now / std::chrono::milliseconds(1)}}.dump();
}

std::string Failed(const char* op, Failure failure, std::chrono::seconds retryAfter) {
  Json message = {{"op", op}, {"code", static_cast<int>(failure)}, {"message", Explain(failure)}};
  // Without a wait the member is left out, not sent as 0.
  if (retryAfter > std::chrono::seconds::zero()) message["retryAfter"] = retryAfter.count();
  return message.dump();
}

std::string Joined(const Peer& peer) {
  const Room& room = *peer.room;
  Json players = Json::array();
  // The list includes the peer itself, which Enter has added before it asks for this message.
  for (const Peer* member : room.members) players.push_back(Describe(*member));
  const Json message = {{"op", "joined"},
                        {"name", room.name},
                        {"maxPlayers", room.maxPlayers},
                        {"properties", room.properties},
                        {"players", players},
                        {"you", peer.number},
                        {"master", room.members.front()->number}};
  return message.dump();
}

std::string PlayerEntered(const Peer& peer) {
  return Json{{"op", "playerEntered"}, {"player", Describe(peer)}}.dump();
}

// By now the peer is out of the room's members, and the master is the first of those who remain.
std::string PlayerLeft(const Peer& peer, const Peer& master) {
  return Json{{"op", "playerLeft"}, {"player", Describe(peer)}, {"master", master.number}}.dump();
}

std::string Left() { return R"({"op":"left"})"; }

}  // namespace tarnwick::server::room_messages
