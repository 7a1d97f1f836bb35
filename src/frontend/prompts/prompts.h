// The small dialogs that ask the player one question each.
#pragma once

#include <sigc++/sigc++.h>

#include "widgets/dialog.h"

namespace tarnwick {

// Asked before a new game replaces the saved one. It raises one of its own two events, for the last
// button that was tapped, in place of AlertDone.
class GameInProgressAlert final : public Dialog {
 public:
  static GameInProgressAlert& Open(Node& opener);

  void NewGameSelected() { Choose(true); }
  void ResumeSelected() { Choose(false); }

  sigc::signal<void()> ResumeGame;
  sigc::signal<void()> NewGame;

 private:
  void Choose(bool isNew);
  void DismissAnimationDone() override;

  bool isNew_ = false;
};

class RateUsAlert final : public Dialog {
 public:
  static RateUsAlert& Open(Node& opener);

  void RateUsSelected();
  void LaterSelected();
  // Whether the player chose to rate.
  bool Accepted() const { return accepted_; }

 private:
  bool accepted_ = false;
};

class InstagramFollowAlert final : public Dialog {
 public:
  // In coins.
  static constexpr int kReward = 5;

  static InstagramFollowAlert& Open(Node& opener);

  void LikeSelected();
  void NoThanksSelected();
};

class NewFeaturesAlert final : public Dialog {
 public:
  static NewFeaturesAlert& Open(Node& opener);

  void ContinueSelected() { Close(); }
};

class UpdatePromptAlert final : public Dialog {
 public:
  enum class Reason { NewVersion, OnlinePlayRefused };

  static UpdatePromptAlert& Open(Node& opener, Reason reason);

  void DownloadSelected();
  void LaterSelected() { Close(); }
};

}  // namespace tarnwick
