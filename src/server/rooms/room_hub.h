// Brings players together in rooms and relays their events. It knows nothing of cards, and nothing
// of sockets or clocks either. For one thread.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "server/rooms/room.h"
#include "server/rooms/tried_names.h"
#include "server/support/input.h"

namespace tarnwick::server {

class RoomHub {
 public:
  // Without the limits kept for an address, as for a load from one machine.
  explicit RoomHub(bool limitAddresses = true) : limitAddresses_(limitAddresses) {}

  // The link must stay alive until it is disconnected or closed. After that the hub ignores it.
  void Connect(PeerLink& link, std::string address, Instant now);
  void Disconnect(PeerLink& link);

  // Whoever sends something malformed, or too much, is closed. A message may come in frames: each
  // one but the last is a part, and the last brings the whole message.
  void ReceivePart(PeerLink& link, std::size_t bytes, Instant now);
  void Receive(PeerLink& link, std::string_view message, Instant now);
  // A ping or a pong.
  void ReceiveSignOfLife(PeerLink& link, Instant now);

  // Pings the quiet and closes the dead. To be called every second.
  void Sweep(Instant now);

 private:
  Peer* Find(PeerLink& link);
  bool Admit(Peer& peer, std::size_t frameBytes, std::size_t messageBytes, Instant now);
  void Drop(PeerLink& link, std::string_view reason);
  void Dispatch(Peer& peer, const Json& message, Instant now);

  void Create(Peer& peer, const Json& message, Instant now);
  void Join(Peer& peer, const Json& message, Instant now);
  void JoinRandom(Peer& peer, const Json& message);
  void Enter(Peer& peer, const std::shared_ptr<Room>& room, std::string nickname);
  void Leave(Peer& peer);
  bool MayTryAName(const Peer& peer, const std::string& name, Instant now) const;
  void CountATriedName(const Peer& peer, const std::string& name, Instant now);
  void RefuseTooOften(const Peer& peer, const char* op, Instant now);

  std::unordered_map<PeerLink*, Peer> peers_;
  RoomDirectory directory_;
  bool limitAddresses_;
  TriedNames triedNames_{room_limits::kTriedNames};
};

}  // namespace tarnwick::server
