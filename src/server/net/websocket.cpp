/*
 * Translates between raw bytes and WebSocket frames, and writes the answers to the opening
 * handshake. It keeps no state: ReadFrame looks at what has come so far and gives a whole frame, a
 * close code, or a zero length that asks for more, while the caller keeps the bytes and joins
 * split messages. Outgoing frames are whole messages, unmasked, with the header built apart from
 * the payload.
 */
#include "server/net/websocket.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include "server/support/text.h"

namespace tarnwick::server::websocket {
namespace {

constexpr std::uint8_t kLast = 0x80;
constexpr std::uint8_t kReserved = 0x70;
constexpr std::uint8_t kOpcode = 0x0f;
constexpr std::uint8_t kMasked = 0x80;
constexpr std::uint8_t kLength = 0x7f;
constexpr std::uint8_t kLength16 = 126;
constexpr std::uint8_t kLength64 = 127;
constexpr std::size_t kMaskBytes = 4;
// A client's key is 16 random bytes in base64.
constexpr std::size_t kKeyCharacters = 24;

bool IsKnown(std::uint8_t opcode) {
  switch (static_cast<Opcode>(opcode)) {
    case Opcode::Continuation:
    case Opcode::Text:
    case Opcode::Binary:
    case Opcode::Close:
    case Opcode::Ping:
    case Opcode::Pong:
      return true;
  }
  return false;
}

bool IsControl(Opcode opcode) { return static_cast<std::uint8_t>(opcode) >= 8; }

std::uint64_t BigEndian(std::span<const char> bytes) {
  std::uint64_t value = 0;
  // The cast keeps a byte above 0x7f from being sign-extended over the earlier ones. The bytes
  // 0x01 0x2c give 1 * 256 + 44 = 300.
  for (const char byte : bytes) value = value << 8U | static_cast<std::uint8_t>(byte);
  return value;
}

ReadResult Refuse(CloseCode why) { return {.error = why}; }

// The others are reserved, or for an endpoint to report and never to send.
bool IsSendableCode(std::uint64_t code) {
  // Leaves out 1004 to 1006 and 1015, among others.
  return (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014) ||
         (code >= 3000 && code <= 4999);
}

// Nothing, or a code and then a reason in UTF-8.
bool IsGoodClosing(std::span<const char> payload) {
  if (payload.empty()) return true;
  // A lone byte is refused, and the size test must come first, as the calls after it read two
  // bytes.
  return payload.size() >= 2 && IsSendableCode(BigEndian(payload.first(2))) &&
         IsUtf8({payload.data() + 2, payload.size() - 2});
}

std::string AcceptKey(std::string_view key) {
  const std::string keyed = fmt::format("{}258EAFA5-E914-47DA-95CA-C5AB0DC85B11", key);
  std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
  SHA1(reinterpret_cast<const unsigned char*>(keyed.data()), keyed.size(), digest.data());
  // The 20 bytes of the digest become 4 * 7 = 28 characters, and EVP_EncodeBlock adds a NUL that
  // its returned size leaves out.
  std::array<unsigned char, 4 * ((SHA_DIGEST_LENGTH + 2) / 3) + 1> text{};
  const int size = EVP_EncodeBlock(text.data(), digest.data(), digest.size());
  return {reinterpret_cast<const char*>(text.data()), static_cast<std::size_t>(size)};
}

}  // namespace

// Changes nothing until the whole frame is there, so the same bytes can be offered again with more
// behind them. The payload is then unmasked in place, and the frame's view of it lasts only as
// long as the caller's buffer.
ReadResult ReadFrame(std::span<char> bytes, std::size_t maxPayload) {
  if (bytes.size() < 2) return {};
  const auto first = static_cast<std::uint8_t>(bytes[0]);
  const auto second = static_cast<std::uint8_t>(bytes[1]);
  if ((first & kReserved) != 0 || !IsKnown(first & kOpcode) || (second & kMasked) == 0) {
    return Refuse(CloseCode::ProtocolError);
  }
  const Frame head{.opcode = static_cast<Opcode>(first & kOpcode), .last = (first & kLast) != 0};
  std::size_t at = 2;
  std::uint64_t size = second & kLength;
  if (size == kLength16 || size == kLength64) {
    const std::size_t width = size == kLength16 ? 2 : 8;
    if (bytes.size() < at + width) return {};
    size = BigEndian(bytes.subspan(at, width));
    at += width;
  }
  if (IsControl(head.opcode) && (!head.last || size > kMaxControlPayload)) {
    return Refuse(CloseCode::ProtocolError);
  }
  // Judged from the header alone, before the payload is waited for. It also bounds a 64-bit
  // length, so that the sum below cannot wrap round.
  if (!IsControl(head.opcode) && size > maxPayload) return Refuse(CloseCode::TooBig);
  // A payload of 300 bytes needs 2 + 2 + 4 + 300 = 308.
  if (bytes.size() < at + kMaskBytes + size) return {};

  const auto mask = bytes.subspan(at, kMaskBytes);
  const auto payload = bytes.subspan(at + kMaskBytes, size);
  for (std::size_t i = 0; i < payload.size(); ++i) payload[i] ^= mask[i % kMaskBytes];
  if (head.opcode == Opcode::Close && !IsGoodClosing(payload)) {
    return Refuse(CloseCode::ProtocolError);
  }
  Frame frame = head;
  frame.payload = {payload.data(), payload.size()};
  return {.length = at + kMaskBytes + size, .frame = frame};
}

// For 300 bytes the second byte is 126, then `put` adds 0x01 and 0x2c, highest first, and the size
// becomes 4.
Header FrameHeader(Opcode opcode, std::size_t payloadSize) {
  Header header{.bytes = {static_cast<char>(kLast | static_cast<std::uint8_t>(opcode))}, .size = 2};
  auto put = [&](std::uint64_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) {
      header.bytes[header.size++] = static_cast<char>(value >> (8 * (width - 1 - i)));
    }
  };
  if (payloadSize < kLength16) {
    header.bytes[1] = static_cast<char>(payloadSize);
  } else if (payloadSize <= UINT16_MAX) {
    header.bytes[1] = static_cast<char>(kLength16);
    put(payloadSize, 2);
  } else {
    header.bytes[1] = static_cast<char>(kLength64);
    put(payloadSize, 8);
  }
  return header;
}

