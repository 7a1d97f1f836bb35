// What the server's rooms say to the game. Each step is something that the player does, and the
// message that arrives after it.
#include "fuzzer.h"
#include "platform/core/json.h"
#include "platform/external/rooms.h"
#include "platform/net/room_protocol.h"
#include "script.h"

namespace tarnwick::fuzz {
namespace {

class ScriptedRooms final : public Rooms {
 public:
  void Do(std::string_view action) {
    if (action == "connect") Connect();
    if (action == "create") CreateRoom("Den", {});
    if (action == "join") JoinRoom("Den");
    if (action == "search") JoinRandomRoom({}, 2);
    if (action == "leave") LeaveRoom();
    if (action == "pause") SetInBackground(true);
    if (action == "disconnect") Disconnect();
  }

  // A malformed message ends the connection.
  void Hear(std::string_view message) {
    try {
      if (const auto notice = RoomProtocol::Read(message)) Receive(*notice);
    } catch (const DataError&) {
      Receive(RoomNotices::Closed{});
    }
  }

 private:
  bool Send(const RoomRequests::Any& request) override {
    return RoomProtocol::Write(request).size() <= RoomProtocol::kMaxMessageBytes;
  }
};

}  // namespace

void Run(std::string_view input) {
  ScriptedRooms rooms;
  for (const auto& [action, message] : ReadScript(input)) {
    rooms.Do(action);
    rooms.Hear(message);
    Require(!rooms.InRoom() || rooms.IsConnectedAndReady(), "In a room without a connection");
  }
}

std::vector<std::string> Seeds() {
  const std::string joined =
      R"({"op":"joined","name":"Den","maxPlayers":2,"properties":{"variant":"Regular"},)"
      R"("players":[{"number":1,"nickname":"Ann"}],"you":1,"master":1})";
  return {WriteScript({
      {"connect", R"({"op":"welcome","time":1798300800000})"},
      {"search", R"({"op":"joinRandomFailed","code":1,"message":"No match."})"},
      {"join", R"({"op":"joinFailed","code":2,"message":"No such room."})"},
      {"create", joined},
      {"", R"({"op":"playerEntered","player":{"number":2,"nickname":"Bob"}})"},
      {"", R"({"op":"event","sender":2,"code":7,"content":{"Player":"1","Count":2}})"},
      {"pause", R"({"op":"time","time":1798300801000})"},
      {"", R"({"op":"playerLeft","player":{"number":2,"nickname":"Bob"},"master":1})"},
      {"leave", R"({"op":"left"})"},
      {"disconnect", ""},
  })};
}

}  // namespace tarnwick::fuzz
