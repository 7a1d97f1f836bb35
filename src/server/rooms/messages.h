// The rooms' messages as they are written on the wire. Readers throw InputError.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "server/rooms/room.h"
#include "server/support/input.h"

namespace tarnwick::server::room_messages {

// The numbers travel to the client.
enum class Failure {
  NoMatch = 1,
  NoSuchRoom = 2,
  RoomFull = 3,
  NameTaken = 4,
  InARoom = 5,
  TooOften = 6,
  NicknameRefused = 7,
};

// None when the nickname would show nothing, or hide or reorder what others see. An empty one is
// taken, as no name.
std::optional<std::string> ReadNickname(const Json& message);
Search ReadSearch(const Json& message);
// Its name is empty when the server is to choose one.
Room ReadRoom(const Json& message);

// Checks a client's event and makes it ready for the other members.
std::string RelayedEvent(const Json& message, const Peer& sender);

std::string WithServerTime(const char* op);
// A refusal for trying too often says in how many seconds to try again.
std::string Failed(const char* op, Failure failure,
                   std::chrono::seconds retryAfter = std::chrono::seconds::zero());
std::string Joined(const Peer& peer);
std::string PlayerEntered(const Peer& peer);
std::string PlayerLeft(const Peer& peer, const Peer& master);
std::string Left();

}  // namespace tarnwick::server::room_messages
