/*
 * Steers the client of the rooms service through searching, friendly matches and leaving. Each
 * request stores what is wanted and goes through Begin, which either starts at once or, while the
 * last room is still being left, keeps the step in startAfterLeave_. A step that needs a
 * connection first asks for one with Connect. The client's signals, connected once in OnCreate,
 * bring the results back, and the flags tell those handlers which request is under way.
 */
#include "online/session/network_manager.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/engine/node.h"
#include "services/account/device_board_host.h"
#include "services/account/player_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/config/configuration_manager.h"

namespace tarnwick::Dunmere::Networking {
namespace {

constexpr std::chrono::seconds kBackgroundKeepAlive{30};
constexpr int kFriendlyJoinRetries = 4;

Rooms& Client() { return Service<Rooms>(); }

// Gives no name unless a match is active or the computer plays, so OpponentName's fallback is not
// offered outside a match.
std::optional<std::string> OpponentAtTheTable() {
  const NetworkManager* session = NetworkManager::Instance();
  if (!session || !(session->IsGameActive() || session->IsBotOpponent())) return std::nullopt;
  return session->OpponentName();
}

}  // namespace

NetworkManager* NetworkManager::Instance() { return SharedInstance<NetworkManager>().Get(); }

bool NetworkManager::IsServer() { return Client().IsMasterClient(); }

int NetworkManager::PlayerCount() { return Client().PlayerCount(); }

std::string NetworkManager::RoomVariant() {
  const auto& room = Client().CurrentRoom();
  if (!room) return {};
  const auto variant = room->properties.find(kVariantProperty);
  return variant != room->properties.end() ? variant->second : std::string();
}

// The computer's name comes first, then that of the first player who is not the local one. Outside
// a room, or alone in it, the result is "Opponent".
std::string NetworkManager::OpponentName() const {
  if (isBotOpponent_) return opponentName_;
  if (const auto& room = Client().CurrentRoom()) {
    for (const RoomPlayer& player : room->players) {
      if (player.number != room->localPlayer) return player.nickname;
    }
  }
  return "Opponent";
}

void NetworkManager::OnCreate() {
  ConfigurationManager::Initialize();
  // A second session destroys its node before it connects any signal, so each event is handled by
  // one session only.
  if (InstanceExists()) return GetNode().Destroy();
  PublishInstance();
  DeviceBoardHost::SetOpponentName(OpponentAtTheTable);

  Rooms& client = Client();
  client.ConnectedToMaster.connect(On(&NetworkManager::OnConnectedToMaster));
  client.Disconnected.connect(On(&NetworkManager::OnDisconnected));
  client.JoinedRoom.connect(On(&NetworkManager::OnJoinedRoom));
  client.CreateRoomFailed.connect(On(&NetworkManager::OnCreateRoomFailed));
  client.JoinRoomFailed.connect(On(&NetworkManager::OnJoinRoomFailed));
  client.JoinRandomFailed.connect(On(&NetworkManager::OnJoinRandomFailed));
  client.LeftRoom.connect(On(&NetworkManager::OnLeftRoom));
  client.PlayerEnteredRoom.connect(On(&NetworkManager::OnPlayerEnteredRoom));
  client.PlayerLeftRoom.connect(On(&NetworkManager::OnPlayerLeftRoom));
  client.EventReceived.connect(On(&NetworkManager::OnEvent));
}

void NetworkManager::OnStart() {
  Client().SetKeepAliveInBackground(kBackgroundKeepAlive);
  Client().SetNickname(PlayerManager::GetPlayerName());
}

void NetworkManager::OnPause(bool paused) {
  Client().SetInBackground(paused);
  if (!paused) return;
  // Stays set after the return to the foreground, until Connect makes an attempt or JoinGame
  // starts a search.
  userBackgrounded_ = true;
  Client().FetchServerTimestamp();
}

void NetworkManager::Connect() {
  if (Client().IsConnectedAndReady() || isConnecting_) return;
  Client().SetGameVersion(kGameVersion);
  isConnecting_ = Client().Connect();
  userBackgrounded_ = false;
  // When the attempt cannot even start, a search is given up here instead of waiting for a
  // connection.
  if (!isConnecting_ && isSearchingForMatch_) GiveUp();
}

void NetworkManager::JoinGame(std::string variant, bool canCreate) {
  gameVariant_ = std::move(variant);
  canCreateVariant_ = canCreate;
  userBackgrounded_ = isFriendlyGame_ = isBotOpponent_ = false;
  Begin(&NetworkManager::StartSearch);
}

void NetworkManager::CreateFriendlyGame(std::string variant, std::string name) {
  gameVariant_ = std::move(variant);
  BeginFriendly(std::move(name), true);
}

void NetworkManager::JoinFriendlyGame(std::string name) {
  friendlyGameAttemptsLeft_ = kFriendlyJoinRetries;
  BeginFriendly(std::move(name), false);
}

void NetworkManager::BeginFriendly(std::string name, bool created) {
  friendlyGameName_ = std::move(name);
  createdFriendlyGame_ = created;
  triedTooOften_.reset();
  isFriendlyGame_ = true;
  isBotOpponent_ = false;
  Begin(&NetworkManager::StartFriendly);
}

void NetworkManager::Begin(Step start) {
  // The player may have changed a name that the service refused.
  Client().SetNickname(PlayerManager::GetPlayerName());
  isNicknameRefused_ = false;
  // Until the last room has been left the client can neither connect nor enter another, and the
  // news of that leave would end the new search.
  if (isLeaving_) {
    // StartSearch sets this again if it has to connect. A later request replaces the waiting step,
    // so only the newest one is kept.
    isSearchingForMatch_ = false;
    startAfterLeave_ = start;
    return;
  }
  (this->*start)();
}

void NetworkManager::StartSearch() {
  if (Client().IsConnectedAndReady() && connectedToMaster_) return JoinRandomRoom();
  isSearchingForMatch_ = true;
  Connect();
}

void NetworkManager::StartFriendly() {
  const Step step = createdFriendlyGame_ ? &NetworkManager::CreateFriendlyRoom
                                         : &NetworkManager::JoinFriendlyRoom;
  if (Client().IsOnMasterServer()) return (this->*step)();
  // Connecting must not be taken for a random search, so the flag is cleared and the friendly step
  // waits on its own for the master server.
  isSearchingForMatch_ = false;
  Connect();
  Defer(OnceOnMasterServer(step));
}

void NetworkManager::CreateBotOpponent() {
  isBotOpponent_ = true;
  // The fraction is cut off, so a draw of 12345.7 gives "Guest12345"; the bounds keep the number
  // at five digits.
  opponentName_ = fmt::format("Guest{}", static_cast<int>(RandomRange(10'000.0f, 20'000.0f)));
}

// When no leave can be started, the whole connection is closed instead.
void NetworkManager::LeaveGame() {
  DropWaitingStart();
  if (Client().LeaveRoom()) {
    isLeaving_ = true;
  } else {
    Disconnect();
  }
}

void NetworkManager::Disconnect() {
  DropWaitingStart();
  if (Client().IsConnected()) {
    DisconnectClient();
  } else {
    // With no connection to close, the handler is called directly, so the session still goes
    // through its ending.
    OnDisconnected(DisconnectCause::None);
  }
}

void NetworkManager::CancelGame() {
  DropWaitingStart();
  isSearchingForMatch_ = false;
  // The |= keeps a leave that is already under way: a second cancel, for which LeaveRoom returns
  // false, must not clear the flag.
  isLeaving_ |= Client().LeaveRoom();
}

// A step can wait in two places, in a deferred routine or for the end of a leave, and both are
// emptied.
void NetworkManager::DropWaitingStart() {
  StopRoutine(deferred_);
  startAfterLeave_ = nullptr;
}

void NetworkManager::DisconnectClient() {
  // Set before the call, so that a Disconnected signal raised within it already finds the flag.
  isLeaving_ = true;
  Client().Disconnect();
}

void NetworkManager::FailedToSend() {
  Log::Warning("Failed to send Message. Disconnecting");
  Disconnect();
}

}  // namespace tarnwick::Dunmere::Networking
