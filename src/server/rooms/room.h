// A room, the peers in it, and the directory in which rooms are found.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/rooms/limits.h"
#include "server/support/throttle.h"
#include "server/support/time.h"

namespace tarnwick::server {

// The way to one client. No call may come back into the hub before it has returned.
class PeerLink {
 public:
  virtual ~PeerLink() = default;
  virtual void Send(std::string message) = 0;
  // Asks for a sign of life.
  virtual void Ping() = 0;
  virtual void Close(std::string_view reason) = 0;
};

using RoomProperties = std::map<std::string, std::string>;

struct Search {
  RoomProperties properties;
  int maxPlayers;  // 0: any
};

struct Room;

struct Peer {
  PeerLink* link;
  std::string address;  // the client's, as far as limits are concerned
  Instant lastHeard;
  Allowance traffic;
  std::chrono::seconds allowedSilence = room_limits::kSilence;
  // The frames of a message whose last frame is still to come.
  std::optional<Instant> unfinishedSince;
  std::size_t unfinishedBytes = 0;
  std::string version;  // empty until the peer has said hello

  std::shared_ptr<Room> room;
  int number = 0;
  std::string nickname;
  std::optional<Search> failedSearch;
};

struct Room {
  bool Suits(const Search& search) const;

  std::string version;
  std::string name;
  bool visible;
  int maxPlayers;
  RoomProperties properties;
  std::vector<std::string> listed;

  // In order of arrival. The first is the master.
  std::vector<Peer*> members;
  int arrivals = 0;
  // It has been full. Its match has begun, and a stranger could make nothing of it.
  bool closed = false;
};

// Clients of different game versions never see each other's rooms.
class RoomDirectory {
 public:
  std::shared_ptr<Room> Named(const std::string& version, const std::string& name) const;
  // The one that has waited longest.
  std::shared_ptr<Room> Matching(const std::string& version, const Search& search) const;

  void Add(const std::shared_ptr<Room>& room);
  void Close(Room& room);
  // Frees the name. Removing a room twice is harmless.
  void Remove(Room& room);

 private:
  std::map<std::pair<std::string, std::string>, std::shared_ptr<Room>> byName_;
  std::vector<std::shared_ptr<Room>> waiting_;
};

}  // namespace tarnwick::server
