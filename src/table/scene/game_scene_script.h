// The controller of a table. It starts the game and runs the turn loop: every move is applied to
// the board and then presented, one at a time, and the loop runs once after each.
#pragma once

#include <memory>
#include <optional>

#include "cardgame/ai/computer_player.h"
#include "cardgame/rules/game_board.h"
#include "table/view/game_view.h"
#include "table/view/table_layout.h"

namespace tarnwick {

class GameSceneScript final : public Component {
 public:
  // Fills an empty scene.
  static void BuildScene(Node& scene, TableLayout layout);

  // Null until the game is set up.
  const std::shared_ptr<GameBoard>& Board() const { return board_; }
  GameView& GetGameView() const { return *gameView_; }
  bool MoveInProgress() const { return moveInProgress_; }
  bool IsGameOver() const { return gameOver_; }

  // The table's buttons.
  void LeftSwapButtonTapped() { SwapButtonTapped(HandSelectSource::Left); }
  void RightSwapButtonTapped() { SwapButtonTapped(HandSelectSource::Right); }
  void LeftRefreshButtonTapped() { RefreshButtonTapped(HandSelectSource::Left); }
  void RightRefreshButtonTapped() { RefreshButtonTapped(HandSelectSource::Right); }
  void JokerButtonTapped();
  void ConfirmJokerTapped();
  void CancelJokerTapped();
  void MenuButtonClicked();
  void HintButtonTapped();

 private:
  // game_scene_layout.cpp
  View JokerConfirmation();

  // game_scene_script.cpp: setting up, and the turn loop.
  void OnStart() override;
  bool OnKey(Key key) override;
  Routine StartNewGame();
  Routine LoadGame(std::shared_ptr<GameBoard> savedGame);
  Routine StartOnlineGame();
  void SetUpBoard(std::shared_ptr<GameBoard> board);
  void HandOpponentToComputer();
  void StartGame();
  void MoveCompleted();
  void ApplyCurrentStage();
  void OpenLocalTurn();
  void ComputeComputerMove();
  bool IsOnline() const { return board_->Configuration().Type() == GameType::Online; }

  // game_scene_moves.cpp: the hub.
  void MakeMove(const void* sender, MovePtr move);
  void MakeLocalMove(const void* sender, MovePtr move);
  bool IsLocalTurn() const;
  bool AllowsLocalMove(const Move& move) const;
  void ApplyAndPresent(const MovePtr& move);
  void DealCards();
  void DealPowerupIntroCards();
  void SwapButtonTapped(HandSelectSource side);
  void RefreshButtonTapped(HandSelectSource side);
  void RefreshSelected(bool faceUp, HandSelectSource side);
  void LogFirstTurn();
  void LogFirstRound();

  // game_scene_jokers.cpp
  bool IsPowerupIntroDue() const;
  void DisplayJokerIntro();
  Routine DisplayPowerupIntro();
  void PowerupSelected();
  void ShowJokerButton() { jokerButton_->GetNode().SetActive(true); }
  void CloseJokerControls();

  // game_scene_dialogs.cpp
  void DisplayChallengeNotification();
  void CloseSideMenu();
  void LeaveSelected();
  void DisplayForfeitDialog();
  void ForfeitAccepted();
  void DisplayGameOverDialog();
  static void ReturnToMain();

  Handle<GameView> gameView_;
  Handle<Node> waitingLabel_;
  Handle<Button> jokerButton_;
  Handle<Node> jokerConfirmation_;
  Handle<Node> sideMenu_;

  std::shared_ptr<GameBoard> board_;
  std::optional<ComputerPlayer> computerPlayer_;
  bool moveInProgress_ = false;
  bool gameOver_ = false;
  bool firstTurnLogged_ = false;
  bool firstRoundLogged_ = false;
};

}  // namespace tarnwick
