// The time that an online player has for a move. It counts down in fixed steps and then stands at
// zero, because a move that is due cannot be made while a presentation is still running.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "cardgame/rules/game_board.h"

namespace tarnwick {

class MoveTimer {
 public:
  // Shows the time left on the table, or with `running` false takes it away.
  using Display = std::function<void(float secondsLeft, bool running)>;

  explicit MoveTimer(Display display) : display_(std::move(display)) {}

  // From `seconds`, whether or not it was running.
  void Arm(float seconds) { left_ = seconds; }
  void Disarm();
  bool IsArmed() const { return left_.has_value(); }
  bool HasRunOut() const { return left_ == 0.0f; }

  // Each fixed step. True for every step that finds the time run out, until it is disarmed.
  bool Step(float seconds);
  // How long until the shown second changes or the time runs out; none while it is not counting.
  std::optional<float> SecondsUntilChange() const;
  // Each frame.
  void Show() const;

 private:
  Display display_;
  std::optional<float> left_;
};

// What is played for a player whose time has run out.
MovePtr AutomaticMove(const GameBoard& board);

}  // namespace tarnwick
