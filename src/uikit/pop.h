// Shows and hides a dialog: its panel slides in from an edge while a backdrop fades in, and out
// again on BumpOut.
#pragma once

#include <optional>

#include <sigc++/sigc++.h>

#include "uikit/animation.h"

namespace tarnwick {

enum class ScrollDirections { None, Up, Down, Left, Right };

class Pop final : public Animation {
 public:
  static constexpr float kBumpSpeed = 0.35f;
  static constexpr float kFadeSpeed = 0.35f;

  // Both nodes should be opacity groups, and the panel should rest at its parent's centre.
  struct Settings {
    // By default the component's own node.
    Handle<Node> bumpPanel;
    Handle<Node> fadeBackdrop;
    ScrollDirections scrollInDirection = ScrollDirections::None;
    ScrollDirections scrollOutDirection = ScrollDirections::None;
  };

  explicit Pop(Settings settings) : settings_(std::move(settings)) {}

  void BumpIn();
  // Ends a show that is still running. bumpOutComplete always follows.
  void BumpOut();

  sigc::signal<void()> bumpInComplete;
  sigc::signal<void()> bumpOutComplete;

 private:
  enum class Phase { Idle, Showing, Hiding };

  void OnEnable() override;
  void OnFixedUpdate() override;
  void Begin() override;

  Node& Panel() const { return settings_.bumpPanel ? *settings_.bumpPanel : GetNode(); }
  // Where the panel is just out of sight, having moved in that direction.
  Vec2 Beyond(ScrollDirections direction, float sign) const;
  void SetPanelVisible(bool visible) const;
  void StepBackdrop();
  void Finish();

  Settings settings_;
  Phase phase_ = Phase::Idle;
  std::optional<Vec2> rest_;
  Slide slide_;
  bool fadingIn_ = false;
  bool fadingOut_ = false;
};

}  // namespace tarnwick
