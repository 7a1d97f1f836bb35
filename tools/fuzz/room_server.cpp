// What clients say to the server's rooms. Each step is a client's name and its message, or one of
// "connect", "drop" and "wait". Whatever the server sends, the game must be able to read.
#include <map>

#include "fuzzer.h"
#include "platform/net/room_protocol.h"
#include "script.h"
#include "server/rooms/room_hub.h"

namespace tarnwick::fuzz {
namespace {

// Time moves by this much for each "wait". The three waits that end the second seed make 12
// seconds, which is less than the 20 that its Background request names.
constexpr std::chrono::seconds kWait{4};

struct Client final : server::PeerLink {
  void Send(std::string message) override {
    Require(isOpen, "A closed connection was written to");
    // Read returns nothing for a message it does not know. The game would ignore that, but from
    // the server it counts as a failure.
    Require(RoomProtocol::Read(message).has_value(), "The game does not know this message");
  }
  void Ping() override { Require(isOpen, "A closed connection was pinged"); }
  // Only marks the connection, so that a later Send or Ping from the hub fails the check.
  void Close(std::string_view /*reason*/) override { isOpen = false; }

  bool isOpen = false;
};

// Puts six steps before the given ones: each of the three clients connects and then sends its
// Connect request. The two scripts can be joined as text because WriteScript ends each step with a
// newline.
std::string Meeting(const Script& steps) {
  Script script;
  for (const char* name : {"a", "b", "c"}) {
    script.push_back({name, "connect"});
    script.push_back({name, RoomProtocol::Write(RoomRequests::Connect{"1"})});
  }
  return WriteScript(script) + WriteScript(steps);
}

}  // namespace

void Run(std::string_view input) {
  // The hub is given references to these clients. A map keeps its elements in place as names are
  // added, and it is declared before the hub so that it outlives it.
  std::map<std::string, Client> clients;
  server::RoomHub hub;
  // Moves only on "wait" and not with the real clock, so an input gives the same times on each
  // run.
  server::Instant now;
  for (const auto& [name, text] : ReadScript(input)) {
    Client& client = clients[name];
    if (text == "connect") {
      // A second "connect" on an open connection is ignored. The flag is set before the hub is
      // told, so the hub may write to the client while it connects.
      if (!std::exchange(client.isOpen, true)) hub.Connect(client, name, now);
    } else if (text == "drop") {
      hub.Disconnect(client);
      client.isOpen = false;
    } else if (text == "wait") {
      hub.Sweep(now += kWait);
    } else {
      // Any other text goes to the hub as it is, even from a client that has not connected or has
      // been closed.
      hub.Receive(client, text, now);
    }
  }
}

std::vector<std::string> Seeds() {
  using namespace RoomRequests;
  using RoomProtocol::Write;
  const RoomOptions options{.properties = {{"variant", "Regular"}}, .listed = {"variant"}};
  const std::string search = Write(JoinRandom{options.properties, 2, "Bob"});
  const std::string event = Write(RoomEvent{7, {{"Player", "1"}, {"Count", 2}}});
  return {
      Meeting({{"a", Write(Create{"Den", options, "Ann"})},
               {"b", Write(Join{"Den", "Bob"})},
               {"c", Write(Join{"Den", "Cy"})},
               {"a", event},
               {"a", Write(Leave{})},
               {"b", "drop"}}),
      Meeting({{"a", search},
               {"b", search},
               {"a", Write(Create{"", options, "Ann"})},
               {"b", Write(Create{"", options, "Bob"})},
               {"b", Write(Background{std::chrono::seconds(20)})},
               {"c", Write(FetchTime{})},
               {"", "wait"},
               {"", "wait"},
               {"", "wait"}}),
  };
}

}  // namespace tarnwick::fuzz
