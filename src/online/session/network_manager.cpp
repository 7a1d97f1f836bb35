#include "online/session/network_manager.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/engine/node.h"
#include "services/account/player_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/config/configuration_manager.h"
#include "services/storage/device_board_host.h"

namespace tarnwick::Dunmere::Networking {
namespace {

constexpr std::chrono::seconds kBackgroundKeepAlive{30};
constexpr float kRandomCreationDelay = 5;
constexpr float kFriendlyRetryDelay = 3;
constexpr int kFriendlyJoinRetries = 4;

Rooms& Client() { return Service<Rooms>(); }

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
  userBackgrounded_ = true;
  Client().FetchServerTimestamp();
}

void NetworkManager::Connect() {
  if (Client().IsConnectedAndReady() || isConnecting_) return;
  Client().SetGameVersion(kGameVersion);
  isConnecting_ = Client().Connect();
  userBackgrounded_ = false;
  if (!isConnecting_ && isSearchingForMatch_) GiveUp();
}

void NetworkManager::JoinGame(std::string variant, bool canCreate) {
  gameVariant_ = std::move(variant);
  canCreateVariant_ = canCreate;
  userBackgrounded_ = isFriendlyGame_ = isBotOpponent_ = false;
  if (Client().IsConnectedAndReady() && connectedToMaster_) return JoinRandomRoom();
  isSearchingForMatch_ = true;
  Connect();
}

void NetworkManager::CreateFriendlyGame(std::string variant, std::string name) {
  gameVariant_ = std::move(variant);
  BeginFriendly(std::move(name), true, &NetworkManager::CreateFriendlyRoom);
}

void NetworkManager::JoinFriendlyGame(std::string name) {
  friendlyGameAttemptsLeft_ = kFriendlyJoinRetries;
  BeginFriendly(std::move(name), false, &NetworkManager::JoinFriendlyRoom);
}

void NetworkManager::BeginFriendly(std::string name, bool created, Step step) {
  friendlyGameName_ = std::move(name);
  createdFriendlyGame_ = created;
  isFriendlyGame_ = true;
  isBotOpponent_ = false;
  if (Client().IsOnMasterServer()) return (this->*step)();
  isSearchingForMatch_ = false;
  Connect();
  Defer(OnceOnMasterServer(step));
}

void NetworkManager::CreateBotOpponent() {
  isBotOpponent_ = true;
  opponentName_ = fmt::format("Guest{}", static_cast<int>(RandomRange(10'000.0f, 20'000.0f)));
}

void NetworkManager::LeaveGame() {
  StopRoutine(deferred_);
  if (!Client().LeaveRoom()) Disconnect();
}

void NetworkManager::Disconnect() {
  StopRoutine(deferred_);
  if (Client().IsConnected()) {
    Client().Disconnect();
  } else {
    OnDisconnected(DisconnectCause::None);
  }
}

void NetworkManager::CancelGame() {
  StopRoutine(deferred_);
  isSearchingForMatch_ = false;
  Client().LeaveRoom();
}

void NetworkManager::FailedToSend() {
  Log::Warning("Failed to send Message. Disconnecting");
  Disconnect();
}

void NetworkManager::OnConnectedToMaster() {
  connectedToMaster_ = true;
  isConnecting_ = false;
  if (isSearchingForMatch_) JoinRandomRoom();
}

void NetworkManager::OnDisconnected(DisconnectCause) {
  StopRoutine(deferred_);
  if (isSearchingForMatch_) GiveUp();
  isGameActive_ = isConnecting_ = connectedToMaster_ = false;
  connectionLost();
}

void NetworkManager::OnCreateRoomFailed(const RoomFailure& failure) {
  if (isFriendlyGame_) {
    isSearchingForMatch_ = false;
    matchCreationFailed(failure.message);
  } else if (isSearchingForMatch_) {
    Defer(After(kRandomCreationDelay, &NetworkManager::CreateRandomRoom));
  }
}

void NetworkManager::OnJoinRoomFailed(const RoomFailure& failure) {
  if (friendlyGameAttemptsLeft_ > 0) {
    --friendlyGameAttemptsLeft_;
    return Defer(OnceOnMasterServer(&NetworkManager::JoinFriendlyRoom));
  }
  AnalyticsManager::LogOnlineJoinRoomFailed(failure.code);
  GiveUp();
}

void NetworkManager::OnJoinRandomFailed(const RoomFailure&) {
  if (!canCreateVariant_) return GiveUp();
  if (Client().IsOnMasterServer()) return CreateRandomRoom();
  Defer(After(kRandomCreationDelay, &NetworkManager::CreateRandomRoom));
}

void NetworkManager::OnJoinedRoom() {
  isSearchingForMatch_ = false;
  matchJoinVariant(RoomVariant());
  // A listener may have left a room that it does not like.
  if (!Client().InRoom()) return;
  if (PlayerCount() == 1) return matchCreated();
  matchJoined();
  StartWhenFull();
}

void NetworkManager::OnPlayerEnteredRoom(const RoomPlayer&) {
  if (IsServer()) StartWhenFull();
}

void NetworkManager::OnLeftRoom() {
  isGameActive_ = false;
  Client().Disconnect();
  matchStopped();
}

void NetworkManager::OnPlayerLeftRoom(const RoomPlayer&) {
  isGameActive_ = false;
  Client().Disconnect();
  opponentLeft();
}

void NetworkManager::OnEvent(const RoomEvent&) { userBackgrounded_ = false; }

void NetworkManager::JoinRandomRoom() {
  if (!Client().JoinRandomRoom({{kVariantProperty, gameVariant_}}, kMultiplayerMaxPlayers)) {
    OnJoinRandomFailed({});
  }
}

void NetworkManager::CreateRandomRoom() {
  const RoomOptions options{.maxPlayers = kMultiplayerMaxPlayers,
                            .properties = {{kVariantProperty, gameVariant_}},
                            .listed = {kVariantProperty}};
  if (!Client().CreateRoom({}, options)) GiveUp();
}

void NetworkManager::CreateFriendlyRoom() {
  const RoomOptions options{.visible = false,
                            .maxPlayers = kMultiplayerMaxPlayers,
                            .properties = {{kVariantProperty, gameVariant_}}};
  if (!Client().CreateRoom(ToUpper(friendlyGameName_), options)) GiveUp();
}

void NetworkManager::JoinFriendlyRoom() {
  if (!Client().JoinRoom(ToUpper(friendlyGameName_))) OnJoinRoomFailed({});
}

void NetworkManager::StartWhenFull() {
  if (PlayerCount() != kMultiplayerMaxPlayers) return;
  isGameActive_ = true;
  matchReady();
}

void NetworkManager::GiveUp() {
  isSearchingForMatch_ = false;
  matchJoinFailed();
}

void NetworkManager::Defer(Routine wait) {
  StopRoutine(deferred_);
  deferred_ = StartRoutine(std::move(wait));
}

Routine NetworkManager::After(float seconds, Step step) {
  co_await Seconds(seconds);
  (this->*step)();
}

Routine NetworkManager::OnceOnMasterServer(Step step) {
  do {
    co_await Seconds(kFriendlyRetryDelay);
  } while (!Client().IsOnMasterServer());
  (this->*step)();
}

}  // namespace tarnwick::Dunmere::Networking
