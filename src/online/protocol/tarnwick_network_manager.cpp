/*
 * Carries one match over the room's events. Outgoing moves become messages and go through Send,
 * where a failure ends the connection. Incoming events pass through OnEvent to Receive, which
 * raises a signal, takes over the configuration, or queues a move for GetPendingMove. The
 * isActive_ flag ties these together: a configuration sets it, a forfeit from either side clears
 * it, and moves are announced only while it is set.
 */
#include "online/protocol/tarnwick_network_manager.h"

#include "online/protocol/game_messages.h"
#include "platform/core/enums.h"
#include "platform/core/log.h"
#include "services/storage/game_access_layer.h"

namespace tarnwick::Dunmere::Networking {
namespace {

constexpr int kGuestSeat = 1;

void LogRefresh(const char* what, const Move& move) {
  const auto* refresh = move.As<RefreshMove>();
  if (!refresh) return;
  Log::Info("{}", what);
  Log::Info("{}", refresh->faceUp ? "True" : "False");
}

}  // namespace

// Null when there is no session yet or when it is of another kind.
TarnwickNetworkManager* TarnwickNetworkManager::Instance() {
  return dynamic_cast<TarnwickNetworkManager*>(NetworkManager::Instance());
}

void TarnwickNetworkManager::SendConfiguration(const GameConfiguration& config) {
  isActive_ = true;
  variant_ = config.Variant();
  // The guest also passes through here, and records the variant and becomes active without sending
  // anything.
  if (IsServer()) Send(ConfigurationMessage(config.Variant()));
}

void TarnwickNetworkManager::SendMove(const Move& move) {
  if (move.moveType == MoveType::Joker) Log::Info("Player = {}", move.player);
  LogRefresh("Sending refresh", move);
  if (auto message = MoveMessage(move)) Send(std::move(*message));
}

void TarnwickNetworkManager::SendForfeit() {
  isActive_ = false;
  Send(MakeEvent(EventCodes::Forfeit));
}

// Hands the oldest move over to the caller, or null when none waits.
MovePtr TarnwickNetworkManager::GetPendingMove() {
  if (pendingMoves_.empty()) return nullptr;
  MovePtr move = std::move(pendingMoves_.front());
  pendingMoves_.pop_front();
  return move;
}

void TarnwickNetworkManager::OnJoinedRoom() {
  // Cleared before the base class handles the entry, so that no listener it tells finds the last
  // match's configuration or moves.
  configuration_.reset();
  pendingMoves_.clear();
  NetworkManager::OnJoinedRoom();
}

void TarnwickNetworkManager::OnEvent(const RoomEvent& event) {
  NetworkManager::OnEvent(event);
  // A malformed message costs only itself: it is logged and dropped, and the session goes on.
  try {
    Receive(event);
  } catch (const DataError& error) {
    Log::Warning("Dropped message {} of the opponent: {}", event.code, error.what());
  }
}

void TarnwickNetworkManager::Send(RoomEvent event) {
  if (!Service<Rooms>().RaiseEvent(event.code, std::move(event.content))) FailedToSend();
}

void TarnwickNetworkManager::Receive(const RoomEvent& event) {
  switch (static_cast<EventCodes>(event.code)) {
    case EventCodes::Configuration:
      return ReceiveConfiguration(event);
    case EventCodes::Mornel:
      return mornelReceived();
    case EventCodes::Forfeit:
      isActive_ = false;
      return forfeitReceived();
    default:
      if (MovePtr move = ReadMove(event)) Queue(std::move(move));
  }
}

void TarnwickNetworkManager::ReceiveConfiguration(const RoomEvent& event) {
  const GameVariant variant = ReadConfiguration(event);
  const auto& room = Service<Rooms>().CurrentRoom();
  // The room is tested before its master is read. All checks come before the first assignment, so
  // a refused configuration changes nothing here.
  if (configuration_ || !room || event.sender != room->master ||
      Enums::Name(variant) != RoomVariant()) {
    throw DataError("a configuration comes once, from the master, for the room's variant");
  }
  configuration_.emplace(GameType::Online);
  configuration_->SetPlayerId(kGuestSeat);
  configuration_->SetDifficulty(Difficulty::Easy);
  configuration_->UpdateVariant(variant);
  variant_ = variant;
  GameAccessLayer::UpdateCurrentGameVariant(variant);
  isActive_ = true;
  configurationReceived();
}

void TarnwickNetworkManager::Queue(MovePtr move) {
  LogRefresh("Refresh recieved", *move);
  pendingMoves_.push_back(std::move(move));
  StartRoutine(AnnounceMove());
}

Routine TarnwickNetworkManager::AnnounceMove() {
  co_await NextFrame();
  // Tested after the wait, so a forfeit within that frame silences the signal. The move itself
  // stays in the queue.
  if (isActive_) moveReceived();
}

}  // namespace tarnwick::Dunmere::Networking
