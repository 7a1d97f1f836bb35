// The WebSocket wire format as the server speaks it: the answer to an opening request, the frames
// that clients send, and those that the server sends back. It knows nothing of sockets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tarnwick::server::websocket {

enum class Opcode : std::uint8_t {
  Continuation = 0,
  Text = 1,
  Binary = 2,
  Close = 8,
  Ping = 9,
  Pong = 10,
};

// The reasons for closing that the rooms give.
enum class CloseCode : std::uint16_t {
  Normal = 1000,
  ProtocolError = 1002,
  PolicyError = 1008,
  TooBig = 1009,
};

// What may come before a frame's payload: two bytes, eight of length and four of mask.
constexpr std::size_t kMaxHeaderBytes = 14;
constexpr std::size_t kMaxControlPayload = 125;

struct Frame {
  Opcode opcode;
  bool last;
  std::string_view payload;
};

struct ReadResult {
  // Bytes that the frame took. 0 while the frame has not all arrived, or on an error.
  std::size_t length = 0;
  Frame frame{};
  // Set when the bytes are nothing that a client may send.
  CloseCode error = CloseCode::Normal;
  bool Failed() const { return error != CloseCode::Normal; }
};

// Reads the frame at the start of `bytes` and unmasks its payload in place. A message's payload
// longer than `maxPayload` is refused from its header alone, so that it is never held.
ReadResult ReadFrame(std::span<char> bytes, std::size_t maxPayload);

// The header of an unmasked frame, the server's kind.
struct Header {
  std::string_view View() const { return {bytes, size}; }

  char bytes[10];
  std::size_t size;
};
Header FrameHeader(Opcode opcode, std::size_t payloadSize);

std::string CloseFrame(CloseCode code, std::string_view reason);
// Answers a client's close frame, as read by ReadFrame, with its own code.
std::string AnswerClosing(std::string_view payload);

// The whole answer to an opening request, 101 when `version` and `key` are good.
std::string AnswerOpening(std::string_view version, std::string_view key);
bool IsAccepting(std::string_view answer);

}  // namespace tarnwick::server::websocket
