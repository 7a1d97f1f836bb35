// The rooms, as tarnwick-server offers them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/external/rooms.h"
#include "platform/net/timeouts.h"
#include "platform/net/web_socket.h"

namespace tarnwick {

// Nothing secret is said in a room, so an http:// server may be on another machine.
class ServerRooms final : public Rooms {
 public:
  // Throws DataError when the URL is none. Nothing is sent before Connect.
  explicit ServerRooms(std::string_view serverUrl, Timeouts timeouts = {});

  // Once a frame. Signals are raised from here.
  void Poll();
  bool IsWaiting() const { return !socket_.HasEnded(); }

 private:
  bool Send(const RoomRequests::Any& request) override;
  std::optional<RoomNotices::Any> Decode(const std::string& message);

  WebSocket socket_;
};

}  // namespace tarnwick
