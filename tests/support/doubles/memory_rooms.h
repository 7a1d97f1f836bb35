// The rooms service in memory: one hub for all the games of a test, and a client for each.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "platform/external/rooms.h"

namespace tarnwick {

class MemoryRooms;

class MemoryRoomHub {
 public:
  int RoomCount() const { return static_cast<int>(rooms_.size()); }

 private:
  friend class MemoryRooms;

  struct Member {
    MemoryRooms* client;
    RoomPlayer player;
  };
  struct HostedRoom {
    std::string gameVersion;
    std::string name;
    RoomOptions options;
    std::vector<Member> members;
    int arrivals = 0;
    bool closed = false;
  };

  void Handle(MemoryRooms& client, const RoomRequests::Connect& request);
  void Handle(MemoryRooms& client, const RoomRequests::Create& request);
  void Handle(MemoryRooms& client, const RoomRequests::Join& request);
  void Handle(MemoryRooms& client, const RoomRequests::JoinRandom& request);
  void Handle(MemoryRooms& client, const RoomRequests::Leave&);
  void Handle(MemoryRooms& client, const RoomEvent& event);
  void Handle(MemoryRooms& client, const RoomRequests::FetchTime&);
  void Handle(MemoryRooms&, const RoomRequests::Background&) {}
  void Handle(MemoryRooms& client, const RoomRequests::Disconnect&);

  static bool RefusesNickname(MemoryRooms& client, const std::string& nickname);
  HostedRoom* Named(const MemoryRooms& client, const std::string& name);
  HostedRoom* Matching(const MemoryRooms& client, const RoomRequests::JoinRandom& search);
  HostedRoom* RoomOf(const MemoryRooms& client);
  void Enter(MemoryRooms& client, HostedRoom& room, const std::string& nickname);
  void Remove(const MemoryRooms& client);

  std::vector<HostedRoom> rooms_;
  int roomsNamed_ = 0;
  std::chrono::milliseconds time_{0};
};

// Nothing moves except in Poll, in which this client's requests reach the hub and its notices
// arrive. Call it once a frame, with this client's game current.
class MemoryRooms final : public Rooms {
 public:
  enum class Operation { Connect, Create, Join, JoinRandom, Leave, RaiseEvent, FetchTime };
  enum class Outcome {
    Normal,
    // The operation returns false.
    Refuse,
    // A creation or join ends in its failure signal; anything else loses the connection.
    Fail,
    // The request is lost on its way.
    StaySilent,
    // A creation or join is refused for too many tries, kScriptedWait, and the connection ends.
    TriedTooOften,
  };
  static constexpr std::int16_t kScriptedFailure = 99;
  static constexpr std::chrono::seconds kScriptedWait{6};

  // Without a hub to share, the game is alone in the world.
  explicit MemoryRooms(std::shared_ptr<MemoryRoomHub> hub = std::make_shared<MemoryRoomHub>());
  ~MemoryRooms() override;

  void Poll();

  // Each message, out or in, waits that many polls. Messages never overtake each other.
  void SetDelay(int polls) { SetRandomDelays(polls, polls, 0); }
  void SetRandomDelays(int minPolls, int maxPolls, std::uint64_t seed);
  // Holds until it is set back to Normal.
  void Script(Operation operation, Outcome outcome) { outcomes_[operation] = outcome; }
  // Loses what is under way in both directions. The room sees this player leave.
  void CutConnection();

  // Every request that was not refused, oldest first.
  const std::vector<RoomRequests::Any>& Requests() const { return requests_; }
  std::vector<RoomEvent> RaisedEvents() const;

 private:
  friend class MemoryRoomHub;

  template <class Message>
  struct Delayed {
    std::int64_t dueAtPoll;
    Message message;
  };

  bool Send(const RoomRequests::Any& request) override;
  void Notify(RoomNotices::Any notice);
  std::int64_t DrawDuePoll();

  std::shared_ptr<MemoryRoomHub> hub_;
  std::map<Operation, Outcome> outcomes_;
  std::vector<RoomRequests::Any> requests_;
  std::deque<Delayed<RoomRequests::Any>> outgoing_;
  std::deque<Delayed<RoomNotices::Any>> incoming_;
  std::int64_t polls_ = 0;
  int minDelay_ = 0;
  int maxDelay_ = 0;
  Random random_{0};
  bool open_ = false;

  // What the hub knows of this client.
  std::string gameVersion_;
  std::optional<RoomRequests::JoinRandom> failedSearch_;
};

}  // namespace tarnwick
