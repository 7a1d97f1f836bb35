// What the server's rooms say to the game's online session. Each step is something that the player
// does, and the message that arrives after it.
#include "fuzzer.h"
#include "online/protocol/tarnwick_network_manager.h"
#include "platform/core/json.h"
#include "platform/net/room_protocol.h"
#include "script.h"
#include "session.h"

namespace tarnwick::fuzz {
namespace {

// Passes in the one frame that follows each step, whatever its action was.
constexpr float kSecondsPerStep = 0.25f;

// Takes the place of a connection. What the session sends is written out and measured but goes
// nowhere, and what it hears comes from the script through Hear, whether or not it answers a
// request.
class ScriptedRooms final : public Rooms {
 public:
  // A malformed message ends the connection.
  void Hear(std::string_view message) {
    try {
      // A message that Read returns nothing for is dropped, and the connection stays as it was.
      if (const auto notice = RoomProtocol::Read(message)) Receive(*notice);
    } catch (const DataError&) {
      // Goes through Receive like other notices, so the session learns of the ending in the same
      // way as if it had been told.
      Receive(RoomNotices::Closed{});
    }
  }

 private:
  // The result tells the session whether the request was within the protocol's limit. Writing it
  // in full also runs the writer on whatever the session asks for.
  bool Send(const RoomRequests::Any& request) override {
    return RoomProtocol::Write(request).size() <= RoomProtocol::kMaxMessageBytes;
  }
};

// An action with none of these names, the empty one included, does nothing, so such a step only
// delivers its message.
void Act(std::string_view action, TarnwickNetworkManager& session, Headless& game) {
  if (action == "search") session.JoinGame("Regular", true);
  if (action == "create") session.CreateFriendlyGame("Banking", "Den");
  if (action == "join") session.JoinFriendlyGame("Den");
  if (action == "knock") session.SendMove(KnockMove(1));
  if (action == "cancel") session.CancelGame();
  if (action == "leave") session.LeaveGame();
  if (action == "wait") game.Run(4);
}

}  // namespace

void Run(std::string_view input) {
  Headless game(NewDevice());
  OutsideDoubles::Install();
  const auto rooms = std::make_shared<ScriptedRooms>();
  // Provided after the doubles, so that nothing they install takes its place, and before the
  // session component is added.
  Runtime::Current().Provide<Rooms>(rooms);
  auto& session = game.Scene().AddChild("Session").AddComponent<TarnwickNetworkManager>();
  for (const auto& [action, message] : ReadScript(input)) {
    Act(action, session, game);
    rooms->Hear(message);
    game.Frame(kSecondsPerStep);
    // The name is not used. The call is made so that it runs in every state that a message can
    // leave behind.
    session.OpponentName();
    // Checked after the frame, so the session has that long to give up its match once a Closed
    // notice has arrived.
    Require(!session.IsGameActive() || rooms->IsConnected(), "A match has no connection");
  }
}

std::vector<std::string> Seeds() {
  const std::string welcome = R"({"op":"welcome","time":1798300800000})";
  const std::string time = R"({"op":"time","time":1798300801000})";
  // Left open after "master", so that each use can add its own "you" and "players" and close the
  // object.
  const std::string room =
      R"({"op":"joined","name":"DEN","maxPlayers":2,"properties":{"variant":"Regular"},"master":1,)";
  const std::string ann = R"({"number":1,"nickname":"Ann"})";
  const std::string bob = R"({"number":2,"nickname":"Bob"})";
  return {
      WriteScript({{"search", welcome},
                   {"", R"({"op":"joinRandomFailed","code":1,"message":"No match."})"},
                   {"", room + R"("you":1,"players":[)" + ann + "]}"},
                   {"", R"({"op":"playerEntered","player":)" + bob + "}"},
                   {"knock", R"({"op":"event","sender":2,"code":7,"content":{"Player":"1"}})"},
                   {"", R"({"op":"playerLeft","master":1,"player":)" + bob + "}"}}),
      WriteScript({{"join", welcome},
                   {"wait", R"({"op":"joinFailed","code":2,"message":"No such room."})"},
                   {"wait", room + R"("you":2,"players":[)" + ann + "," + bob + "]}"},
                   {"", R"({"op":"event","sender":1,"code":0,"content":{"Variant":"Regular"}})"},
                   {"leave", R"({"op":"left"})"}}),
      WriteScript({{"create", welcome},
                   {"wait", R"({"op":"createFailed","code":4,"message":"Taken."})"},
                   {"cancel", time}}),
  };
}

}  // namespace tarnwick::fuzz
