/*
 * Checks the fast path for relaying room events against the complete JSON reading. Each message
 * goes to QuickRelayedEvent, which either produces the text to relay or declines; where it
 * produces one, the complete reading must give the very same text. Declining is no refusal, since
 * the message is then left to the complete reading, so the table holds both acceptable and faulty
 * messages that must be declined.
 */
#include "server/rooms/quick_event.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "server/rooms/messages.h"

namespace tarnwick::server::room_messages {
namespace {

using namespace std::string_literals;

// Both readings get the same number, or their results could not be compared.
constexpr int kSender = 2;

// Turns a refusal, and any other operation, into an empty result. A message that the fast path
// took wrongly thus shows up as a difference and not as an exception.
std::optional<std::string> FullReading(std::string_view message) {
  Peer sender{};
  sender.number = kSender;
  try {
    const Json json = ParseObject(message);
    if (TextMember(json, "op") != "event") return std::nullopt;
    return RelayedEvent(json, sender);
  } catch (const InputError&) {
    return std::nullopt;
  }
}

// Entries(3) gives "k0":0,"k1":1,"k2":2, without the braces, so the caller can place it inside an
// object.
std::string Entries(int count) {
  std::string entries;
  for (int i = 0; i < count; ++i) entries += fmt::format(R"({}"k{}":{})", i ? "," : "", i, i);
  return entries;
}

TEST(QuickEvent, RelaysExactlyWhatTheFullReadingWouldAndLeavesTheRestToIt) {
  struct Case {
    std::string message;
    bool quick;
  };
  // Limits are tried on both sides: 64 and 65 entries, codes 255 and 256, values 2147483647 and
  // 2147483648. The message with a zero byte is built as a std::string, because a C string would
  // end there and hide what follows.
  for (const auto& [message, quick] : std::vector<Case>{
           {R"({"op":"event","code":2,"content":{"b":"x","a":7,"B":"y"}})", true},
           {R"( { "code" : 255 , "extra" : null, "op" : "event", "flag": true, "f": 1.5,
                  "content" : { "n" : -2147483648, "m": 2147483647 } } )",
            true},
           {R"({"op":"event","code":0,"content":{}})", true},
           {R"({"op":"event","code":1,"content":{"t":"\u00e9\n\t\"\\\/\u0001\u007f\ud83d\ude00"}})",
            true},
           {R"({"op":"event","code":1,"content":{"é":"ü","":""}})", true},
           {R"({"op":"event","code":1,"content":{)" + Entries(64) + "}}", true},
           // Accepted, but not plainly: the full reading decides.
           {R"({"op":"event","code":1,"content":{"a":"1","a":"2"}})", false},
           {R"({"op":"event","op":"event","code":1,"content":{}})", false},
           {R"({"op":"event","code":1,"content":{},"more":[1,{"a":{}}]})", false},
           {R"({"op":"time"})", false},
           // Refused.
           {R"({"op":"event","code":1,"content":{)" + Entries(65) + "}}", false},
           {R"({"op":"event","code":256,"content":{}})", false},
           {R"({"op":"event","code":-1,"content":{}})", false},
           {R"({"op":"event","code":"1","content":{}})", false},
           {R"({"op":"event","content":{}})", false},
           {R"({"op":"event","code":1})", false},
           {R"({"op":"event","code":1,"content":"x"})", false},
           {R"({"op":"event","code":1,"content":{"a":1.0}})", false},
           {R"({"op":"event","code":1,"content":{"a":2147483648}})", false},
           {R"({"op":"event","code":1,"content":{"a":null}})", false},
           {R"({"op":"event","code":1,"content":{"a":[]}})", false},
           {R"({"op":"event","code":1,"content":{"a":{}}})", false},
           {R"({"op":"event","code":1,"content":{}})"s + '\0' + "x", false},
           {R"({"op":"event","code":1,"content":{})", false},
           {R"({"op":"event","code":1,"content":{}}{})", false},
           {R"(["event"])", false},
       }) {
    const auto quickly = QuickRelayedEvent(message, kSender);
    EXPECT_EQ(quickly.has_value(), quick) << message;
    // For declined messages only the declining is checked; the complete reading is not asked about
    // them.
    if (quickly) EXPECT_EQ(quickly, FullReading(message)) << message;
  }
}

}  // namespace
}  // namespace tarnwick::server::room_messages
