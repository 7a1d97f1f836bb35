/*
 * Counts an armed time down to exactly zero and holds it there, so Step keeps answering true until
 * Disarm empties left_, and picks a random move for a player whose time is gone.
 */
#include "table/scene/move_timer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/random.h"

namespace tarnwick {

void MoveTimer::Disarm() {
  // A second Disarm finds left_ empty and leaves the display alone.
  if (std::exchange(left_, std::nullopt)) display_(0, false);
}

bool MoveTimer::Step(float seconds) {
  if (!left_) return false;
  left_ = std::max(0.0f, *left_ - seconds);
  return HasRunOut();
}

std::optional<float> MoveTimer::SecondsUntilChange() const {
  if (!left_ || HasRunOut()) return std::nullopt;
  // With 12.25 seconds left this gives 0.25, and with exactly 12 it gives 0.
  return *left_ - std::floor(*left_);
}

void MoveTimer::Show() const {
  if (left_) display_(*left_, true);
}

// A knock is too much to decide for somebody, and a stand would never reach the opponent.
MovePtr AutomaticMove(const GameBoard& board) {
  if (board.Stage() == GameStage::SelectHand) {
    return board.CreateHandSelectMove(HandSelectSource::Right);
  }
  std::vector<MovePtr> moves = board.PossibleMoves();
  std::erase_if(moves, [](const MovePtr& move) {
    return move->moveType == MoveType::Knock || move->moveType == MoveType::Stand;
  });
  return moves.at(RandomRange(0, static_cast<int>(moves.size())));
}

}  // namespace tarnwick
