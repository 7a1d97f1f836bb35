// Chooses the move of a board's current seat, at the board's difficulty.
#pragma once

#include <memory>
#include <vector>

#include "cardgame/rules/game_board.h"
#include "cardgame/rules/moves.h"

namespace tarnwick {

// It answers at once and never changes the board: any pause for thought is the caller's.
class ComputerPlayer {
 public:
  // The board must outlive its use here.
  explicit ComputerPlayer(const GameBoard& board) : board_(&board) {}

  const GameBoard& Board() const { return *board_; }
  void SetBoard(const GameBoard& board) { board_ = &board; }

  // Null in a stage that is no seat's turn. It never stands and never plays a joker.
  MovePtr ChooseMove() const;
  // Raises MoveHandler with ChooseMove().
  void ComputeMove() const { MoveHandler.emit(this, ChooseMove()); }

  bool CheckKnock() const;
  // The discard pile or the deck.
  std::shared_ptr<PickMove> ComputePickMove() const;
  std::shared_ptr<PickMove> ComputeBankingPickMove() const;
  MovePtr ComputeBankingWidowMove() const;
  std::shared_ptr<HandSelectMove> ComputeHandSelectMove() const;
  MovePtr ComputeSwitchPickMove() const;
  std::shared_ptr<DiscardMove> ComputeDiscardMove() const;

  // The best hand that taking the card can lead to. Three of a kind counts for nothing here.
  float ComputeScoreWithCard(const CardPtr& card) const;
  float ComputeScoreWithDiscard() const;
  // How attractive a pick is; below 0 it is not.
  float ScorePickMove(const PickMove& move) const;
  float CalculatePickMoveScore(float current, float next, const PickMove& move) const;
  float ScoreBlindPick() const;
  bool CheckForAce() const;

  ApplyMoveHandler MoveHandler;

 private:
  Difficulty Level() const { return board_->Configuration().Difficulty(); }
  const CardCollection& Hand() const { return board_->CurrentPlayer().hand; }
  float Score() const { return board_->CurrentPlayer().score; }

  int KnockThreshold() const;
  MovePtr ComputeTurnOpening() const;
  float ScoreGain(float current, float next, const PlayingCard& card) const;
  float ScoreSwap(const SwapMove& swap) const;
  std::vector<MovePtr> BestSwitchMoves() const;

  const GameBoard* board_;
};

}  // namespace tarnwick
