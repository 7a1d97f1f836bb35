// What a game and the realtime multiplayer service say to each other.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace tarnwick {

using RoomProperties = std::map<std::string, std::string, std::less<>>;

struct RoomOptions {
  // A room that is not visible can only be joined by its name.
  bool visible = true;
  int maxPlayers = 2;
  RoomProperties properties;
  // The properties by which a random join may find the room.
  std::vector<std::string> listed;
};

struct RoomPlayer {
  bool operator==(const RoomPlayer&) const = default;

  // Counts from 1 in order of arrival.
  int number = 0;
  std::string nickname;
};

struct Room {
  std::string name;
  int maxPlayers = 0;
  RoomProperties properties;
  // In order of arrival, the local player included.
  std::vector<RoomPlayer> players;
  int localPlayer = 0;
  // The creator, and after them whoever has been there longest.
  int master = 0;
};

struct RoomEvent {
  using Content = std::map<std::string, std::variant<std::string, std::int32_t>, std::less<>>;

  bool operator==(const RoomEvent&) const = default;

  std::uint8_t code = 0;
  Content content;
  // The number of the player who raised it.
  int sender = 0;
};

struct RoomFailure {
  static constexpr std::int16_t kNoMatch = 1;
  static constexpr std::int16_t kNoSuchRoom = 2;
  static constexpr std::int16_t kRoomFull = 3;
  static constexpr std::int16_t kNameTaken = 4;
  // Too many names were tried from the player's network. The connection ends.
  static constexpr std::int16_t kTooManyTries = 6;
  // The player's name would show nothing to the others, or hide something from them.
  static constexpr std::int16_t kNicknameRefused = 7;

  std::int16_t code = 0;
  // Fit to show a player.
  std::string message;
  // When the service said how long until it takes another try. Zero: it did not.
  std::chrono::seconds retryAfter{0};
};

enum class DisconnectCause { None, ByClient, Unreachable, ConnectionLost };

// From the game to the service.
namespace RoomRequests {

struct Connect {
  std::string gameVersion;
};
struct Create {
  std::string name;
  RoomOptions options;
  std::string nickname;
};
struct Join {
  std::string name;
  std::string nickname;
};
struct JoinRandom {
  RoomProperties properties;
  int maxPlayers;
  std::string nickname;
};
struct Leave {};
struct FetchTime {};
// How long the game may now fall silent. Zero: no longer than usual.
struct Background {
  std::chrono::seconds keepAlive;
};
struct Disconnect {};

using Any = std::variant<Connect, Create, Join, JoinRandom, Leave, RoomEvent, FetchTime, Background,
                         Disconnect>;

}  // namespace RoomRequests

// From the service to the game.
namespace RoomNotices {

struct Welcome {
  std::chrono::milliseconds serverTime;
};
struct Time {
  std::chrono::milliseconds serverTime;
};
struct Joined {
  Room room;
};
// The answer to whichever creation or join is under way.
struct Failed {
  RoomFailure failure;
};
struct Left {};
struct PlayerEntered {
  RoomPlayer player;
};
struct PlayerLeft {
  RoomPlayer player;
  int master;
};
// The last notice of every connection, and of every attempt at one.
struct Closed {};

using Any =
    std::variant<Welcome, Time, Joined, Failed, Left, PlayerEntered, PlayerLeft, RoomEvent, Closed>;

}  // namespace RoomNotices
}  // namespace tarnwick
