// The controller of a table. It starts the game and runs the turn loop: every move is applied to
// the board and then presented, one at a time, and the loop runs once after each.
#pragma once

#include <memory>
#include <optional>

#include "cardgame/ai/computer_player.h"
#include "cardgame/rules/game_board.h"
#include "online/protocol/tarnwick_network_manager.h"
#include "table/dialogs/disconnect_alert_dialog.h"
#include "table/scene/move_timer.h"
#include "table/scene/online_opponent.h"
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
  void SetUpBoard(std::shared_ptr<GameBoard> board);
  void HandOpponentToComputer();
  void StartGame();
  void MoveCompleted();
  void ApplyCurrentStage();
  void ContinuePlay();
  void OpenLocalTurn();
  void CloseTurn();
  Routine ComputeComputerMove();
  bool IsOnline() const { return board_->Configuration().Type() == GameType::Online; }

  // game_scene_moves.cpp: the hub.
  void MakeMove(const void* sender, MovePtr move);
  void MakeLocalMove(const void* sender, MovePtr move);
  bool IsLocalTurn() const;
  bool IsExchangingWidow() const;
  bool AllowsLocalMove(const Move& move) const;
  void ApplyAndPresent(const MovePtr& move);
  void DealCards();
  void DealPowerupIntroCards();
  void SwapButtonTapped(HandSelectSource side);
  void RefreshButtonTapped(HandSelectSource side);
  void RefreshSelected(bool faceUp, HandSelectSource side);
  void LogFirstTurn();
  void LogFirstRound();

  // game_scene_online.cpp
  Routine StartOnlineGame();
  void LinkSession(TarnwickNetworkManager& session);
  void ShowWaitingLabel(bool waiting);
  void ConfigurationReceived();
  void MoveReceived();
  // False when no move was waiting. One that cannot be played ends the match.
  bool ApplyPendingMove();
  int OpponentSeat() const { return OnlineOpponent::Seat(*board_); }
  void ForfeitReceived();
  // Shows that the opponent is to move, and watches that they do.
  void WaitForOpponent();
  void ConnectionLost();
  void DisplayDisconnectDialog();
  void DisconnectDialogDone();
  void CloseNetworkConnection() { opponent_.Close(); }

  // game_scene_timer.cpp
  void OnUpdate(float seconds) override;
  void OnFixedUpdate() override;
  void ArmMoveTimer(float seconds);
  void DisarmMoveTimer() { moveTimer_.Disarm(); }
  // Online or not, as when the configuration is awaited.
  void ArmAnyMoveTimer(float seconds);
  void ApplyAutoMove();

  // game_scene_jokers.cpp
  bool IsPowerupIntroDue() const;
  void DisplayJokerIntro();
  Routine DisplayPowerupIntro();
  void PowerupSelected();
  void ShowJokerButton() { jokerButton_->GetNode().SetActive(true); }
  void CloseJokerControls();

  // game_scene_dialogs.cpp
  void OnQuit() override;
  void OnDestroy() override;
  void DisplayChallengeNotification();
  void CloseSideMenu();
  void LeaveSelected();
  void DisplayForfeitDialog();
  void ForfeitAccepted();
  void DisplayGameOverDialog();
  void PayUnclaimedGame();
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

  OnlineOpponent opponent_;
  Handle<DisconnectAlertDialog> disconnectDialog_;
  MoveTimer moveTimer_{
      [this](float left, bool running) { gameView_->UpdateMoveTimer(left, running); }};
};

}  // namespace tarnwick
