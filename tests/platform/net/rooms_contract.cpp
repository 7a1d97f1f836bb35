/*
 * Sets out what every implementation of Rooms must do, as tests that run against whichever world
 * is given to them. A Player wraps one client and turns its signals into short strings, and Expect
 * waits for them and compares. Connected and Match bring players to a known state and use up the
 * signals on the way, so that a test begins with empty lists.
 */
#include "platform/net/rooms_contract.h"

#include <gmock/gmock.h>

namespace tarnwick {
namespace {

RoomProperties Variant(const std::string& name) { return {{"variant", name}}; }

RoomOptions Public(const std::string& variant) {
  return {.properties = Variant(variant), .listed = {"variant"}};
}

RoomOptions Hidden() { return {.visible = false, .properties = Variant("Banking")}; }

}  // namespace

RoomsContract::Player::Player(Rooms& client, RoomsWorld& itsWorld)
    : rooms(client), world(itsWorld) {
  const auto note = [this](const std::string& name) {
    // The name is copied because the reference to it ends with the outer call, while the handler
    // stays connected. The pointer to the player is kept too, so a Player must not move in memory.
    return [=, this] { signals.push_back(name); };
  };
  const auto failure = [this](const std::string& name) {
    return [=, this](const RoomFailure& why) {
      EXPECT_NE(why.message, "");
      signals.push_back(name + " " + std::to_string(why.code));
    };
  };
  const auto player = [this](const std::string& name) {
    return [=, this](const RoomPlayer& who) { signals.push_back(who.nickname + " " + name); };
  };
  rooms.ConnectedToMaster.connect(note("connected"));
  rooms.JoinedRoom.connect(note("joined"));
  rooms.LeftRoom.connect(note("left"));
  rooms.CreateRoomFailed.connect(failure("create failed"));
  rooms.JoinRoomFailed.connect(failure("join failed"));
  rooms.JoinRandomFailed.connect(failure("search failed"));
  rooms.PlayerEnteredRoom.connect(player("entered"));
  rooms.PlayerLeftRoom.connect(player("left"));
  rooms.EventReceived.connect([this](const RoomEvent& event) { events.push_back(event); });
  rooms.Disconnected.connect([this](DisconnectCause cause) {
    signals.emplace_back(cause == DisconnectCause::ByClient ? "disconnected" : "lost");
  });
}

void RoomsContract::Player::Expect(const std::vector<std::string>& expected) {
  // The wait ends as soon as enough signals have come, or when the world gives up; the comparison
  // then shows what is missing. Clearing the list means that a surplus signal which arrives later
  // turns up in the next Expect.
  world.RunUntil([&] { return signals.size() >= expected.size(); });
  EXPECT_EQ(std::exchange(signals, {}), expected);
}

RoomsContract::Player& RoomsContract::Connected(const std::string& nickname,
                                                const std::string& version) {
  Player& player = *players_.emplace_back(std::make_unique<Player>(world_->AddClient(), *world_));
  player.rooms.SetGameVersion(version);
  player.rooms.Connect();
  player.rooms.SetNickname(nickname);
  player.Expect({"connected"});
  return player;
}

std::pair<RoomsContract::Player&, RoomsContract::Player&> RoomsContract::Match() {
  Player& ann = Connected("Ann");
  Player& bob = Connected("Bob");
  ann.rooms.CreateRoom("TÄRN", Hidden());
  ann.Expect({"joined"});
  bob.rooms.JoinRoom("TÄRN");
  bob.Expect({"joined"});
  ann.Expect({"Bob entered"});
  return {ann, bob};
}

TEST_P(RoomsContract, BothSidesSeeTheSameRoomAndTheCreatorIsMaster) {
  auto [ann, bob] = Match();
  for (const Player* player : {&ann, &bob}) {
    const Room& room = player->rooms.CurrentRoom().value();
    EXPECT_EQ(room.name, "TÄRN");
    EXPECT_EQ(room.properties, Variant("Banking"));
    EXPECT_THAT(room.players, testing::ElementsAre(RoomPlayer{1, "Ann"}, RoomPlayer{2, "Bob"}));
    EXPECT_GT(player->rooms.ServerTimestamp().count(), 0);
  }
  EXPECT_TRUE(ann.rooms.IsMasterClient());
  EXPECT_FALSE(bob.rooms.IsMasterClient());
}

TEST_P(RoomsContract, ASearchFindsOnlyVisibleRoomsOfItsVariantAndVersion) {
  RoomOptions hidden = Public("Switch");
  hidden.visible = false;
  const auto host = [this](const RoomOptions& options, const std::string& version) {
    Player& player = Connected(version == "1" ? "Host" : "Future", version);
    player.rooms.CreateRoom("", options);
    player.Expect({"joined"});
  };
  // Each of the four rooms fails the search for Switch in one way: the first is not visible, the
  // second does not list its variant, the third has another variant, and the fourth belongs to
  // another version. The third is then found by its own variant.
  host(hidden, "1");
  host({.properties = Variant("Switch")}, "1");
  host(Public("Regular"), "1");
  host(Public("Switch"), "2");

  Player& searcher = Connected("Ann");
  searcher.rooms.JoinRandomRoom(Variant("Switch"), 2);
  searcher.Expect({"search failed 1"});
  searcher.rooms.JoinRandomRoom(Variant("Regular"), 2);
  searcher.Expect({"joined"});
  EXPECT_EQ(searcher.rooms.PlayerCount(), 2);
}

TEST_P(RoomsContract, TwoWhoSearchAtOnceEndUpInOneRoom) {
  const std::vector both{&Connected("Ann"), &Connected("Bob")};
  for (Player* player : both) player->rooms.JoinRandomRoom(Variant("Regular"), 2);
  for (Player* player : both) player->Expect({"search failed 1"});
  // Both searches found nothing, so both players create a room with the same variant. They must
  // still end up together, with one of them as master.
  for (Player* player : both) player->rooms.CreateRoom("", Public("Regular"));
  EXPECT_TRUE(world_->RunUntil(
      [&] { return both[0]->rooms.PlayerCount() == 2 && both[1]->rooms.PlayerCount() == 2; }));
  EXPECT_NE(both[0]->rooms.IsMasterClient(), both[1]->rooms.IsMasterClient());
}

TEST_P(RoomsContract, ANameIsTakenUntilSomebodyLeavesTheMatch) {
  auto [ann, bob] = Match();
  Player& eve = Connected("Eve");
  eve.rooms.CreateRoom("TÄRN", Hidden());
  eve.Expect({"create failed 4"});
  eve.rooms.JoinRoom("TÄRN");
  // The room is refused with 3 while both players are in it, and below with 2 once Ann has left,
  // although Bob is still there. By then the name is free, so Ann can create a new room with it
  // while Bob remains in the old one.
  eve.Expect({"join failed 3"});

  ann.rooms.LeaveRoom();
  ann.Expect({"left"});
  bob.Expect({"Ann left"});
  EXPECT_TRUE(bob.rooms.IsMasterClient());
  eve.rooms.JoinRoom("TÄRN");
  eve.Expect({"join failed 2"});
  ann.rooms.CreateRoom("TÄRN", Hidden());
  ann.Expect({"joined"});
  bob.rooms.LeaveRoom();
  bob.Expect({"left"});
  eve.rooms.JoinRoom("TÄRN");
  eve.Expect({"joined"});
}

TEST_P(RoomsContract, EventsKeepTheirOrderAndTypesAndComeBeforeTheGoodbye) {
  auto [ann, bob] = Match();
  std::vector<RoomEvent> sent;
  for (int i = 0; i < 100; ++i) {
    // The codes run from 255 down to 156, and the contents hold the smallest integers, an empty
    // key, a quotation mark, a line break and a letter outside ASCII. The last 1 is Ann's number
    // in the room.
    sent.push_back({static_cast<std::uint8_t>(255 - i),
                    {{"number", INT32_MIN + i}, {"text", std::to_string(i)}, {"", "\"é\n"}},
                    1});
    ASSERT_TRUE(ann.rooms.RaiseEvent(sent.back().code, sent.back().content));
  }
  ann.rooms.Disconnect();
  bob.Expect({"Ann left"});
  EXPECT_EQ(bob.events, sent);
  ann.Expect({"disconnected"});
  // The sender does not receive its own events.
  EXPECT_THAT(ann.events, testing::IsEmpty());
}

TEST_P(RoomsContract, AClientThatVanishesLeavesItsRoom) {
  auto [ann, bob] = Match();
  // From here on bob.rooms refers to a client that no longer exists, so only Ann may be asked.
  world_->DestroyClient(bob.rooms);
  ann.Expect({"Bob left"});
  EXPECT_EQ(ann.rooms.PlayerCount(), 1);
}

TEST_P(RoomsContract, ANameThatWouldShowNothingIsRefusedAndTheClientMayGoOn) {
  Player& ann = Connected("\u2800\u3164");
  // Connecting with a blank name works; it is refused with 7 at each way into a room.
  ann.rooms.CreateRoom("A", Hidden());
  ann.Expect({"create failed 7"});
  ann.rooms.JoinRoom("A");
  ann.Expect({"join failed 7"});
  ann.rooms.JoinRandomRoom(Variant("Banking"), 2);
  ann.Expect({"search failed 7"});
  // Cut to its first 64 characters, the last a joiner.
  const std::string coder = std::string(62, 'A') + "\U0001F469\u200D\U0001F4BB";
  // The name has 65 characters: 62 letters, a woman, a joiner and a laptop. Cutting it to 64 drops
  // the laptop, and the joiner that is left at the end has to go as well.
  ann.rooms.SetNickname(coder);
  ann.rooms.CreateRoom("A", Hidden());
  ann.Expect({"joined"});
  EXPECT_EQ(ann.rooms.CurrentRoom()->players.at(0).nickname, std::string(62, 'A') + "\U0001F469");
}

TEST_P(RoomsContract, WhatDoesNotFitTheStateIsRefused) {
  Rooms& rooms = Connected("Ann").rooms;
  EXPECT_FALSE(rooms.Connect());
  EXPECT_FALSE(rooms.RaiseEvent(1, {}));
  EXPECT_FALSE(rooms.LeaveRoom());
  EXPECT_FALSE(rooms.CreateRoom(std::string(65, 'x'), {}));
  EXPECT_FALSE(rooms.JoinRoom(""));
  // A name of 64 characters is the longest allowed. While this request is under way, another one
  // is refused.
  EXPECT_TRUE(rooms.CreateRoom(std::string(64, 'x'), {}));
  EXPECT_FALSE(rooms.JoinRandomRoom({}, 2));
}

TEST_P(RoomsContract, DisconnectingCancelsWhatIsUnderWayAndTheClientCanReturn) {
  Player& ann = Connected("\t" + std::string(200, 'A'));
  ann.rooms.CreateRoom("A", {});
  // The request has not been answered yet, so disconnected must be the only signal, with no joined
  // before or after it.
  ann.rooms.Disconnect();
  ann.Expect({"disconnected"});
  ann.rooms.Connect();
  ann.rooms.Disconnect();
  ann.Expect({"disconnected"});

  ann.rooms.SetInBackground(true);
  ann.rooms.Connect();
  ann.Expect({"connected"});
  EXPECT_TRUE(ann.rooms.FetchServerTimestamp());
  ann.rooms.CreateRoom("B", {});
  ann.Expect({"joined"});
  // The tab at the front is dropped without using up one of the 64 places.
  EXPECT_EQ(ann.rooms.CurrentRoom()->players.at(0).nickname, std::string(64, 'A'));
}

}  // namespace tarnwick
