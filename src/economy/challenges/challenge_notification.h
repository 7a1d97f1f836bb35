// The banner that reminds the player of the running challenge when a table starts.
#pragma once

#include <optional>

#include <sigc++/sigc++.h>

#include "economy/challenges/shown_challenge.h"
#include "platform/engine/ui/view.h"

namespace tarnwick {

// It leaves by itself after a few seconds, or sooner when it is swiped up.
class ChallengeNotification final : public Component {
 public:
  // At the top of `opener`, which should fill the screen.
  static ChallengeNotification& Open(Node& opener);

  // Destroys the banner and says so.
  void BumpOutCompleted();

  sigc::signal<void()> AlertDone;

 private:
  // In the parent's coordinates.
  struct Swipe {
    int pointerId;
    Vec2 startLocation;
    Vec2 prevLocation;
    float moveDelta = 0;
  };

  void OnStart() override { UpdateView(); }
  void OnUpdate(float seconds) override;

  View ProgressBanner();
  View CompletedBanner();
  View Sliding(View banner);
  void UpdateView();

  Vec2 Locate(Vec2 onCanvas) const;
  void BeginDrag(const PointerEvent& event);
  void Drag(const PointerEvent& event);
  void EndDrag(const PointerEvent& event);

  ShownChallenge active_;
  std::optional<Swipe> swipe_;

  Handle<Node> progressBanner_;
  Handle<Node> completedBanner_;
  Handle<Label> descriptionLabel_;
  Handle<Label> progressLabel_;
  Handle<Label> progressTypeLabel_;
  Handle<Label> timeLeftLabel_;
};

}  // namespace tarnwick
