/*
 * Plays whole conversations against a RoomHub with scripted clients and a clock that the tests
 * move by hand, so that minutes pass at once. What the hub decided is read from two places: the
 * last message that a client got and whether its link was closed. Match gives most tests a full
 * room for two, and the time goes along with every call, since the hub is told it rather than
 * asking for it. The limits on silence, floods, long or unfinished messages and names tried come
 * first, then input that is answered or punished.
 */
#include "server/rooms/room_hub.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tarnwick::server {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;

// Keeps just the newest message, so a test has to look before the next one overwrites it. Close
// merely sets a flag: the object can go on talking afterwards, which the flood test uses.
struct Client final : PeerLink {
  void Send(std::string message) override { last = std::move(message); }
  void Ping() override { ++pings; }
  void Close(std::string_view) override { closed = true; }

  std::string last;
  int pings = 0;
  bool closed = false;
};

constexpr std::string_view kHello = R"({"op":"hello","version":"1"})";
// Doubles as a probe: while the guest is in the room it reaches the host, and after a drop the
// host's last message stays at playerLeft.
constexpr std::string_view kEvent = R"({"op":"event","code":1,"content":{}})";

// Both clients connect and say hello before anything else. With maxPlayers at 2 the guest's join
// fills the room, so a third client that names it is refused as at a full room.
struct Match {
  Match() {
    for (Client* client : {&host, &guest}) {
      hub.Connect(*client, "192.0.2.1", now);
      Say(*client, kHello);
    }
    Say(host, R"({"op":"create","name":"A","nickname":"Ann","visible":false,"maxPlayers":2,
                  "properties":{},"listed":[]})");
    Say(guest, R"({"op":"join","name":"A","nickname":"Bob"})");
  }

  void Say(Client& client, std::string_view message) { hub.Receive(client, message, now); }

  // The host answers every ping; the guest says nothing.
  std::chrono::seconds TimeUntilTheGuestIsDropped() {
    // Time moves before the sweep sees it, so the result counts whole seconds up to the sweep that
    // closed the link. The bound of a minute ends the loop when nobody is dropped.
    const Instant start = now;
    while (!guest.closed && now < start + 1min) {
      hub.Sweep(now += 1s);
      // The exchange empties the counter, so each answer belongs to a ping sent by the latest
      // sweep.
      if (std::exchange(host.pings, 0) > 0) hub.ReceiveSignOfLife(host, now);
    }
    EXPECT_FALSE(host.closed);
    EXPECT_THAT(host.last, HasSubstr("playerLeft"));
    return duration_cast<std::chrono::seconds>(now - start);
  }

  Instant now;
  Client host;
  Client guest;
  // Declared last and so destroyed first, while the clients it was connected to still exist.
  RoomHub hub;
};

TEST(RoomHub, ASilentPeerLastsTenSecondsOrThirtyInTheBackground) {
  const auto lasts = [](std::initializer_list<int> requests) {
    Match match;
    for (const int seconds : requests) {
      match.Say(match.guest, fmt::format(R"({{"op":"background","seconds":{}}})", seconds));
    }
    return match.TimeUntilTheGuestIsDropped();
  };
  // Asking for 30 seconds moves the drop from the sweep at 10 to the one at 31. Asking for 3600
  // gains nothing beyond that, and a later 0 takes the peer back to the usual 10.
  EXPECT_EQ(lasts({}), 10s);
  EXPECT_EQ(lasts({30}), 31s);
  EXPECT_EQ(lasts({3600}), 31s);
  EXPECT_EQ(lasts({30, 0}), 10s);
}

TEST(RoomHub, ASteadyTalkerStaysAndAFloodIsDropped) {
  Match match;
  // Fifty messages a second for 100 seconds are tolerated. The 2000 that follow share one instant,
  // so nothing is regained between them; and as no sweep runs here, the drop has to come from
  // receiving.
  for (int i = 0; i < 5000; ++i) {
    match.now += 20ms;
    match.Say(match.guest, kEvent);
  }
  EXPECT_FALSE(match.guest.closed);
  for (int i = 0; i < 2000; ++i) match.Say(match.guest, kEvent);
  EXPECT_TRUE(match.guest.closed);
  EXPECT_FALSE(match.host.closed);
  EXPECT_THAT(match.host.last, HasSubstr("playerLeft"));
}

