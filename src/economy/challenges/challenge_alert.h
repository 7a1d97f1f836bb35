// The challenge dialog: progress and time left, the prize to claim, and the ways to skip.
#pragma once

#include "economy/challenges/shown_challenge.h"
#include "widgets/dialog.h"

namespace tarnwick {

// OnStart writes to the handles below, so Open has to build the panels and bind them before it
// runs.
class ChallengeAlert final : public Dialog {
 public:
  static ChallengeAlert& Open(Node& opener);

  void ClaimButtonTapped();
  void GetNewChallengeButtonTapped();
  void VideoButtonTapped();
  void CoinButtonTapped();
  // Opening the choice changed nothing but the panel, so a redraw is enough to bring back the one
  // for the challenge's state.
  void NoThanksButtonTapped() { UpdateView(); }
  void ToggleNotifications();
  void ContinueSelected() { Close(); }

 private:
  void OnStart() override;
  void OnUpdate(float seconds) override;
  void DismissAnimationDone() override;

  View ProgressPanel();
  View WaitingPanel();
  View CompletedPanel();
  View GetNewPanel();
  View NotificationSwitch();

  void UpdateView();
  void UpdateSwitch();
  void ShowPanel(const Handle<Node>& shown);
  void ShowTimeLeft();
  void VideoEnded(bool watched);
  void Skip(bool spendCurrency);

  ShownChallenge active_;

  Handle<Node> progressPanel_;
  Handle<Node> waitingPanel_;
  Handle<Node> completedPanel_;
  // Brought up by a tap, while the other three follow from the challenge's state.
  Handle<Node> getNewPanel_;
  Handle<Label> descriptionLabel_;
  Handle<Label> completedDescriptionLabel_;
  Handle<Label> progressLabel_;
  Handle<Label> progressTypeLabel_;
  Handle<ProgressBar> progressBar_;
  // Each countdown lies in a panel of its own; ShowTimeLeft writes to waitLeftLabel_ while the
  // challenge is Loading and to this one otherwise.
  Handle<Label> timeLeftLabel_;
  Handle<Label> waitLeftLabel_;
  Handle<Label> switchLabel_;
  Handle<Image> switchImage_;
};

}  // namespace tarnwick
