/*
 * Puts ServerRooms through the shared contract for rooms, over plain and encrypted connections,
 * and then through cases that need a real server process. A client does nothing between polls:
 * each step starts an operation and polls until the client's state or a signal shows the outcome.
 * Freezing or killing the server, or giving its proxy the wrong certificate, brings about the
 * failures.
 */
#include "platform/net/server_rooms.h"

#include <gmock/gmock.h>

#include "platform/net/net_test_support.h"
#include "platform/net/rooms_contract.h"
#include "support/network/real_server.h"

namespace tarnwick {
namespace {

class ServerWorld final : public RoomsWorld {
 public:
  explicit ServerWorld(bool secure) {
    // The certificate is trusted before any client exists, so none can meet it unknown.
    if (secure) proxy_.emplace(server_.Url(), "localhost").Trust();
  }

  Rooms& AddClient() override {
    const std::string url = proxy_ ? proxy_->Url() : server_.Url();
    // Each client has its own allocation, so the reference stays valid while the vector grows. It
    // ends with DestroyClient.
    return *clients_.emplace_back(std::make_unique<ServerRooms>(url, kPatient));
  }

  void DestroyClient(Rooms& client) override {
    std::erase_if(clients_, [&](const auto& owned) { return owned.get() == &client; });
  }

  // PollUntil calls Poll on whatever it is given. Handing it the world moves all clients on
  // together, which matters when one waits for another.
  bool RunUntil(const std::function<bool()>& done) override { return PollUntil(*this, done); }

  void Poll() {
    for (const auto& client : clients_) client->Poll();
  }

 private:
  RealServer server_;
  std::optional<TlsProxy> proxy_;
  // Last, so that the clients are destroyed before the proxy and the server they talk to.
  std::vector<std::unique_ptr<ServerRooms>> clients_;
};

// The contract takes a plain function pointer, which can carry no argument, so the choice is made
// in the template and each value has its own function.
template <bool Secure>
std::unique_ptr<RoomsWorld> NewWorld() {
  return std::make_unique<ServerWorld>(Secure);
}

INSTANTIATE_TEST_SUITE_P(Ws, RoomsContract, testing::Values(NewWorld<false>));
INSTANTIATE_TEST_SUITE_P(Wss, RoomsContract, testing::Values(NewWorld<true>));

class RealRooms : public testing::Test {
 protected:
  void Host(const std::string& name) {
    rooms_.Connect();
    // Rooms can be created only from the master server, so the connection has to get that far
    // first.
    PollUntil(rooms_, [&] { return rooms_.IsOnMasterServer(); });
    rooms_.CreateRoom(name, {});
    PollUntil(rooms_, [&] { return rooms_.InRoom(); });
  }

  // The cause is known only from the signal, which comes during polling. Nobody may poll the
  // client to its end before this is called, or the cause is lost.
  static DisconnectCause AwaitTheEnd(ServerRooms& rooms) {
    auto cause = DisconnectCause::None;
    auto connection = rooms.Disconnected.connect([&](DisconnectCause given) { cause = given; });
    PollUntil(rooms, [&] { return !rooms.IsConnected(); });
    connection.disconnect();
    return cause;
  }

  Runtime runtime_;
  RealServer server_;
  ServerRooms rooms_{server_.Url(), kPatient};
};

TEST_F(RealRooms, AClientWrittenInPythonTakesTheOtherSeat) {
  Host("ECHO");
  const ChildProcess python({"/usr/bin/python3", TARNWICK_ECHO_PLAYER, server_.Url()});
  ASSERT_TRUE(PollUntil(rooms_, [&] { return rooms_.PlayerCount() == 2; })) << python.Output();
  EXPECT_EQ(rooms_.CurrentRoom()->players.back().nickname, "Python");

  std::vector<RoomEvent> echoes;
  rooms_.EventReceived.connect([&](const RoomEvent& event) { echoes.push_back(event); });
  // The number 2 and the text "2" must stay different, and a character outside the basic plane
  // must survive, on the way through another language's JSON and back.
  const RoomEvent::Content content{{"Count", 2}, {"Player", "2"}, {"Name", "Zoë 🂡"}};
  // Too large a message is refused here, or the server would end the connection.
  EXPECT_FALSE(rooms_.RaiseEvent(1, {{"Deck", std::string(5000, 'x')}}));
  rooms_.RaiseEvent(1, content);
  PollUntil(rooms_, [&] { return !echoes.empty(); });
  // The last 2 is the sender's number, that of the second player, so this is the echo and not the
  // host's own event.
  EXPECT_THAT(echoes, testing::ElementsAre(RoomEvent{1, content, 2}));
}

TEST_F(RealRooms, ARefusalForTryingTooManyNamesSaysWhenToTryAgain) {
  rooms_.Connect();
  PollUntil(rooms_, [&] { return rooms_.IsOnMasterServer(); });
  std::vector<RoomFailure> failures;
  rooms_.JoinRoomFailed.connect([&](const RoomFailure& failure) { failures.push_back(failure); });
  for (int name = 0; failures.empty() || failures.back().code == RoomFailure::kNoSuchRoom; ++name) {
    // Names 0 to 9 are answered with "no such room" and name 10 is refused, which makes 11
    // failures. The limit keeps the loop from running on if the refusal never comes.
    ASSERT_LT(name, 11);
    ASSERT_TRUE(rooms_.JoinRoom("NOBODY" + std::to_string(name)));
    // The count is copied when the lambda is made, so the wait ends with the next failure.
    PollUntil(rooms_, [&, tried = failures.size()] { return failures.size() > tried; });
  }
  EXPECT_EQ(failures.size(), 11);
  EXPECT_EQ(failures.back().code, RoomFailure::kTooManyTries);
  EXPECT_GT(failures.back().retryAfter, std::chrono::seconds(0));
  EXPECT_TRUE(PollUntil(rooms_, [&] { return !rooms_.IsConnected(); }));
}

TEST_F(RealRooms, AServerThatHangsOrDiesEndsTheConnection) {
  // Connected before the freeze and with the usual time limits, so it has a connection to lose.
  // The hasty client below comes too late to get one, and so reports another cause for the same
  // silence.
  ServerRooms watchful(server_.Url());
  watchful.Connect();
  PollUntil(watchful, [&] { return watchful.IsOnMasterServer(); });
  Host("A");
  server_.Process().Freeze();
  ServerRooms hasty(server_.Url(), {.silence = std::chrono::milliseconds(50)});
  hasty.Connect();
  EXPECT_EQ(AwaitTheEnd(hasty), DisconnectCause::Unreachable);
  EXPECT_EQ(AwaitTheEnd(watchful), DisconnectCause::ConnectionLost);

  server_.Process().Kill();
  // This client has not been polled since the freeze, so it learns of the end only now.
  EXPECT_EQ(AwaitTheEnd(rooms_), DisconnectCause::ConnectionLost);
  EXPECT_FALSE(rooms_.InRoom());
  rooms_.Connect();
  EXPECT_EQ(AwaitTheEnd(rooms_), DisconnectCause::Unreachable);
}

TEST_F(RealRooms, ACertificateForAnotherNameIsNoConnection) {
  const TlsProxy impostor(server_.Url(), "other.example");
  // Trusting the issuer leaves the wrong name as the only reason to fail.
  impostor.Trust();
  ServerRooms rooms(impostor.Url(), kPatient);
  rooms.Connect();
  EXPECT_EQ(AwaitTheEnd(rooms), DisconnectCause::Unreachable);
}

}  // namespace
}  // namespace tarnwick
