/*
 * Plays the server side of the rooms: it keeps the hosted rooms and decides who may create, find
 * and enter them. MemoryRooms::Poll passes each request that is due to the Handle overload for its
 * type. Answers go out through the client's Notify, which only queues them, so no game code runs
 * while the hub is changing its rooms. Membership changes only in Enter and Remove, and both tell
 * the other members. Clients are recognised by their address, and searches stay within the
 * client's game version.
 */
#include <algorithm>
#include <utility>

#include "platform/core/shown_name.h"
#include "support/doubles/memory_rooms.h"

namespace tarnwick {
namespace {

// A wanted property counts only if the room lists its key and holds the same value: a room with
// the right value under an unlisted key does not suit. A maxPlayers of 0 in the search accepts any
// size, and a search without properties accepts any visible room of that size. Whether the room is
// closed is left to the caller.
bool Suits(const RoomOptions& options, const RoomRequests::JoinRandom& search) {
  const auto isListed = [&](const auto& wanted) {
    return std::ranges::count(options.listed, wanted.first) > 0 &&
           std::ranges::count(options.properties, wanted) > 0;
  };
  return options.visible && (search.maxPlayers == 0 || search.maxPlayers == options.maxPlayers) &&
         std::ranges::all_of(search.properties, isListed);
}

// Gives the first match, or null. The pointer leads into the list itself, so adding or erasing
// elements can make it stale.
template <class List, class Predicate>
auto* FindIf(List& list, Predicate predicate) {
  const auto found = std::ranges::find_if(list, predicate);
  return found == list.end() ? nullptr : &*found;
}

RoomNotices::Failed Failure(std::int16_t code, std::string message) {
  return {{code, std::move(message)}};
}

}  // namespace

// As the server refuses a name that would show nothing or hide something.
bool MemoryRoomHub::RefusesNickname(MemoryRooms& client, const std::string& nickname) {
  // An empty nickname is let through. When this returns true the client has its failure notice
  // already, so callers just return.
  if (nickname.empty() || ProblemWith(nickname) == NameProblem::None) return false;
  client.Notify(Failure(RoomFailure::kNicknameRefused, "Your name cannot be shown to others."));
  return true;
}

// The version stored here limits every later lookup for this client. The clock gains a millisecond
// each time it is told, so no two answers carry the same time.
void MemoryRoomHub::Handle(MemoryRooms& client, const RoomRequests::Connect& request) {
  client.gameVersion_ = request.gameVersion;
  client.failedSearch_.reset();
  client.Notify(RoomNotices::Welcome{++time_});
}

// Two games may both search in vain and then both create a room, which would leave each waiting
// alone. So an unnamed creation that suits the client's own failed search repeats that search
// first: the first game opens room-1, and the second enters it instead of opening room-2.
void MemoryRoomHub::Handle(MemoryRooms& client, const RoomRequests::Create& request) {
  if (RefusesNickname(client, request.nickname)) return;
  const bool named = !request.name.empty();
  if (named && Named(client, request.name)) {
    return client.Notify(Failure(RoomFailure::kNameTaken, "A match of that name exists already."));
  }
  if (const auto& search = client.failedSearch_;
      search && !named && Suits(request.options, *search)) {
    if (HostedRoom* room = Matching(client, *search)) return Enter(client, *room, request.nickname);
  }
  const std::string name = named ? request.name : "room-" + std::to_string(++roomsNamed_);
  // The room starts without members, and Remove sweeps out empty rooms, so its creator enters at
  // once. Adding may move the other rooms, so no pointer to a room may be kept across this line.
  rooms_.push_back({client.gameVersion_, name, request.options});
  Enter(client, rooms_.back(), request.nickname);
}

// Visibility is not asked about: a hidden room can still be entered by its name.
void MemoryRoomHub::Handle(MemoryRooms& client, const RoomRequests::Join& request) {
  if (RefusesNickname(client, request.nickname)) return;
  HostedRoom* room = Named(client, request.name);
  if (!room) {
    return client.Notify(Failure(RoomFailure::kNoSuchRoom, "There is no match of that name."));
  }
  // Closed stays set once the room has filled. While both players of a room for two are present a
  // third is told it is full; after one leaves, the name is gone and the lookup above fails
  // instead.
  if (room->closed) return client.Notify(Failure(RoomFailure::kRoomFull, "That match is full."));
  Enter(client, *room, request.nickname);
}

void MemoryRoomHub::Handle(MemoryRooms& client, const RoomRequests::JoinRandom& request) {
  if (RefusesNickname(client, request.nickname)) return;
  if (HostedRoom* room = Matching(client, request)) return Enter(client, *room, request.nickname);
  // Kept for a Create that may follow. Entering a room or connecting again forgets it.
  client.failedSearch_ = request;
  client.Notify(Failure(RoomFailure::kNoMatch, "No match was found."));
}

// Left is sent even if the client was in no room, as Remove then does nothing.
void MemoryRoomHub::Handle(MemoryRooms& client, const RoomRequests::Leave&) {
  Remove(client);
  client.Notify(RoomNotices::Left{});
}

void MemoryRoomHub::Handle(MemoryRooms& client, const RoomEvent& event) {
  for (const Member& member : RoomOf(client)->members) {
    if (member.client != &client) member.client->Notify(event);
  }
}

void MemoryRoomHub::Handle(MemoryRooms& client, const RoomRequests::FetchTime&) {
  client.Notify(RoomNotices::Time{++time_});
}

void MemoryRoomHub::Handle(MemoryRooms& client, const RoomRequests::Disconnect&) {
  client.CutConnection();
}

MemoryRoomHub::HostedRoom* MemoryRoomHub::Named(const MemoryRooms& client,
                                                const std::string& name) {
  return FindIf(rooms_, [&](const HostedRoom& room) {
    return room.gameVersion == client.gameVersion_ && room.name == name;
  });
}

// Rooms are kept in order of creation, so the oldest that suits wins.
MemoryRoomHub::HostedRoom* MemoryRoomHub::Matching(const MemoryRooms& client,
                                                   const RoomRequests::JoinRandom& search) {
  return FindIf(rooms_, [&](const HostedRoom& room) {
    return room.gameVersion == client.gameVersion_ && !room.closed && Suits(room.options, search);
  });
}

MemoryRoomHub::HostedRoom* MemoryRoomHub::RoomOf(const MemoryRooms& client) {
  return FindIf(rooms_, [&](const HostedRoom& room) {
    return std::ranges::count(room.members, &client, &Member::client) > 0;
  });
}

// Numbers count arrivals and are not reused: if player 2 leaves, the next to enter is 3. The
// others are told before the newcomer is added, so it hears of itself only through Joined.
void MemoryRoomHub::Enter(MemoryRooms& client, HostedRoom& room, const std::string& nickname) {
  const RoomPlayer player{++room.arrivals, nickname};
  for (const Member& member : room.members)
    member.client->Notify(RoomNotices::PlayerEntered{player});
  room.members.push_back({&client, player});
  // With maxPlayers 2 the second entry closes the room. With 0 it never closes, as there is at
  // least one member by now.
  room.closed = std::ssize(room.members) == room.options.maxPlayers;
  client.failedSearch_.reset();

  Room view{.name = room.name,
            .maxPlayers = room.options.maxPlayers,
            .properties = room.options.properties,
            .localPlayer = player.number,
            .master = room.members.front().player.number};
  for (const Member& member : room.members) view.players.push_back(member.player);
  client.Notify(RoomNotices::Joined{view});
}

void MemoryRoomHub::Remove(const MemoryRooms& client) {
  HostedRoom* room = RoomOf(client);
  if (!room) return;
  const auto leaver = std::ranges::find(room->members, &client, &Member::client);
  // Copied because erasing the member ends the iterator, while the notices still need the player.
  const RoomPlayer player = leaver->player;
  room->members.erase(leaver);
  // The leaver is out already, so the front is the longest-staying member left, who is the master:
  // when 1 leaves 1, 2 and 3, the others hear that 2 leads.
  for (const Member& member : room->members) {
    member.client->Notify(RoomNotices::PlayerLeft{player, room->members.front().player.number});
  }
  // A finished room gives its name up for a rematch.
  if (room->closed) room->name.clear();
  std::erase_if(rooms_, [](const HostedRoom& hosted) { return hosted.members.empty(); });
}

}  // namespace tarnwick
