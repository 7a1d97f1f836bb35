// Tells the player how the game ended, pays what it earned, and leads through at most one follow-up
// before it raises CloseEventHandler.
#pragma once

#include <sigc++/sigc++.h>

#include "economy/badge/player_info_node.h"
#include "widgets/dialog.h"

namespace tarnwick {

class GameBoard;

class GameOverDialog final : public Dialog {
 public:
  static GameOverDialog& Open(Node& opener);

  // How many of these dialogs the device has shown.
  static int GetGameOverCount();
  static void UpdateGameOverCount(int count);

  // Pays what LoadGame would, for a player who leaves before the dialog.
  static void PayUnseen(GameBoard& board);

  // Once, right after Open.
  void LoadGame(GameBoard& board);

  void ContinueSelected();
  void FacebookConnectTapped();
  void VideoButtonTapped();
  void VideoOfferDeclined() { Finish(); }
  static void ShareButtonTapped();

  // Raised once.
  sigc::signal<void()> CloseEventHandler;

 private:
  enum class Video { Unseen, Playing, Watched };

  void OnStart() override;
  void DismissAnimationDone() override { Finish(); }

  View Rewards();
  View Choices();
  View VideoOffer();
  void ShowResult();

  void ShowChipsEarned(int amount);
  void CountGame();
  void RecordExperience(GameBoard& board);
  Routine ShowExperience();
  void UpdateXpLabel();
  void PlayerInfoLevelUp();
  void LevelUpAlertDone();

  bool ShowPrompt();
  bool OfferVideo();
  void VideoEnded(bool watched);
  void AccountDialogDone();
  bool IsLeaving() const { return finished_ || IsClosing(); }
  void Finish();

  bool isTutorial_ = false;
  bool shouldDisplayFacebook_ = false;
  bool canDisplayRateUs_ = true;
  bool hasLevelUp_ = false;
  bool isWon_ = false;
  bool continueTapped_ = false;
  bool finished_ = false;
  int xpEarned_ = 0;
  Video video_ = Video::Unseen;

  Handle<PlayerInfoNode> playerInfo_;
  Handle<Label> xpLabel_;
  Handle<Node> xpGainedEffect_;
  Handle<Node> chipsEarnedPanel_;
  Handle<Label> chipsEarnedLabel_;
  Handle<Node> choices_;
  Handle<Node> continueButton_;
  Handle<Node> videoButton_;
  Handle<Node> facebookButton_;
  Handle<Node> videoOfferPanel_;
};

}  // namespace tarnwick