// Each case ends with a whole event, which completes the parts before it. 990 empty parts and the
// event pass while 1010 do not, so even a part of no bytes has its price. Four parts of 1000 bytes
// and the event's 36 make 4036 and pass; five reach 5000 and do not.
TEST(RoomHub, EachFrameOfAMessageCostsAndItsFramesCountTowardsItsSizeTogether) {
  struct Case {
    int parts;
    std::size_t partBytes;
    bool dropped;
  };
  for (const auto [parts, partBytes, dropped] :
       {Case{990, 0, false}, Case{1010, 0, true}, Case{4, 1000, false}, Case{5, 1000, true}}) {
    Match match;
    for (int i = 0; i < parts; ++i) match.hub.ReceivePart(match.guest, partBytes, match.now);
    match.Say(match.guest, kEvent);
    EXPECT_EQ(match.guest.closed, dropped) << parts << " of " << partBytes;
    EXPECT_THAT(match.host.last, HasSubstr(dropped ? "playerLeft" : "event"));
  }
}

TEST(RoomHub, AMessageLeftUnfinishedForTenSecondsDropsItsSender) {
  const auto lasts = [](bool finished) {
    Match match;
    match.hub.ReceivePart(match.guest, 10, match.now);
    if (finished) match.Say(match.guest, kEvent);
    const Instant start = match.now;
    while (!match.guest.closed && match.now < start + 1min) {
      match.hub.Sweep(match.now += 1s);
      // Both clients answer their pings, so silence cannot be what ends the link; only the
      // unfinished message is left as a cause.
      for (Client* client : {&match.host, &match.guest}) {
        if (std::exchange(client->pings, 0) > 0) match.hub.ReceiveSignOfLife(*client, match.now);
      }
    }
    return duration_cast<std::chrono::seconds>(match.now - start);
  };
  // The 60 is the bound of the loop, not a drop: once the event has finished the message, the
  // guest stays for the whole minute.
  EXPECT_EQ(lasts(false), 10s);
  EXPECT_EQ(lasts(true), 60s);
}

TEST(RoomHub, AnAddressMayFailToJoinByNameTenTimesAndThenOnceEachSixSeconds) {
  Match match;
  const auto guesser = [&] {
    auto client = std::make_unique<Client>();
    match.hub.Connect(*client, "198.51.100.7", match.now);
    match.Say(*client, kHello);
    return client;
  };
  // The answer is there as soon as Receive returns, so it can be read from the client at once.
  const auto join = [&](Client& client, std::string_view name) {
    match.Say(client, fmt::format(R"({{"op":"join","name":"{}","nickname":"Eve"}})", name));
    return client.last;
  };
  // Nine unknown names and one full room make ten failures, and each still gets its ordinary
  // answer. The two players of Match came from another address and have no part in the count.
  const auto first = guesser();
  for (int i = 0; i < 9; ++i) {
    EXPECT_THAT(join(*first, fmt::format("B{}", i)), HasSubstr("\"code\":2"));
  }
  // The name of a full room is as good as a guess.
  EXPECT_THAT(join(*first, "A"), HasSubstr("\"code\":3"));
  EXPECT_FALSE(first->closed);

  // Five seconds restore no try yet, and a new connection does not help, as the count belongs to
  // the address.
  match.now += 5s;
  const auto second = guesser();
  EXPECT_THAT(join(*second, "B"), HasSubstr("\"code\":6"));
  EXPECT_TRUE(second->closed);

  // At six seconds one try is back. The B refused a second earlier was not remembered as tried: it
  // uses up this try, and so C is refused.
  match.now += 1s;
  const auto third = guesser();
  EXPECT_THAT(join(*third, "B"), HasSubstr("\"code\":2"));
  EXPECT_THAT(join(*third, "C"), HasSubstr("\"code\":6"));
  EXPECT_TRUE(third->closed);
  EXPECT_FALSE(first->closed);
}

// As a friend does who arrives before the room exists, and tries again and again.
TEST(RoomHub, ANameTriedAgainWithinAMinuteCostsNothingMoreAndARefusalSaysWhenToTryAgain) {
  Match match;
  std::vector<std::unique_ptr<Client>> clients;
  // Every try comes over a new connection. The prefix puts the closed link into the returned text,
  // so that one matcher can check both.
  const auto join = [&](std::string_view name) {
    auto& client = *clients.emplace_back(std::make_unique<Client>());
    match.hub.Connect(client, "198.51.100.7", match.now);
    match.Say(client, kHello);
    match.Say(client, fmt::format(R"({{"op":"join","name":"{}","nickname":"Eve"}})", name));
    return client.closed ? "dropped: " + client.last : client.last;
  };
  // Thirty tries in thirty seconds cost one. That one is long restored by the end, so the ten new
  // names after it all get through and the eleventh is refused.
  for (int i = 0; i < 30; ++i, match.now += 1s) {
    ASSERT_THAT(join("LATE"), HasSubstr("\"code\":2")) << i;
  }
  for (int i = 0; i < 10; ++i) ASSERT_THAT(join(fmt::format("B{}", i)), HasSubstr("\"code\":2"));
  EXPECT_THAT(join("B10"),
              AllOf(HasSubstr("dropped"), HasSubstr("\"code\":6"), HasSubstr("\"retryAfter\":6")));
  // LATE is still answered with no tries left, because its first try was less than a minute ago.
  EXPECT_THAT(join("LATE"), HasSubstr("\"code\":2"));
  EXPECT_FALSE(clients.back()->closed);
  match.now += 6s;
  EXPECT_THAT(join("B10"), HasSubstr("\"code\":2"));
}

