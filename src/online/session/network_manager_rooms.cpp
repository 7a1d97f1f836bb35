// How the session follows the rooms service's answers, and the steps that it takes in a room.
#include "online/session/network_manager.h"
#include "platform/core/text.h"
#include "services/analytics/analytics_manager.h"

namespace tarnwick::Dunmere::Networking {
namespace {

// In seconds. It spaces out repeated creations, and also delays the first one when a random join
// fails away from the master server.
constexpr float kRandomCreationDelay = 5;
constexpr float kFriendlyRetryDelay = 3;

Rooms& Client() { return Service<Rooms>(); }

}  // namespace

void NetworkManager::OnConnectedToMaster() {
  connectedToMaster_ = true;
  isConnecting_ = false;
  // A search that was waiting for the connection goes on from here.
  if (isSearchingForMatch_) JoinRandomRoom();
}

void NetworkManager::OnDisconnected(DisconnectCause) {
  // A retry still waiting must not fire once the connection is gone.
  StopRoutine(deferred_);
  isLeaving_ = false;
  // The step is taken out of startAfterLeave_ before it runs, so that a later disconnection does
  // not repeat it. The flags are reset first, so that it starts from a disconnected state. This
  // path raises neither matchJoinFailed nor connectionLost.
  if (const Step start = std::exchange(startAfterLeave_, nullptr)) {
    isGameActive_ = isConnecting_ = connectedToMaster_ = false;
    return (this->*start)();
  }
  if (isSearchingForMatch_) GiveUp();
  isGameActive_ = isConnecting_ = connectedToMaster_ = false;
  connectionLost();
}

void NetworkManager::OnCreateRoomFailed(const RoomFailure& failure) {
  if (GiveUpForTheNickname(failure)) return;
  if (failure.code == RoomFailure::kTooManyTries) triedTooOften_ = failure.retryAfter;
  // A friendly game reports the failure and stops. A random search tries again after the delay,
  // for as long as creation fails and the search is still on.
  if (isFriendlyGame_) {
    isSearchingForMatch_ = false;
    matchCreationFailed(failure.message);
  } else if (isSearchingForMatch_) {
    Defer(After(kRandomCreationDelay, &NetworkManager::CreateRandomRoom));
  }
}

void NetworkManager::OnJoinRoomFailed(const RoomFailure& failure) {
  if (GiveUpForTheNickname(failure)) return;
  if (failure.code == RoomFailure::kTooManyTries) {
    triedTooOften_ = failure.retryAfter;
    // With no attempts left, the code below falls through to the log entry and gives up instead of
    // retrying.
    friendlyGameAttemptsLeft_ = 0;
  }
  // The counter holds further tries: with 2 left, two failures each schedule a retry and the third
  // gives up.
  if (friendlyGameAttemptsLeft_ > 0) {
    --friendlyGameAttemptsLeft_;
    return Defer(OnceOnMasterServer(&NetworkManager::JoinFriendlyRoom));
  }
  AnalyticsManager::LogOnlineJoinRoomFailed(failure.code);
  GiveUp();
}

// Finding no room is the usual way to become the host: the player opens a room of the same
// variant, unless canCreateVariant_ forbids it.
void NetworkManager::OnJoinRandomFailed(const RoomFailure& failure) {
  if (GiveUpForTheNickname(failure)) return;
  if (!canCreateVariant_) return GiveUp();
  if (Client().IsOnMasterServer()) return CreateRandomRoom();
  Defer(After(kRandomCreationDelay, &NetworkManager::CreateRandomRoom));
}

void NetworkManager::OnJoinedRoom() {
  isSearchingForMatch_ = false;
  matchJoinVariant(RoomVariant());
  // A listener may have left a room that it does not like.
  if (!Client().InRoom()) return;
  // Alone in the room means that this player opened it. The match then starts from
  // OnPlayerEnteredRoom, once the opponent arrives.
  if (PlayerCount() == 1) return matchCreated();
  matchJoined();
  StartWhenFull();
}

void NetworkManager::OnPlayerEnteredRoom(const RoomPlayer&) {
  if (IsServer()) StartWhenFull();
}

void NetworkManager::OnLeftRoom() {
  isGameActive_ = false;
  DisconnectClient();
  // When a next step is waiting, leaving is only a stage on the way to it, so matchStopped is not
  // raised.
  if (!startAfterLeave_) matchStopped();
}

void NetworkManager::OnPlayerLeftRoom(const RoomPlayer&) {
  isGameActive_ = false;
  DisconnectClient();
  opponentLeft();
}

void NetworkManager::OnEvent(const RoomEvent&) { userBackgrounded_ = false; }

void NetworkManager::JoinRandomRoom() {
  if (!Client().JoinRandomRoom({{kVariantProperty, gameVariant_}}, kMultiplayerMaxPlayers)) {
    // A request refused on the spot takes the same path as a failure that the service reports
    // later.
    OnJoinRandomFailed({});
  }
}

void NetworkManager::CreateRandomRoom() {
  // The variant is listed as well as set, because it is the property by which JoinRandomRoom looks
  // for rooms.
  const RoomOptions options{.maxPlayers = kMultiplayerMaxPlayers,
                            .properties = {{kVariantProperty, gameVariant_}},
                            .listed = {kVariantProperty}};
  if (!Client().CreateRoom({}, options)) GiveUp();
}

void NetworkManager::CreateFriendlyRoom() {
  const RoomOptions options{.visible = false,
                            .maxPlayers = kMultiplayerMaxPlayers,
                            .properties = {{kVariantProperty, gameVariant_}}};
  // Both this and JoinFriendlyRoom put the name in upper case, so players who type "abc" and "ABC"
  // meet in one room.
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
  // Cleared before the event, so that a listener that begins a new search does not have it undone
  // here.
  isSearchingForMatch_ = false;
  matchJoinFailed();
}

// No room would take the name, so trying again or creating one would only fail again.
bool NetworkManager::GiveUpForTheNickname(const RoomFailure& failure) {
  if (failure.code != RoomFailure::kNicknameRefused) return false;
  isNicknameRefused_ = true;
  GiveUp();
  return true;
}

// At most one step waits at a time: a new one replaces the one before.
void NetworkManager::Defer(Routine wait) {
  StopRoutine(deferred_);
  deferred_ = StartRoutine(std::move(wait));
}

Routine NetworkManager::After(float seconds, Step step) {
  co_await Seconds(seconds);
  (this->*step)();
}

Routine NetworkManager::OnceOnMasterServer(Step step) {
  // The wait comes before the check, so even a client already on the master server pauses 3
  // seconds. One that gets there after 4 seconds goes on at 6.
  do {
    co_await Seconds(kFriendlyRetryDelay);
  } while (!Client().IsOnMasterServer());
  (this->*step)();
}

}  // namespace tarnwick::Dunmere::Networking
