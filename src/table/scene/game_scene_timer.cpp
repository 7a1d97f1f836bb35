// The online move timer, the move that is made for a player who lets it run out, and the watch on
// an opponent who stops moving.
#include <algorithm>
#include <vector>

#include "platform/core/random.h"
#include "table/scene/game_scene_script.h"

namespace tarnwick {
namespace {

// A knock is too much to decide for somebody, and a stand would never reach the opponent.
MovePtr DrawAutomaticMove(const GameBoard& board) {
  if (board.Stage() == GameStage::SelectHand) {
    return board.CreateHandSelectMove(HandSelectSource::Right);
  }
  std::vector<MovePtr> moves = board.PossibleMoves();
  std::erase_if(moves, [](const MovePtr& move) {
    return move->moveType == MoveType::Knock || move->moveType == MoveType::Stand;
  });
  return moves.at(RandomRange(0, static_cast<int>(moves.size())));
}

}  // namespace

void GameSceneScript::ArmMoveTimer(float seconds) {
  if (IsOnline()) moveTimeLeft_ = seconds;
}

void GameSceneScript::DisarmMoveTimer() {
  if (std::exchange(moveTimeLeft_, std::nullopt)) gameView_->UpdateMoveTimer(0, false);
}

void GameSceneScript::OnUpdate(float /*seconds*/) {
  if (moveTimeLeft_) gameView_->UpdateMoveTimer(*moveTimeLeft_, true);
}

void GameSceneScript::OnFixedUpdate() {
  if (isConnectionActive_ && opponentWatch_.Step(kFixedStep)) OpponentStalled();
  if (!moveTimeLeft_) return;
  moveTimeLeft_ = std::max(0.0f, *moveTimeLeft_ - kFixedStep);
  // It stays at zero until a presentation that is running has ended and a move can be made.
  if (HasTimeRunOut()) ApplyAutoMove();
}

void GameSceneScript::ApplyAutoMove() {
  if (!board_) return ConnectionLost();
  if (gameView_->IsShowingRoundEnd()) return gameView_->ApplyEndRoundTap();
  if (!IsLocalTurn()) return;
  gameView_->DisableTouch();
  if (board_->Stage() == GameStage::Widow) board_->EndWidowPicks();
  MakeMove(this, DrawAutomaticMove(*board_));
}

}  // namespace tarnwick
