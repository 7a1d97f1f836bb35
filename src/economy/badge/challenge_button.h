// The main menu's pill that shows the active challenge, its progress and its time.
#pragma once

#include "economy/challenges/shown_challenge.h"
#include "platform/engine/ui/view.h"

namespace tarnwick {

class ChallengeButton final : public Component {
 public:
  // The holder places it, and makes it a button with OnTap. Whatever width it is given beyond the
  // narrowest goes to the description, which otherwise wraps onto a second line.
  static View Pill(float width = kNarrowest);

  void UpdateChallenge();

 private:
  void OnStart() override { UpdateChallenge(); }
  void OnUpdate(float seconds) override;

  static constexpr float kNarrowest = 760;

  View ProgressGroup(float descriptionWidth);
  View LoadingGroup();
  View CompletedGroup(float descriptionWidth);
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
