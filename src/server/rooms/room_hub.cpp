/*
 * Keeps one Peer for each connected link and carries out what its messages ask for. Each frame
 * first passes Admit, which charges it against the peer's traffic, then a whole message goes
 * through the quick event reader or, failing that, through Dispatch. Rooms point to the peers in
 * the map, so a peer must leave its room before it is erased. Drop erases the peer, so after Admit
 * returns false, or after RefuseTooOften, no reference to that peer may be used.
 */
#include "server/rooms/room_hub.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/rooms/messages.h"
#include "server/rooms/quick_event.h"
#include "server/support/crypto.h"

namespace tarnwick::server {
namespace {

namespace messages = room_messages;
using messages::Failure;

constexpr int kChosenNameBytes = 16;

// The peer must still have its room set, but need not be among the members any more, as when Leave
// announces it.
void TellOthers(const Peer& peer, const std::string& message) {
  for (const Peer* member : peer.room->members) {
    if (member != &peer) member->link->Send(message);
  }
}

void Greet(Peer& peer, const Json& message) {
  if (TextMember(message, "op") != "hello") throw InputError("Say hello first.");
  // A version that is set marks the greeting as done, and from then on it also decides which rooms
  // the peer can find.
  peer.version = NameMember(message, "version", room_limits::kNameCharacters);
  peer.link->Send(messages::WithServerTime("welcome"));
}

void Relay(const Peer& peer, const Json& message) {
  // The event is checked even when the peer is in no room, so a malformed one closes the
  // connection there too.
  const std::string event = messages::RelayedEvent(message, peer);
  if (peer.room) TellOthers(peer, event);
}

void AllowSilence(Peer& peer, const Json& message) {
  const std::chrono::seconds asked(IntegerMember(message, "seconds", 0));
  // With the limits of 9 and 30 seconds, a request for 5 gives 9, 20 stays 20, and 60 gives 30.
  // Asking for 0 thus restores the usual limit.
  peer.allowedSilence = std::clamp(asked, room_limits::kSilence, room_limits::kBackgroundSilence);
}

}  // namespace

void RoomHub::Connect(PeerLink& link, std::string address, Instant now) {
  // An unordered_map does not move its elements when it grows, so the pointers that rooms hold to
  // peers stay good.
  peers_.try_emplace(&link, Peer{.link = &link, .address = std::move(address), .lastHeard = now});
}

void RoomHub::Disconnect(PeerLink& link) {
  const auto found = peers_.find(&link);
  if (found == peers_.end()) return;
  Leave(found->second);
  peers_.erase(found);
}

void RoomHub::ReceivePart(PeerLink& link, std::size_t bytes, Instant now) {
  Peer* peer = Find(link);
  if (!peer) return;
  const std::size_t sum = peer->unfinishedBytes + bytes;
  if (!Admit(*peer, bytes, sum, now)) return;
  peer->unfinishedBytes = sum;
  // Only the first part starts the clock, so sending further parts wins no more time.
  if (!peer->unfinishedSince) peer->unfinishedSince = now;
}

void RoomHub::Receive(PeerLink& link, std::string_view message, Instant now) {
  Peer* peer = Find(link);
  if (!peer) return;
  // Bytes that came in earlier parts are already paid for. After a part of 1000 bytes, a message
  // of 1500 in all is charged for 500 here, which makes 2 units.
  const std::size_t earlier = std::min(peer->unfinishedBytes, message.size());
  if (!Admit(*peer, message.size() - earlier, message.size(), now)) return;
  peer->unfinishedBytes = 0;
  peer->unfinishedSince.reset();
  try {
    // Before the greeting even a good event must go to Dispatch, which refuses it.
    if (!peer->version.empty()) {
      if (const auto event = messages::QuickRelayedEvent(message, peer->number)) {
        if (peer->room) TellOthers(*peer, *event);
        return;
      }
    }
    Dispatch(*peer, ParseObject(message), now);
  } catch (const InputError& error) {
    Drop(link, error.what());
  }
}

void RoomHub::ReceiveSignOfLife(PeerLink& link, Instant now) {
  // An empty frame still costs one unit, so pings are limited like other traffic.
  if (Peer* peer = Find(link)) Admit(*peer, 0, 0, now);
}

void RoomHub::Sweep(Instant now) {
  // Drop erases from peers_, which must not happen while the loop walks over it, so the links are
  // gathered first.
  std::vector<PeerLink*> dead;
  std::vector<PeerLink*> stalled;
  for (const auto& [link, peer] : peers_) {
    const auto silence = now - peer.lastHeard;
    // Silence of exactly the allowed length still passes. A peer that has not said hello gets no
    // ping, and so must speak up by itself.
    if (silence > peer.allowedSilence) {
      dead.push_back(link);
    } else if (peer.unfinishedSince && now - *peer.unfinishedSince >= room_limits::kUnfinished) {
      stalled.push_back(link);
    } else if (silence >= room_limits::kPingAfter && !peer.version.empty()) {
      link->Ping();
    }
  }
  for (PeerLink* link : dead) Drop(*link, "Silent for too long.");
  for (PeerLink* link : stalled) Drop(*link, "A message was left unfinished.");
}

// Null when the link is not, or no longer, a peer.
Peer* RoomHub::Find(PeerLink& link) {
  const auto found = peers_.find(&link);
  return found == peers_.end() ? nullptr : &found->second;
}

// A frame costs its units, and its message must stay within the size of one. Drops the peer when
// it has not the units to spend.
bool RoomHub::Admit(Peer& peer, std::size_t frameBytes, std::size_t messageBytes, Instant now) {
  // Up to 255 bytes cost 1 unit, 256 cost 2, and a full message of 4096 costs 17.
  const auto units = static_cast<int>(1 + frameBytes / room_limits::kBytesPerUnit);
  if (messageBytes > room_limits::kMessageBytes ||
      !peer.traffic.Take(room_limits::kTraffic, now, units)) {
    Drop(*peer.link, "Too much traffic.");
    return false;
  }
  peer.lastHeard = now;
  return true;
}

void RoomHub::Drop(PeerLink& link, std::string_view reason) {
  // The peer goes first, so that the others in its room are told and the hub no longer knows the
  // link when it closes.
  Disconnect(link);
  link.Close(reason);
}

void RoomHub::Dispatch(Peer& peer, const Json& message, Instant now) {
  if (peer.version.empty()) return Greet(peer, message);
  const std::string& op = TextMember(message, "op");
  if (op == "event") return Relay(peer, message);
  if (op == "create") return Create(peer, message, now);
  if (op == "join") return Join(peer, message, now);
  if (op == "joinRandom") return JoinRandom(peer, message);
  if (op == "background") return AllowSilence(peer, message);
  if (op == "time") return peer.link->Send(messages::WithServerTime("time"));
  if (op != "leave") throw InputError("There is no such operation.");
  Leave(peer);
  peer.link->Send(messages::Left());
}

void RoomHub::Create(Peer& peer, const Json& message, Instant now) {
  // Both readers run before any refusal, so malformed input closes the connection whatever state
  // the peer is in.
  auto room = std::make_shared<Room>(messages::ReadRoom(message));
  auto nickname = messages::ReadNickname(message);
  const auto fail = [&](Failure why) { peer.link->Send(messages::Failed("createFailed", why)); };
  if (peer.room) return fail(Failure::InARoom);
  if (!nickname) return fail(Failure::NicknameRefused);
  if (!room->name.empty()) {
    if (!MayTryAName(peer, room->name, now)) return RefuseTooOften(peer, "createFailed", now);
    // Counted before the lookup, so that a free name costs as much as a taken one.
    CountATriedName(peer, room->name, now);
  }
  // An empty name finds nothing here, because no room is added before it has a name.
  if (directory_.Named(peer.version, room->name)) return fail(Failure::NameTaken);

  // Two who search at the same moment both find nothing, and would then wait in a room each.
  const auto& search = peer.failedSearch;
  // If A and B both searched in vain and A has since created a room, B's request leads into A's
  // room. This holds only for a visible, unnamed room that would itself have met B's search.
  if (search && room->name.empty() && room->visible && room->Suits(*search)) {
    if (const auto other = directory_.Matching(peer.version, *search)) {
      return Enter(peer, other, *std::move(nickname));
    }
  }
  room->version = peer.version;
  if (room->name.empty()) room->name = RandomHex(kChosenNameBytes);
  directory_.Add(room);
  Enter(peer, room, *std::move(nickname));
}

void RoomHub::Join(Peer& peer, const Json& message, Instant now) {
  const std::string& name = NameMember(message, "name", room_limits::kNameCharacters);
  auto nickname = messages::ReadNickname(message);
  const auto fail = [&](Failure why) { peer.link->Send(messages::Failed("joinFailed", why)); };
  if (peer.room) return fail(Failure::InARoom);
  if (!nickname) return fail(Failure::NicknameRefused);
  // Beyond the limit even the right name is refused, or guessing would merely get slower.
  if (!MayTryAName(peer, name, now)) return RefuseTooOften(peer, "joinFailed", now);
  const auto room = directory_.Named(peer.version, name);
  if (!room || room->closed) {
    // Only a join that fails is counted. A closed room can still be found by name, which tells a
    // full match from one that does not exist.
    CountATriedName(peer, name, now);
    return fail(room ? Failure::RoomFull : Failure::NoSuchRoom);
  }
  Enter(peer, room, *std::move(nickname));
}

bool RoomHub::MayTryAName(const Peer& peer, const std::string& name, Instant now) const {
  return !limitAddresses_ || triedNames_.MayTry(peer.address, name, now);
}

void RoomHub::CountATriedName(const Peer& peer, const std::string& name, Instant now) {
  if (limitAddresses_) triedNames_.Count(peer.address, name, now);
}

void RoomHub::RefuseTooOften(const Peer& peer, const char* op, Instant now) {
  // The answer must be sent before the drop, which destroys the peer.
  peer.link->Send(messages::Failed(op, Failure::TooOften, triedNames_.Wait(peer.address, now)));
  Drop(*peer.link, "Too many names were tried.");
}

void RoomHub::JoinRandom(Peer& peer, const Json& message) {
  Search search = messages::ReadSearch(message);
  auto nickname = messages::ReadNickname(message);
  const auto fail = [&](Failure why) {
    peer.link->Send(messages::Failed("joinRandomFailed", why));
  };
  if (peer.room) return fail(Failure::InARoom);
  if (!nickname) return fail(Failure::NicknameRefused);
  if (const auto room = directory_.Matching(peer.version, search)) {
    return Enter(peer, room, *std::move(nickname));
  }
  // Kept for a create that may follow, which searches once more.
  peer.failedSearch = std::move(search);
  fail(Failure::NoMatch);
}

void RoomHub::Enter(Peer& peer, const std::shared_ptr<Room>& room, std::string nickname) {
  peer.room = room;
  // Numbers are not reused within a room: if three have come and number 2 leaves, the next is 4.
  peer.number = ++room->arrivals;
  peer.nickname = std::move(nickname);
  peer.failedSearch.reset();
  room->members.push_back(&peer);
  // Closing at the moment the room fills keeps it from taking one member too many, as the callers
  // enter only rooms that are not closed.
  if (std::ssize(room->members) == room->maxPlayers) directory_.Close(*room);
  peer.link->Send(messages::Joined(peer));
  TellOthers(peer, messages::PlayerEntered(peer));
}

void RoomHub::Leave(Peer& peer) {
  if (!peer.room) return;
  Room& room = *peer.room;
  // The peer goes out of the list first, so that the front is the master from now on. Its own room
  // pointer is reset last, since TellOthers reads it and it may be all that keeps the room alive.
  std::erase(room.members, &peer);
  // The name is free for a rematch even while somebody lingers in the finished room.
  if (room.members.empty() || room.closed) directory_.Remove(room);
  if (!room.members.empty()) TellOthers(peer, messages::PlayerLeft(peer, *room.members.front()));
  peer.room.reset();
}

}  // namespace tarnwick::server
