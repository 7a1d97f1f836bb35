// The main menu's pill that shows the active challenge, its progress and its time.
#pragma once

#include "economy/challenges/shown_challenge.h"
#include "platform/engine/ui/view.h"

namespace tarnwick {

class ChallengeButton final : public Component {
 public:
  // The holder places it, and makes it a button with OnTap.
  static View Pill();

  void UpdateChallenge();

 private:
  void OnStart() override { UpdateChallenge(); }
  void OnUpdate(float seconds) override;

  View ProgressGroup();
  View LoadingGroup();
  View CompletedGroup();
  void ShowTimeLeft();

  ShownChallenge active_;

  Handle<Node> progressTransform_;
  Handle<Node> loadingTransform_;
  Handle<Node> completedTransform_;
  Handle<Label> descriptionLabel_;
  Handle<Label> progressLabel_;
  Handle<Label> timerLabel_;
  Handle<Label> loadingTimerLabel_;
  Handle<Label> completedDescriptionLabel_;
};

}  // namespace tarnwick
