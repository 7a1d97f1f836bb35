// The player's session with the rooms service: it finds, creates, joins and leaves two-player
// matches. Once created it lasts for the whole run.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include <sigc++/sigc++.h>

#include "platform/engine/long_lived.h"
#include "platform/external/rooms.h"

namespace tarnwick::Dunmere::Networking {

class NetworkManager : public LongLived<NetworkManager> {
 public:
  static constexpr int kMultiplayerMaxPlayers = 2;
  // Only games of one version are matched.
  static constexpr const char* kGameVersion = "1";
  // Every room has this property, which holds the name of a GameVariant.
  static constexpr const char* kVariantProperty = "variant";

  static NetworkManager* Instance();
  static bool InstanceExists() { return Instance() != nullptr; }
  // The room's master sends the configuration and deals.
  static bool IsServer();

  bool IsBotOpponent() const { return isBotOpponent_; }
  bool UserBackgrounded() const { return userBackgrounded_; }
  bool IsConnected() const { return connectedToMaster_; }
  bool IsGameActive() const { return isGameActive_; }
  bool IsFriendlyGame() const { return isFriendlyGame_; }
  bool CreatedFriendlyGame() const { return createdFriendlyGame_; }
  // As the player typed it.
  const std::string& FriendlyGameName() const { return friendlyGameName_; }
  // Set when the last friendly creation or join was refused because too many names of matches were
  // tried from the player's network: how long until the service takes another (zero: it did not
  // say). Retrying sooner would only be refused again.
  const std::optional<std::chrono::seconds>& TriedTooOften() const { return triedTooOften_; }
  static int PlayerCount();
  static bool HasSufficientPlayers() { return PlayerCount() >= kMultiplayerMaxPlayers; }
  std::string OpponentName() const;
  // The service refused the player's name, as it would show to the opponent, and so the last search
  // or friendly match failed.
  bool IsNicknameRefused() const { return isNicknameRefused_; }

  void Connect();
  // Searches for a room of the variant and, with `canCreate`, opens one when there is none.
  void JoinGame(std::string variant, bool canCreate);
  // A friendly match's name is the same in any capitals.
  void CreateFriendlyGame(std::string variant, std::string name);
  void JoinFriendlyGame(std::string name);
  void CreateBotOpponent();

  // A search or friendly match asked for while the last room is still being left goes ahead once
  // it has been. Each of these three also drops a creation or join that is waiting.
  void LeaveGame();
  void Disconnect();
  void CancelGame();
  void FailedToSend();

  // Every leave ends with matchStopped or opponentLeft, followed by connectionLost.
  sigc::signal<void()> connectionLost;
  sigc::signal<void()> opponentLeft;
  sigc::signal<void()> matchStopped;
  sigc::signal<void()> matchJoinFailed;
  sigc::signal<void(const std::string& message)> matchCreationFailed;
  // On entering a room: matchJoinVariant, then matchCreated when alone in it or else matchJoined.
  sigc::signal<void(const std::string& variant)> matchJoinVariant;
  sigc::signal<void()> matchCreated;
  sigc::signal<void()> matchJoined;
  sigc::signal<void()> matchReady;

 protected:
  // Empty outside a room.
  static std::string RoomVariant();

  virtual void OnJoinedRoom();
  virtual void OnEvent(const RoomEvent& event);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override;

  using Step = void (NetworkManager::*)();

  void OnConnectedToMaster();
  void OnDisconnected(DisconnectCause cause);
  void OnCreateRoomFailed(const RoomFailure& failure);
  void OnJoinRoomFailed(const RoomFailure& failure);
  void OnJoinRandomFailed(const RoomFailure& failure);
  void OnLeftRoom();
  void OnPlayerEnteredRoom(const RoomPlayer& player);
  void OnPlayerLeftRoom(const RoomPlayer& player);

  void Begin(Step start);
  void StartSearch();
  void StartFriendly();
  void DropWaitingStart();
  void DisconnectClient();
  void JoinRandomRoom();
  void CreateRandomRoom();
  void CreateFriendlyRoom();
  void JoinFriendlyRoom();
  void StartWhenFull();
  void GiveUp();
  // True, having given up, when the failure is the refusal of the player's name.
  bool GiveUpForTheNickname(const RoomFailure& failure);

  // At most one step waits at a time.
  void Defer(Routine wait);
  Routine After(float seconds, Step step);
  Routine OnceOnMasterServer(Step step);
  void BeginFriendly(std::string name, bool created);

  bool isConnecting_ = false;
  bool isSearchingForMatch_ = false;
  bool connectedToMaster_ = false;
  bool userBackgrounded_ = false;
  std::string gameVariant_;
  bool canCreateVariant_ = true;
  bool isGameActive_ = false;
  bool isFriendlyGame_ = false;
  bool createdFriendlyGame_ = false;
  std::string friendlyGameName_;
  int friendlyGameAttemptsLeft_ = 0;
  std::optional<std::chrono::seconds> triedTooOften_;
  bool isBotOpponent_ = false;
  bool isNicknameRefused_ = false;
  std::string opponentName_;
  RoutineId deferred_ = RoutineId::None;
  // From a leave or a disconnection asked for until the client is disconnected.
  bool isLeaving_ = false;
  // A search or a friendly match that waits for that.
  Step startAfterLeave_ = nullptr;
};

}  // namespace tarnwick::Dunmere::Networking
