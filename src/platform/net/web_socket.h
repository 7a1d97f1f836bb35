// A WebSocket, ws or verified wss, that never blocks and can be opened again and again.
#pragma once

#include <chrono>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/server_address.h"

namespace tarnwick {

struct Network;

class WebSocket {
 public:
  WebSocket(ServerAddress server, std::chrono::milliseconds allowedSilence);
  ~WebSocket();

  // Begins a new connection. What is sent before it stands waits for it.
  void Open(const std::string& path);
  // Goes out at once where it can, not at the next Poll.
  void Send(std::string message);
  // Ends at once for the caller. What has been sent still goes out.
  void Close();

  void Poll();
  std::optional<std::string> TakeMessage();
  // There is no connection, nor an attempt at one, nor a message left to take.
  bool HasEnded() const;

 private:
  class Session;

  const std::chrono::milliseconds allowedSilence_;
  std::unique_ptr<Network> network_;
  std::shared_ptr<Session> current_;
  std::list<std::shared_ptr<Session>> closing_;
};

}  // namespace tarnwick