// Whether a chosen name is taken tells as much as a join would, so naming a room counts as trying a
// name; a room whose name the server chooses costs nothing.
TEST(RoomHub, AnAddressMayNameTenRoomsAtOnceUnlessItsLimitsAreLifted) {
  for (const bool limited : {true, false}) {
    RoomHub hub(limited);
    Instant now;
    std::vector<std::unique_ptr<Client>> clients;
    const auto create = [&](std::string_view name) {
      auto& client = *clients.emplace_back(std::make_unique<Client>());
      hub.Connect(client, "198.51.100.9", now);
      hub.Receive(client, kHello, now);
      // Either a whole member with its comma or nothing, so the message stays valid JSON when the
      // name is left out.
      const std::string named = name.empty() ? "" : fmt::format(R"("name":"{}",)", name);
      hub.Receive(client,
                  fmt::format(R"({{"op":"create",{}"nickname":"Eve","visible":false,
                                          "maxPlayers":2,"properties":{{}},"listed":[]}})",
                              named),
                  now);
      return client.last;
    };
    // The clock stands still, so no try is restored. N0 to N8 use nine; the second N0 is taken but
    // already tried, and the nameless room is free; N9 is the tenth and N10 the one too many.
    // Without limits N10 is created like the rest.
    for (int i = 0; i < 9; ++i) EXPECT_THAT(create(fmt::format("N{}", i)), HasSubstr("joined"));
    EXPECT_THAT(create("N0"), HasSubstr("\"code\":4"));
    EXPECT_THAT(create(""), HasSubstr("joined"));
    EXPECT_THAT(create("N9"), HasSubstr("joined"));
    EXPECT_THAT(create("N10"), HasSubstr(limited ? "\"code\":6" : "joined"));
    EXPECT_EQ(clients.back()->closed, limited);
  }
}

TEST(RoomHub, ANicknameThatCannotBeTakenIsAnsweredAndTheClientStays) {
  Match match;
  Client eve;
  match.hub.Connect(eve, "192.0.2.2", match.now);
  match.Say(eve, kHello);
  // One nickname is too long and the other is a braille blank, which shows nothing. The room is
  // full as well, yet the answer is about the nickname, so that is judged first.
  for (const std::string& nickname : {std::string(65, 'x'), std::string("\u2800")}) {
    match.Say(eve, R"({"op":"join","name":"A","nickname":")" + nickname + R"("})");
    EXPECT_THAT(eve.last, HasSubstr(R"("code":7)")) << nickname;
  }
  // The one room is hidden and full, so no room is found; the answer proves that the client is
  // still served.
  match.Say(eve, R"({"op":"joinRandom","nickname":"Eve","maxPlayers":2,"properties":{}})");
  EXPECT_THAT(eve.last, HasSubstr(R"("code":1)"));
  EXPECT_FALSE(eve.closed);
}

TEST(RoomHub, AMalformedMessageDropsItsSenderAndReachesNobody) {
  const std::string tooLong(65, 'x');
  // Some cases lie just past an edge: 256 is one more than a byte holds, and 2147483648 one more
  // than a signed 32-bit integer. The hello is valid in itself, but Match has already sent it.
  for (const std::string& message : std::vector<std::string>{
           "",
           "[]",
           std::string(kHello),
           R"({"op":7})",
           R"({"op":"event","code":256,"content":{}})",
           R"({"op":"event","code":1,"content":{"a":1.5}})",
           R"({"op":"event","code":1,"content":{"a":2147483648}})",
           R"({"op":"event","code":1,"content":{"a":{}}})",
           R"({"op":"event","code":1,"content":{"a":")" + std::string(4096, 'x') + R"("}})",
           R"({"op":"join","nickname":"","name":")" + tooLong + R"("})",
           R"({"op":"joinRandom","nickname":"","maxPlayers":2,"properties":{"a":1}})",
       }) {
    Match match;
    match.Say(match.guest, message);
    // A valid event after the bad message must not get through either, or it would replace
    // playerLeft as the host's last message.
    match.Say(match.guest, kEvent);
    EXPECT_TRUE(match.guest.closed) << message;
    EXPECT_THAT(match.host.last, HasSubstr("playerLeft")) << message;
  }
}

}  // namespace
}  // namespace tarnwick::server
