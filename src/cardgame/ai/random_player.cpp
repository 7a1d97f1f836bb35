/*
 * Draws a move at random from those the board allows, with separate odds for jokers and knocks,
 * and can let the computer player act for Phone seats.
 */
#include "cardgame/ai/random_player.h"

#include "cardgame/ai/computer_player.h"
#include "platform/core/random.h"

namespace tarnwick {
namespace {

constexpr int kTurnsPerJoker = 12;
constexpr int kTurnsPerKnock = 8;

bool OneIn(int chances) { return RandomRange(0, chances) == 0; }

}  // namespace

MovePtr RandomMove(const GameBoard& board) {
  if (board.Stage() == GameStage::SelectHand) {
    return board.CreateHandSelectMove(OneIn(2) ? HandSelectSource::Left : HandSelectSource::Right);
  }
  const auto& moves = board.PossibleMoves();
  int choices = static_cast<int>(moves.size());
  if (board.Stage() == GameStage::Pick) {
    if (board.CanAddJoker(board.CurrentPlayerId()) && OneIn(kTurnsPerJoker)) {
      return board.CreateJokerMove();
    }
    // Drawn like any other move, the knock at the end of the list would cut most rounds short.
    if (!board.HasKnock()) {
      // This needs the board to list the knock last. With three moves, one turn in eight returns
      // the third, and otherwise the draw is between the first two.
      if (OneIn(kTurnsPerKnock)) return moves.back();
      --choices;
    }
  }
  // An empty choice is caught before the draw, which needs a range with something in it.
  return choices == 0 ? nullptr : moves[RandomRange(0, choices)];
}

MovePtr SimulatedMove(const GameBoard& board) {
  if (board.Stage() == GameStage::GameOver) return nullptr;
  if (board.CurrentPlayerType() == PlayerType::Phone) {
    // A null answer from the computer player, as in a stage that is no seat's turn, falls through
    // to RandomMove.
    if (MovePtr move = ComputerPlayer(board).ChooseMove()) return move;
  }
  return RandomMove(board);
}

}  // namespace tarnwick
