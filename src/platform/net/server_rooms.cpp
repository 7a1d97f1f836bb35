/*
 * Carries room requests and notices over one WebSocket, translating both with RoomProtocol. Send
 * opens the socket for a Connect, and Poll hands each decoded notice to Receive.
 */
#include "platform/net/server_rooms.h"

#include <utility>
#include <variant>

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/net/room_protocol.h"

namespace tarnwick {

ServerRooms::ServerRooms(std::string_view serverUrl, Timeouts timeouts)
    : socket_(ServerAddress::Parse(serverUrl), timeouts.silence) {}

void ServerRooms::Poll() {
  socket_.Poll();
  while (const auto message = socket_.TakeMessage()) {
    if (const auto notice = Decode(*message)) Receive(*notice);
  }
  // HasEnded stays false while a message is left to take, so Closed follows the last notice. After
  // a malformed message, Decode has closed the socket and this is reached in the same poll.
  if (IsConnected() && socket_.HasEnded()) Receive(RoomNotices::Closed{});
}

bool ServerRooms::Send(const RoomRequests::Any& request) {
  if (std::holds_alternative<RoomRequests::Disconnect>(request)) {
    socket_.Close();
    return true;
  }
  std::string message = RoomProtocol::Write(request);
  if (message.size() > RoomProtocol::kMaxMessageBytes) return false;
  // Opened before the message is handed over, because a socket without a connection drops it. An
  // oversized Connect has returned by now and opens nothing.
  if (std::holds_alternative<RoomRequests::Connect>(request)) socket_.Open("/v1/rooms");
  socket_.Send(std::move(message));
  return true;
}

// Going on without a message would break the promise that none is lost.
std::optional<RoomNotices::Any> ServerRooms::Decode(const std::string& message) {
  try {
    return RoomProtocol::Read(message);
  } catch (const DataError& error) {
    Log::Error("The rooms sent a malformed message: {}", error.what());
    socket_.Close();
    return std::nullopt;
  }
}

}  // namespace tarnwick
