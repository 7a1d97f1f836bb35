// One connection to the rooms. It speaks just enough WebSocket for short messages, because whatever
// time it spends is counted against the server.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tarnwick::load {

class Seat {
 public:
  // Connects and says hello. Throws when the server will not have it.
  explicit Seat(std::uint16_t port);
  Seat(const Seat&) = delete;
  Seat& operator=(const Seat&) = delete;
  ~Seat();

  int Descriptor() const { return socket_; }

  // May be called while another thread receives. False when the connection has ended.
  bool Send(std::string_view message) const;
  // Waits for input, answers pings and hands over whole messages. False at the connection's end.
  bool Receive(const std::function<void(std::string_view)>& onMessage);
  // Sends a message and throws unless the answer has that "op".
  void Ask(std::string_view message, std::string_view op);

 private:
  void Upgrade();
  bool Write(std::string_view bytes) const;
  bool Read();

  int socket_;
  std::string input_;
};

}  // namespace tarnwick::load
