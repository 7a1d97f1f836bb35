/*
 * Tracks one client's place in the room service as a state machine. An operation sends its request
 * and moves to a state of waiting; the notice that answers it arrives through Receive, completes
 * the move and raises a signal. Begin guards the operations that need one exact state, and the On
 * overloads drop notices that no longer fit. The state and room_ are set before a signal goes out,
 * because its handlers may start the next operation at once.
 */
#include "platform/external/rooms.h"

#include <algorithm>
#include <vector>

#include "platform/core/shown_name.h"
#include "platform/core/text.h"

namespace tarnwick {
namespace {

// These ranges hold for decoded characters only: in UTF-8, bytes from 0x80 to 0x9F also occur
// inside ordinary letters.
bool IsControl(char32_t character) {
  return character < U' ' || (character >= U'\x7f' && character <= U'\x9f');
}

// The nearest text that the service takes for a name.
std::string AsName(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  // Controls go before the cut, so they use up none of the limit: 66 characters of which 2 are
  // controls keep the other 64.
  std::erase_if(characters, IsControl);
  return EncodeUtf8(characters.substr(0, Rooms::kMaxNameCharacters));
}

}  // namespace

// A cut through an emoji's sequence would leave a joiner that the service refuses.
void Rooms::SetNickname(std::string_view nickname) {
  nickname_ = NameCut(AsName(nickname), kMaxNameCharacters);
}

void Rooms::SetInBackground(bool inBackground) {
  // A change before the greeting is only remembered here, and Welcome reports it.
  if (std::exchange(inBackground_, inBackground) != inBackground && IsGreeted()) ReportBackground();
}

bool Rooms::Connect() {
  return Begin(State::Disconnected, State::Connecting, RoomRequests::Connect{gameVersion_});
}

void Rooms::Disconnect() {
  if (state_ == State::Disconnected || state_ == State::Disconnecting) return;
  state_ = State::Disconnecting;
  // With no room and no entry under way, late room notices raise no signal, and only Closed ends
  // this state.
  room_.reset();
  Send(RoomRequests::Disconnect{});
}

bool Rooms::FetchServerTimestamp() { return IsGreeted() && Send(RoomRequests::FetchTime{}); }

bool Rooms::CreateRoom(const std::string& name, const RoomOptions& options) {
  // A name that AsName would alter is refused, not repaired, since the player would end up in a
  // room of another name.
  return name == AsName(name) && Begin(State::OnMasterServer, State::Creating,
                                       RoomRequests::Create{name, options, nickname_});
}

bool Rooms::JoinRoom(const std::string& name) {
  return !name.empty() && name == AsName(name) &&
         Begin(State::OnMasterServer, State::Joining, RoomRequests::Join{name, nickname_});
}

bool Rooms::JoinRandomRoom(const RoomProperties& properties, int maxPlayers) {
  return Begin(State::OnMasterServer, State::JoiningRandom,
               RoomRequests::JoinRandom{properties, maxPlayers, nickname_});
}

bool Rooms::RaiseEvent(std::uint8_t code, RoomEvent::Content content) {
  return room_ && Send(RoomEvent{code, std::move(content), room_->localPlayer});
}

bool Rooms::LeaveRoom() {
  // The room is given up only once the request is accepted; a refused one leaves the client in it.
  if (!Begin(State::InRoom, State::Leaving, RoomRequests::Leave{})) return false;
  room_.reset();
  return true;
}

void Rooms::Receive(const RoomNotices::Any& notice) {
  std::visit([this](const auto& kind) { On(kind); }, notice);
}

bool Rooms::Begin(State from, State to, const RoomRequests::Any& request) {
  // The state moves only after Send accepts, which is why Send must not call Receive: the answer
  // would meet the old state and be dropped.
  if (state_ != from || !Send(request)) return false;
  state_ = to;
  return true;
}

bool Rooms::IsGreeted() const {
  return IsConnected() && state_ != State::Connecting && state_ != State::Disconnecting;
}

void Rooms::ReportBackground() {
  Send(RoomRequests::Background{inBackground_ ? keepAlive_ : std::chrono::seconds(0)});
}

void Rooms::On(const RoomNotices::Welcome& welcome) {
  if (state_ != State::Connecting) return;
  state_ = State::OnMasterServer;
  serverTime_ = welcome.serverTime;
  if (inBackground_) ReportBackground();
  ConnectedToMaster();
}

void Rooms::On(const RoomNotices::Time& time) { serverTime_ = time.serverTime; }

void Rooms::On(const RoomNotices::Joined& joined) {
  if (!IsEntering()) return;
  state_ = State::InRoom;
  room_ = joined.room;
  JoinedRoom();
}

void Rooms::On(const RoomNotices::Failed& failed) {
  if (!IsEntering()) return;
  // The attempt is kept apart because a handler may change state_ again, for example by calling
  // CreateRoom from JoinRandomFailed.
  const State attempt = std::exchange(state_, State::OnMasterServer);
  if (attempt == State::Creating) CreateRoomFailed(failed.failure);
  if (attempt == State::Joining) JoinRoomFailed(failed.failure);
  if (attempt == State::JoiningRandom) JoinRandomFailed(failed.failure);
}

void Rooms::On(const RoomNotices::Left&) {
  if (state_ != State::Leaving) return;
  state_ = State::OnMasterServer;
  LeftRoom();
}

void Rooms::On(const RoomNotices::PlayerEntered& entered) {
  if (!room_) return;
  room_->players.push_back(entered.player);
  PlayerEnteredRoom(entered.player);
}

void Rooms::On(const RoomNotices::PlayerLeft& left) {
  if (!room_) return;
  std::erase(room_->players, left.player);
  // Set before the signal, so that a handler already sees whether this client has become the
  // master.
  room_->master = left.master;
  PlayerLeftRoom(left.player);
}

void Rooms::On(const RoomEvent& event) {
  if (room_) EventReceived(event);
}

void Rooms::On(const RoomNotices::Closed&) {
  // The state before the close decides the cause: Connecting gives Unreachable, while InRoom or
  // Joining gives ConnectionLost.
  const State before = std::exchange(state_, State::Disconnected);
  if (before == State::Disconnected) return;
  room_.reset();
  Disconnected(before == State::Disconnecting ? DisconnectCause::ByClient
               : before == State::Connecting  ? DisconnectCause::Unreachable
                                              : DisconnectCause::ConnectionLost);
}

bool Rooms::IsEntering() const {
  return state_ == State::Creating || state_ == State::Joining || state_ == State::JoiningRandom;
}

}  // namespace tarnwick
