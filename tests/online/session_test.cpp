/*
 * Plays two sessions against each other through rooms held in memory. A test calls one peer's
 * session, steps both games with Run, and compares what each peer has heard since it was last
 * asked. Both peers are built on one OutsideWorld, which is how they find each other's rooms.
 * Faults and delays are scripted on a single peer's rooms, so the other sees just their
 * consequences.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "online/protocol/game_messages.h"
#include "online/protocol/tarnwick_network_manager.h"
#include "support/doubles/outside_doubles.h"
#include "support/headless/headless.h"

namespace tarnwick::Dunmere::Networking {
namespace {

using Operation = MemoryRooms::Operation;
using Outcome = MemoryRooms::Outcome;
using testing::ElementsAre;
using testing::IsEmpty;

// A device with nothing on it but a session, whose callbacks it writes down.
struct Peer {
  // Members are initialised in the order of their declaration, so the game exists before Install
  // is called, and the session is added to its scene after that.
  explicit Peer(const OutsideWorld& world) : rooms(OutsideDoubles::Install(world).rooms) {
    for (const auto& [signal, name] : {std::pair{&session.connectionLost, "lost"},
                                       {&session.opponentLeft, "left"},
                                       {&session.matchStopped, "stopped"},
                                       {&session.matchJoinFailed, "failed"},
                                       {&session.matchCreated, "created"},
                                       {&session.matchJoined, "joined"},
                                       {&session.matchReady, "ready"},
                                       {&session.configurationReceived, "configuration"},
                                       {&session.moveReceived, "move"},
                                       {&session.forfeitReceived, "forfeit"}}) {
      signal->connect([this, name] { heard.emplace_back(name); });
    }
    // These two signals carry text, which is noted as it is. A "Banking" among the names is
    // therefore the variant that was announced.
    const auto note = [this](const std::string& text) { heard.push_back(text); };
    session.matchJoinVariant.connect(note);
    session.matchCreationFailed.connect(note);
  }

  // Makes this peer's game current before every call on the session, so ann-> and bob-> can be
  // mixed freely. Access through the dot does not switch games.
  TarnwickNetworkManager* operator->() {
    game.MakeCurrent();
    return &session;
  }

  // Empties the list as it returns it, so each check sees only what came after the one before.
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  // Declared before the game and so destroyed after it: a signal raised while the game is torn
  // down still has a list to write to.
  std::vector<std::string> heard;
  Headless game;
  MemoryRooms& rooms;
  TarnwickNetworkManager& session =
      game.Scene().AddChild("Session").AddComponent<TarnwickNetworkManager>();
};

class Session : public testing::Test {
 protected:
  // Counts sixty frames to the second, so the default half second is 30 frames for each peer.
  // Ann's frame comes first.
  void Run(float seconds = 0.5f) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      ann.game.Frame();
      bob.game.Frame();
    }
  }

  // Ann's room needs the first Run to come into being, as Bob's search, with false, creates none
  // and would fail.
  void Match() {
    ann->JoinGame("Banking", true);
    Run();
    bob->JoinGame("Banking", false);
    Run();
  }

  // Drops the signals of the meeting itself, so a test begins with empty lists.
  void StartMatch() {
    Match();
    ann.Heard();
    bob.Heard();
  }

  // Goes past the session straight to the rooms, so a test can send what a session would not, such
  // as a configuration from the peer who joined.
  static void Raise(Peer& from, const RoomEvent& event) {
    from.rooms.RaiseEvent(event.code, event.content);
  }

  // Must stay above the peers, whose constructors use it.
  OutsideWorld world;
  Peer ann{world};
  Peer bob{world};
};

TEST_F(Session, TwoSearchesMeetAndEachSideHearsOfTheMatchAndOfItsEndOnce) {
  Match();
  EXPECT_THAT(ann.Heard(), ElementsAre("Banking", "created", "ready"));
  EXPECT_THAT(bob.Heard(), ElementsAre("Banking", "joined", "ready"));
  EXPECT_TRUE(ann->IsServer());
  EXPECT_FALSE(bob->IsServer());

  // The one who leaves hears "stopped", the one left behind hears "left", and for both the
  // connection then ends.
  bob->LeaveGame();
  Run();
  EXPECT_THAT(bob.Heard(), ElementsAre("stopped", "lost"));
  EXPECT_THAT(ann.Heard(), ElementsAre("left", "lost"));
  EXPECT_FALSE(ann->IsGameActive());
}

TEST_F(Session, ASearchFailsWithoutARoomToJoinOrAConnectionAndCanBeTriedAgain) {
  ann->JoinGame("Regular", true);
  // The one open room is for Regular, so a search for Banking that may not create a room has
  // nothing to join.
  bob->JoinGame("Banking", false);
  Run();
  EXPECT_THAT(bob.Heard(), ElementsAre("failed"));

  bob->Disconnect();
  Run();
  // Throws away whatever the disconnection reported, so the next check is about the refusal alone.
  bob.Heard();
  bob.rooms.Script(Operation::Connect, Outcome::Refuse);
  bob->JoinGame("Regular", true);
  // No frame has run since the search, so a refused connection must be reported within the call.
  EXPECT_THAT(bob.Heard(), ElementsAre("failed"));
  bob.rooms.Script(Operation::Connect, Outcome::Normal);
  bob->JoinGame("Regular", true);
  Run();
  EXPECT_TRUE(bob->IsGameActive());
}

TEST_F(Session, AFriendlyMatchIsHiddenAndFoundByItsNameInAnyCapitalsOnALaterTry) {
  // Bob searches five seconds before the room exists and must not report a failure meanwhile. The
  // names also differ in the capitals of a letter outside ASCII.
  bob->JoinFriendlyGame("Zoë's table");
  Run(5);
  ann->CreateFriendlyGame("Regular", "ZOË'S Table");
  Run(8);
  EXPECT_THAT(bob.Heard(), ElementsAre("Regular", "joined", "ready"));
  EXPECT_TRUE(ann->CreatedFriendlyGame());
  EXPECT_FALSE(bob->CreatedFriendlyGame());
}

TEST_F(Session, AMissingFriendlyMatchIsGivenUpAfterFiveTries) {
  // Connecting beforehand keeps that time out of the measurement. The search must still be silent
  // after 11.5 seconds and have failed by 13.
  ann->Connect();
  Run();
  ann->JoinFriendlyGame("nobody");
  Run(11.5f);
  EXPECT_THAT(ann.Heard(), IsEmpty());
  Run(1.5f);
  EXPECT_THAT(ann.Heard(), ElementsAre("failed"));
}

// The service refuses every name for a while, so a retry would only be refused again.
TEST_F(Session, AFriendlyMatchRefusedForTooManyTriesEndsAtOnceAndSaysHowLongToWait) {
  for (const Operation operation : {Operation::Join, Operation::Create}) {
    ann.rooms.Script(operation, Outcome::TriedTooOften);
    if (operation == Operation::Join) {
      ann->JoinFriendlyGame("porch");
    } else {
      ann->CreateFriendlyGame("Regular", "porch");
    }
    // Longer than all five tries of an ordinary search, so a repeated attempt would have time to
    // show.
    Run(20);
    EXPECT_THAT(ann.Heard(), operation == Operation::Join
                                 ? ElementsAre("failed", "lost")
                                 : ElementsAre("Too many names of matches were tried.", "lost"));
    EXPECT_EQ(ann->TriedTooOften(), MemoryRooms::kScriptedWait);
    ann.rooms.Script(operation, Outcome::Normal);
  }
  // A new search clears the old waiting time at once, before any frame has run.
  ann->JoinFriendlyGame("porch");
  EXPECT_EQ(ann->TriedTooOften(), std::nullopt);
}

TEST_F(Session, CancellingDropsACreationThatIsStillWaiting) {
  ann->CreateFriendlyGame("Regular", "late");
  // No frame runs in between, so the creation is still waiting when it is cancelled. The hub's
  // count then proves that no room appeared later.
  ann->CancelGame();
  Run(10);
  EXPECT_EQ(world.roomHub->RoomCount(), 0);
}

TEST_F(Session, ASearchBegunAsTheLastRoomIsLeftHearsNothingOfThatLeaveAndGoesAhead) {
  for (const bool cancelledAgain : {false, true}) {
    ann->JoinGame("Regular", true);
    Run();
    ann.Heard();
    // The delay keeps the leave under way while the next search begins, which is the overlap under
    // test.
    ann.rooms.SetDelay(10);
    ann->LeaveGame();
    ann->CreateFriendlyGame("Regular", "porch");
    if (cancelledAgain) ann->CancelGame();
    Run(6);
    ann.rooms.SetDelay(0);
    EXPECT_THAT(ann.Heard(), cancelledAgain ? ElementsAre("stopped", "lost")
                                            : ElementsAre("Regular", "created"));
    EXPECT_EQ(world.roomHub->RoomCount(), cancelledAgain ? 0 : 1);
    // Closes the room of the first pass, so the second starts from an empty hub.
    ann->LeaveGame();
    Run();
  }
}

TEST_F(Session, AConfigurationCountsOnceFromTheMasterForTheRoomsVariant) {
  StartMatch();
  // Bob is not the master, so Ann must ignore this. Of Ann's three, Switch does not fit the room,
  // the first Banking counts and the second comes too late.
  Raise(bob, ConfigurationMessage(GameVariant::Banking));
  for (const auto variant : {GameVariant::Switch, GameVariant::Banking, GameVariant::Banking}) {
    Raise(ann, ConfigurationMessage(variant));
  }
  Run();
  EXPECT_THAT(ann.Heard(), IsEmpty());
  EXPECT_THAT(bob.Heard(), ElementsAre("configuration"));
  // The message names just the variant, so Bob's own session supplies the rest.
  EXPECT_EQ(bob->Configuration(),
            GameConfiguration(GameType::Online, GameVariant::Banking, Difficulty::Easy, 1, 2));
  EXPECT_EQ(bob->Variant(), GameVariant::Banking);
}

TEST_F(Session, AForfeitSilencesQueuedMovesAndTheNextRoomStartsEmpty) {
  StartMatch();
  ann->SendConfiguration({GameType::Online, GameVariant::Banking, Difficulty::Easy});
  ann->SendMove(KnockMove(0));
  // A bare event without content, which must not disturb the real moves around it.
  Raise(ann, MakeEvent(EventCodes::Knock));
  ann->SendMove(EndRoundMove(0));
  Run();
  ann->SendMove(SwapMove(0));
  ann->SendForfeit();
  Run();
  EXPECT_THAT(bob.Heard(), ElementsAre("configuration", "move", "forfeit"));
  // The forfeit stops further announcements but does not clear the queue: the knock can still be
  // read.
  EXPECT_EQ(bob->GetPendingMove()->moveType, MoveType::Knock);
  EXPECT_TRUE(bob->HasPendingMoves());

  ann->LeaveGame();
  Run();
  Match();
  // The moves left over from the last room would otherwise be played in this one.
  EXPECT_FALSE(bob->HasPendingMoves());
  EXPECT_EQ(bob->Configuration(), std::nullopt);
}

TEST_F(Session, AMessageThatCannotBeSentEndsTheConnection) {
  StartMatch();
  ann.rooms.Script(Operation::RaiseEvent, Outcome::Refuse);
  ann->SendMove(KnockMove(0));
  Run();
  EXPECT_TRUE(ann.game.GetLog().Contains("Failed to send Message. Disconnecting"));
  // There is no "stopped" here, as there is after a leave that was asked for. Bob sees an ordinary
  // departure.
  EXPECT_THAT(ann.Heard(), ElementsAre("lost"));
  EXPECT_THAT(bob.Heard(), ElementsAre("left", "lost"));
}

}  // namespace
}  // namespace tarnwick::Dunmere::Networking
