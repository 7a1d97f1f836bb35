// The opponent on another device, as the table knows them: the link to the match's session, the
// check on every move that they send, and the watch on an opponent who stays connected but no
// longer moves. Their own move timer makes a move for them after 30 seconds, so a turn that runs
// well past that means that their game has stopped.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <sigc++/sigc++.h>

#include "cardgame/rules/game_board.h"
#include "online/protocol/tarnwick_network_manager.h"
#include "platform/engine/handle.h"
#include "table/dialogs/disconnect_alert_dialog.h"

namespace tarnwick {

class OnlineOpponent {
 public:
  // Their turn's time, and a grace for a slow connection.
  static constexpr float kPatience = 30 + 15;

  // What the table does when the match tells it something. A lost connection and a departed
  // opponent both come as connectionLost.
  struct Callbacks {
    sigc::slot<void()> configurationReceived;
    sigc::slot<void()> moveReceived;
    sigc::slot<void()> forfeitReceived;
    sigc::slot<void()> connectionLost;
  };

  void Link(TarnwickNetworkManager& session, const Callbacks& callbacks);
  // Forgets the session and leaves the match, linked or not.
  void Close();

  // The session stays linked after the connection has gone, until its last moves have been played.
  bool IsLinked() const { return static_cast<bool>(session_); }
  TarnwickNetworkManager& Session() const { return *session_; }
  // Moves are exchanged with them.
  bool IsConnected() const { return connected_; }
  // The connection has gone and what they sent before is being played out.
  bool HasLeft() const { return IsLinked() && !connected_; }
  // This side is the match's master, which sends the configuration and deals.
  bool IsServer() const { return server_; }
  // The deals come from them, as long as they are there.
  bool Deals() const { return connected_ && !server_; }
  // False when the connection had already gone.
  bool LoseConnection() { return std::exchange(connected_, false); }

  void Send(const Move& move) const;
  void SendForfeit() const;
  void RecordFriendlyGame(GameVariant variant) const;
  // After they have gone: refunds the stake for a draw, and otherwise finishes the board.
  void EndWithout(GameBoard& board, OutcomeType ending) const;

  // The oldest move that they sent and the board has not yet taken, or null.
  MovePtr TakeMove();
  // Whether the board may take the move from them: their own seat's, legal, no deal when this side
  // deals, and one joker a match. A joker that it lets through is noted.
  bool Accept(const GameBoard& board, const Move& move);
  static int Seat(const GameBoard& board) { return 1 - board.MyPlayerId(); }

  // From the moment that the table waits for their move, unless it already does.
  void Watch();
  void StopWatching() { waited_.reset(); }
  // Each fixed step. True once, as the wait for a connected opponent runs out.
  bool Stalled(float seconds);
  // How long the watch has yet to wait; none while it is not watching.
  std::optional<float> SecondsUntilStalled() const;

 private:
  Handle<TarnwickNetworkManager> session_;
  std::vector<sigc::connection> callbacks_;
  bool server_ = false;
  bool connected_ = false;
  bool usedJoker_ = false;
  std::optional<float> waited_;
};

}  // namespace tarnwick
