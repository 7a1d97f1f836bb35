// The realtime multiplayer service: rooms in which players meet and send each other events.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <sigc++/sigc++.h>

#include "platform/external/room_messages.h"

namespace tarnwick {

// An operation that returns false was refused, and nothing follows from it. One that returns true
// ends in one of its signals, or in Disconnected. Signals are raised as a Reply is called, with the
// state already changed, and their handlers may call any operation.
//
// This class keeps the client's state. A subclass only carries the messages.
class Rooms {
 public:
  static constexpr std::size_t kMaxNameCharacters = 64;

  virtual ~Rooms() = default;

  // Only games of one version meet. It applies from the next Connect.
  void SetGameVersion(std::string version) { gameVersion_ = std::move(version); }
  // It applies from the next room, and is cut to kMaxNameCharacters.
  void SetNickname(std::string_view nickname);
  void SetKeepAliveInBackground(std::chrono::seconds time) { keepAlive_ = time; }
  // For the application's pause and resume. A paused game may stop polling for the time above.
  void SetInBackground(bool inBackground);

  // From Connect until Disconnected.
  bool IsConnected() const { return state_ != State::Disconnected; }
  // On the master server or in a room, and not on the way to or from either.
  bool IsConnectedAndReady() const { return IsOnMasterServer() || InRoom(); }
  // Free to create or join a room.
  bool IsOnMasterServer() const { return state_ == State::OnMasterServer; }
  // From JoinedRoom until LeaveRoom, Disconnect or Disconnected.
  bool InRoom() const { return room_.has_value(); }
  const std::optional<Room>& CurrentRoom() const { return room_; }
  int PlayerCount() const { return room_ ? static_cast<int>(room_->players.size()) : 0; }
  bool IsMasterClient() const { return room_ && room_->master == room_->localPlayer; }
  // Since 1970, as of the connection or the last fetch.
  std::chrono::milliseconds ServerTimestamp() const { return serverTime_; }

  // Refused while IsConnected.
  bool Connect();
  // What has been sent still arrives. Of what is on its way here, only Disconnected is raised.
  void Disconnect();
  bool FetchServerTimestamp();

  // These three need IsOnMasterServer, and refuse a name that is too long. A room that has once
  // been full takes nobody else.
  //
  // With an empty name the service chooses one. If that follows a failed random join, and another
  // player has meanwhile made the very room that was searched for, that room is joined instead.
  bool CreateRoom(const std::string& name, const RoomOptions& options);
  bool JoinRoom(const std::string& name);
  bool JoinRandomRoom(const RoomProperties& properties, int maxPlayers);

  // These two need InRoom. Events reach the other players reliably and in order, and before the
  // news that their sender has left.
  bool RaiseEvent(std::uint8_t code, RoomEvent::Content content);
  bool LeaveRoom();

  sigc::signal<void()> ConnectedToMaster;
  sigc::signal<void(DisconnectCause)> Disconnected;
  sigc::signal<void()> JoinedRoom;
  sigc::signal<void(const RoomFailure&)> CreateRoomFailed;
  sigc::signal<void(const RoomFailure&)> JoinRoomFailed;
  sigc::signal<void(const RoomFailure&)> JoinRandomFailed;
  // The client is on the master server again.
  sigc::signal<void()> LeftRoom;
  sigc::signal<void(const RoomPlayer&)> PlayerEnteredRoom;
  sigc::signal<void(const RoomPlayer&)> PlayerLeftRoom;
  sigc::signal<void(const RoomEvent&)> EventReceived;

 protected:
  // False refuses the operation. Must not call Receive.
  virtual bool Send(const RoomRequests::Any& request) = 0;
  // A notice that does not fit the state is ignored.
  void Receive(const RoomNotices::Any& notice);

 private:
  enum class State {
    Disconnected,
    Connecting,
    OnMasterServer,
    Creating,
    Joining,
    JoiningRandom,
    InRoom,
    Leaving,
    Disconnecting,
  };

  bool Begin(State from, State to, const RoomRequests::Any& request);
  bool IsGreeted() const;
  bool IsEntering() const;
  void ReportBackground();

  void On(const RoomNotices::Welcome& welcome);
  void On(const RoomNotices::Time& time);
  void On(const RoomNotices::Joined& joined);
  void On(const RoomNotices::Failed& failed);
  void On(const RoomNotices::Left&);
  void On(const RoomNotices::PlayerEntered& entered);
  void On(const RoomNotices::PlayerLeft& left);
  void On(const RoomEvent& event);
  void On(const RoomNotices::Closed&);

  std::string gameVersion_ = "1";
  std::string nickname_;
  std::chrono::seconds keepAlive_{0};
  bool inBackground_ = false;
  State state_ = State::Disconnected;
  std::optional<Room> room_;
  std::chrono::milliseconds serverTime_{0};
};

}  // namespace tarnwick
