// The session that carries a game: it sends the local player's moves and queues the opponent's.
#pragma once

#include <deque>
#include <optional>

#include <sigc++/sigc++.h>

#include "cardgame/rules/game_configuration.h"
#include "cardgame/rules/moves.h"
#include "online/session/network_manager.h"

namespace tarnwick {
namespace Dunmere::Networking {

// Whatever one match left behind is forgotten on entering the next room.
class TarnwickNetworkManager final : public NetworkManager {
 public:
  static TarnwickNetworkManager* Instance();

  // The master's, once it has arrived. The guest always sits in seat 1.
  const std::optional<GameConfiguration>& Configuration() const { return configuration_; }
  // Of the configuration last sent or received.
  GameVariant Variant() const { return variant_; }

  // A message that cannot be sent ends the connection.
  void SendConfiguration(const GameConfiguration& config);
  void SendMove(const Move& move);
  void SendForfeit();

  // In the order received, and not yet held against any board.
  bool HasPendingMoves() const { return !pendingMoves_.empty(); }
  MovePtr GetPendingMove();

  sigc::signal<void()> configurationReceived;
  // A frame after each move was queued, unless either side has forfeited.
  sigc::signal<void()> moveReceived;
  sigc::signal<void()> forfeitReceived;
  sigc::signal<void()> mornelReceived;

 private:
  void OnJoinedRoom() override;
  void OnEvent(const RoomEvent& event) override;

  void Send(RoomEvent event);
  void Receive(const RoomEvent& event);
  void ReceiveConfiguration(const RoomEvent& event);
  void Queue(MovePtr move);
  Routine AnnounceMove();

  std::optional<GameConfiguration> configuration_;
  std::deque<MovePtr> pendingMoves_;
  bool isActive_ = true;
  GameVariant variant_ = GameVariant::Regular;
};

}  // namespace Dunmere::Networking

using Dunmere::Networking::NetworkManager;
using Dunmere::Networking::TarnwickNetworkManager;

}  // namespace tarnwick
