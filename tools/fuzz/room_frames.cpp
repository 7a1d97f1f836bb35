// A client's bytes as the rooms read them: frames, and in them events, which the quick reading must
// relay exactly as the full reading would, or leave to it.
#include <span>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzzer.h"
#include "server/net/websocket.h"
#include "server/rooms/messages.h"
#include "server/rooms/quick_event.h"

namespace tarnwick::fuzz {
namespace {

using namespace server;

constexpr int kSender = 3;

std::optional<std::string> FullReading(std::string_view message) {
  Peer sender{};
  sender.number = kSender;
  try {
    const Json json = ParseObject(message);
    if (TextMember(json, "op") != "event") return std::nullopt;
    return room_messages::RelayedEvent(json, sender);
  } catch (const InputError&) {
    return std::nullopt;
  }
}

void CheckEvent(std::string_view message) {
  const auto quickly = room_messages::QuickRelayedEvent(message, kSender);
  Require(!quickly || quickly == FullReading(message), "The quick reading differs from the full");
}

// With a zero mask, so that the payload stands as it is.
std::string Frame(std::string_view payload) {
  return std::string(websocket::FrameHeader(websocket::Opcode::Text, payload.size()).View()) +
         std::string(4, '\0') + std::string(payload);
}

}  // namespace

void Run(std::string_view input) {
  std::vector<char> bytes(input.begin(), input.end());
  std::span<char> rest(bytes);
  for (;;) {
    const auto read = websocket::ReadFrame(rest, room_limits::kMessageBytes);
    if (read.Failed() || read.length == 0) break;
    Require(read.length <= rest.size(), "A frame was read past its end");
    CheckEvent(read.frame.payload);
    rest = rest.subspan(read.length);
  }
  CheckEvent(input);
}

std::vector<std::string> Seeds() {
  const std::string event = R"({"op":"event","code":1,"content":{"Player":"1","Count":2}})";
  std::string masked = Frame(event);
  masked[1] = static_cast<char>(masked[1] | 0x80);
  return {event, masked, masked + masked.substr(0, 9),
          R"({"op":"event","code":2,"content":{"b":"\u00e9\n","a":-7,"a":8}})"};
}

}  // namespace tarnwick::fuzz
