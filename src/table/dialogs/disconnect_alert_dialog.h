// Asks how an online game is to end once its connection is gone. Outcome holds the answer when
// AlertDone is raised.
#pragma once

#include <boost/describe/enum.hpp>

#include "widgets/dialog.h"

namespace tarnwick {

class GameBoard;

enum class OutcomeType { None, Continue, Win, Lose, Draw };
BOOST_DESCRIBE_ENUM(OutcomeType, None, Continue, Win, Lose, Draw)

class DisconnectAlertDialog final : public Dialog {
 public:
  static DisconnectAlertDialog& Open(Node& opener);

  // For a board of two seats. `backgrounded`: the player broke the connection by leaving the game
  // in the background.
  void LoadGame(const GameBoard& board, bool backgrounded);
  // The alternative to playing on: Win, Lose or Draw.
  OutcomeType EndingOnOffer() const { return endingOnOffer_; }
  OutcomeType Outcome() const { return outcome_; }

  void ContinueSelected() { Choose(OutcomeType::Continue); }
  void WinSelected() { Choose(OutcomeType::Win); }
  void DrawSelected() { Choose(OutcomeType::Draw); }
  void LoseSelected() { Choose(OutcomeType::Lose); }

 private:
  View Ending(OutcomeType offer);
  void Choose(OutcomeType outcome);

  OutcomeType endingOnOffer_ = OutcomeType::None;
  OutcomeType outcome_ = OutcomeType::None;
};

}  // namespace tarnwick
