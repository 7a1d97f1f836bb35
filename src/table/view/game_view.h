// The table as the player sees and touches it. It shows a board, opens the local player's turn,
// reports the moves made there, and presents each move once the controller has applied it.
#pragma once

#include <memory>

#include <sigc++/sigc++.h>

#include "table/view/move_presenter.h"
#include "table/view/table.h"
#include "table/view/table_highlights.h"
#include "table/view/table_touch.h"

namespace tarnwick {

class GameView final : public Component {
 public:
  // The layout fills it in before the view joins the scene.
  Table& GetTable() { return table_; }
  const Table& GetTable() const { return table_; }

  void LoadGame(std::shared_ptr<GameBoard> board);
  // With two seats, puts `player` at the bottom and the opponent at the top.
  void OrientViewForPlayer(int player, int serverPlayer, int playerCount);

  void EnablePickStage();
  void EnableDiscardStage();
  void EnableWidowStage();
  void EnableHandSelectStage();
  bool TouchEnabled() const { return touch_->TouchEnabled(); }
  void DisableTouch() { touch_->SetTouchEnabled(false); }
  // Takes away the touch, the highlights and the message of an open turn.
  void CloseTurn();
  void KnockButtonClicked();

  // One at a time. The end of a round stays on show until ApplyEndRoundTap.
  void ApplyMove(MovePtr move);
  // Null between presentations.
  const MovePtr& PresentedMove() const { return presentedMove_; }
  bool IsShowingRoundEnd() const { return showingRoundEnd_; }
  void ApplyEndRoundTap();
  void GatherCards(const DealMove& deal) { StartRoutine(GatherAndClear(deal.player)); }

  void DisplayWaitingIndicator();
  void HideWaitingIndicators();
  void UpdateMoveTimer(float timeLeft, bool active);
  void DisplayHint(const Move& move);

  // Whether the controller takes a move of the local player now. Unbound, it takes none.
  TableTouch::Accepts AcceptsMove;
  // A move that the local player wants. Unless ApplyMove is called in answer, it is taken back.
  ApplyMoveHandler MoveHandler;
  sigc::signal<void()> GameViewMoveCompleted;

 private:
  void OnCreate() override;
  void OnStart() override;

  void OnSettingsUpdated();
  void OnScreenResized();
  void CleanupGameState();
  void LoadGameState();
  void LoadMiddle();
  void LoadSeat(const PlayerInfo& player);

  void OpenTurn();
  void HighlightStage();
  void RaiseMove(const MovePtr& move) { MoveHandler(this, move); }
  void DiscardMoveCompleted() const { GameViewMoveCompleted(); }
  Routine PresentMove(MovePtr move);
  Routine GatherAndClear(int seat);

  Table table_;
  MovePresenter presenter_{table_};
  Handle<TableHighlights> highlights_;
  Handle<TableTouch> touch_;
  std::array<Seat, kOfflinePlayerCount> seatsAsLaidOut_;
  Vec2 messageOffset_{0};
  MovePtr presentedMove_;
  bool showingRoundEnd_ = false;
};

}  // namespace tarnwick
