/*
 * Joins the table to the match's session and judges what comes back through it. Link connects the
 * table's callbacks to the session's signals; moves then leave through Send while connected_
 * holds, and arrive through TakeMove, which needs only session_, so moves already received can
 * still be taken after the connection has gone. The watch lives in waited_: empty means that
 * nobody is waiting, Watch sets it to zero and Stalled adds each step to it.
 */
#include "table/scene/online_opponent.h"

#include "economy/currency/currency_manager.h"
#include "platform/core/log.h"
#include "services/storage/game_access_layer.h"
#include "services/storage/settings_access_layer.h"

namespace tarnwick {

void OnlineOpponent::Link(TarnwickNetworkManager& session, const Callbacks& callbacks) {
  session_ = session;
  server_ = NetworkManager::IsServer();
  connected_ = true;
  callbacks_ = {session.connectionLost.connect(callbacks.connectionLost),
                session.opponentLeft.connect(callbacks.connectionLost),
                session.configurationReceived.connect(callbacks.configurationReceived),
                session.moveReceived.connect(callbacks.moveReceived),
                session.forfeitReceived.connect(callbacks.forfeitReceived)};
}

void OnlineOpponent::Close() {
  StopWatching();
  // Disconnected before the session is let go, so that a late signal no longer reaches the table.
  for (sigc::connection& callback : callbacks_) callback.disconnect();
  session_ = {};
  connected_ = false;
  if (NetworkManager::InstanceExists()) NetworkManager::Instance()->LeaveGame();
}

void OnlineOpponent::Send(const Move& move) const {
  if (connected_) session_->SendMove(move);
}

void OnlineOpponent::SendForfeit() const {
  if (connected_) session_->SendForfeit();
}

void OnlineOpponent::RecordFriendlyGame(GameVariant variant) const {
  if (!session_ || !session_->IsFriendlyGame()) return;
  GameAccessLayer::RecordFriendlyGame(session_->FriendlyGameName(), variant,
                                      session_->CreatedFriendlyGame());
}

void OnlineOpponent::EndWithout(GameBoard& board, OutcomeType ending) const {
  if (ending == OutcomeType::Draw) {
    const int stake = CurrencyManager::ChipsBetForLevel(SettingsAccessLayer::GetOnlineBetLevel());
    CurrencyManager::AddChips(stake, true);
  } else {
    // A win makes the opponent's seat forfeit, and other endings the local one.
    board.ForfeitForPlayer(ending == OutcomeType::Win ? Seat(board) : board.MyPlayerId(), true);
  }
}

MovePtr OnlineOpponent::TakeMove() { return session_ ? session_->GetPendingMove() : nullptr; }

bool OnlineOpponent::Accept(const GameBoard& board, const Move& move) {
  if (!board.CanApplyMove(move)) return false;
  if (move.moveType == MoveType::Deal) return !server_;
  if (move.player != Seat(board)) return false;
  // Last, so that a refused move does not use up the joker; a second call with the same joker
  // gives false.
  return move.moveType != MoveType::Joker || !std::exchange(usedJoker_, true);
}

void OnlineOpponent::Watch() {
  if (connected_ && !waited_) waited_ = 0;
}

std::optional<float> OnlineOpponent::SecondsUntilStalled() const {
  if (!connected_ || !waited_) return std::nullopt;
  return kPatience - *waited_;
}

bool OnlineOpponent::Stalled(float seconds) {
  if (!connected_ || !waited_) return false;
  *waited_ += seconds;
  if (*waited_ < kPatience) return false;
  // Emptied so that the next step does not report again; Watch starts a new wait.
  waited_.reset();
  Log::Info("The opponent has not moved for {} seconds", kPatience);
  return true;
}

}  // namespace tarnwick