std::string CloseFrame(CloseCode code, std::string_view reason) {
  const auto number = static_cast<std::uint16_t>(code);
  std::string payload{static_cast<char>(number >> 8U), static_cast<char>(number & 0xffU)};
  // Cuts the reason so that it fits a control frame together with the two bytes of the code.
  payload += reason.substr(0, kMaxControlPayload - payload.size());
  return std::string(FrameHeader(Opcode::Close, payload.size()).View()) + payload;
}

std::string AnswerClosing(std::string_view payload) {
  // Echoes the code without the reason. An empty payload gives a close frame without a code.
  const std::string_view code = payload.substr(0, 2);
  return std::string(FrameHeader(Opcode::Close, code.size()).View()) + std::string(code);
}

std::string AnswerOpening(std::string_view version, std::string_view key) {
  if (version != "13") {
    return "HTTP/1.1 426 Upgrade Required\r\nSec-WebSocket-Version: 13\r\n"
           "Connection: close\r\nContent-Length: 0\r\n\r\n";
  }
  if (key.size() != kKeyCharacters) {
    return "HTTP/1.1 400 Bad Request\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
  }
  return fmt::format(
      "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Accept: {}\r\n\r\n",
      AcceptKey(key));
}

// RoomConnection joins the hub or says goodbye by this test, so the status line in AnswerOpening
// must keep this prefix.
bool IsAccepting(std::string_view answer) { return answer.starts_with("HTTP/1.1 101"); }

}  // namespace tarnwick::server::websocket
