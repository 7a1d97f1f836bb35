/*
 * Speaks the client's side of WebSocket over a blocking loopback socket. The constructor connects,
 * upgrades the connection by HTTP and exchanges hello for welcome, so a Seat that exists has been
 * accepted. Incoming bytes gather in input_, from which Receive cuts whole frames, while an
 * incomplete one waits for the next read. Sending does not touch input_, so it can go on while
 * another thread receives.
 */
#include "seat.h"

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tarnwick::load {
namespace {

// The top bit marks the final fragment and the low four bits are the kind: 1 for text, 9 for a
// ping and 10 for a pong.
constexpr char kTextFrame = '\x81';
constexpr char kPingFrame = '\x89';
constexpr char kPongFrame = '\x8a';
// The protocol obliges a client to mask its frames, and this bit of the second byte says so.
constexpr int kMasked = 0x80;
// In place of a length: the length follows in two bytes.
constexpr std::size_t kLongFrame = 126;

// A text of 200 bytes becomes 0x81, 0xfe, 0x00, 0xc8, four mask bytes and then the text. The
// length has only two bytes, so a payload must stay below 65536 bytes.
std::string Frame(char kind, std::string_view payload) {
  std::string frame{kind, static_cast<char>(kMasked | std::min(payload.size(), kLongFrame))};
  if (payload.size() >= kLongFrame) {
    frame += {static_cast<char>(payload.size() >> 8), static_cast<char>(payload.size())};
  }
  // A mask of zeros leaves the payload as it is.
  return frame.append(4, '\0').append(payload);
}

}  // namespace

Seat::Seat(std::uint16_t port) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
  const int yes = 1;
  const timeval timeout{.tv_sec = 30};
  const sockaddr_in server{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
  // Small messages leave at once and are not held back to be joined with later ones, which would
  // distort the measured times.
  setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  // A wait that exceeds the timeout makes recv fail, and Read reports that just like a closed
  // connection.
  setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
  if (connect(socket_, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
    throw std::system_error(errno, std::generic_category(), "connect");
  }
  Upgrade();
  Ask(R"({"op":"hello","version":"load"})", "welcome");
}

Seat::~Seat() { close(socket_); }

bool Seat::Send(std::string_view message) const { return Write(Frame(kTextFrame, message)); }

// Reads from the socket once, so a call that returns true may have handed over no message, one or
// several.
bool Seat::Receive(const std::function<void(std::string_view)>& onMessage) {
  if (!Read()) return false;
  const auto byte = [this](int at) -> std::size_t {
    return static_cast<unsigned char>(input_[at]);
  };
  while (input_.size() >= 2) {
    // A server does not mask, so the second byte is the plain length. If it is 126, the next two
    // bytes hold the length: 1 and 44 give 1 * 256 + 44 = 300.
    const std::size_t header = byte(1) == kLongFrame ? 4 : 2;
    if (input_.size() < header) break;
    const std::size_t length = header == 4 ? byte(2) << 8 | byte(3) : byte(1);
    if (input_.size() < header + length) break;
    const auto payload = std::string_view(input_).substr(header, length);
    if (input_[0] == kPingFrame) Write(Frame(kPongFrame, payload));
    if (input_[0] == kTextFrame) onMessage(payload);
    // The payload is a view into input_, so the frame can go only after the callback, which must
    // copy whatever it wants to keep.
    input_.erase(0, header + length);
  }
  return true;
}

// Reads until a text arrives. If one read brings several, the last is taken as the answer. A
// connection that ends leaves the answer empty, which throws as well. The "op" is searched for as
// written here, without spaces around the colon.
void Seat::Ask(std::string_view message, std::string_view op) {
  std::string answer;
  bool open = Send(message);
  while (open && answer.empty()) open = Receive([&](std::string_view text) { answer = text; });
  if (answer.find(fmt::format(R"("op":"{}")", op)) == std::string::npos) {
    throw std::runtime_error(fmt::format("expected \"{}\" but got \"{}\"", op, answer));
  }
}

void Seat::Upgrade() {
  Write(
      "GET /v1/rooms HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Key: dGFybndpY2stbG9hZC0wMQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
  while (input_.find("\r\n\r\n") == std::string::npos && Read()) {
  }
  if (!input_.starts_with("HTTP/1.1 101")) {
    throw std::runtime_error("refused: start the server with --connections-per-address 0");
  }
  // Receive expects a frame at the start of input_, so the HTTP answer has to be removed first.
  input_.clear();
}

// A partly sent message counts as a failure, and the flag turns a closed connection into an error
// instead of a signal that would end the process.
bool Seat::Write(std::string_view bytes) const {
  // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the size goes with it
  return send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

bool Seat::Read() {
  std::array<char, 2048> bytes;
  const auto count = recv(socket_, bytes.data(), bytes.size(), 0);
  if (count > 0) input_.append(bytes.data(), count);
  return count > 0;
}

}  // namespace tarnwick::load
