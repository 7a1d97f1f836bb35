// Slides and fades its node in, holds it, and takes it out again, by itself or when triggered.
#pragma once

#include <optional>

#include <sigc++/sigc++.h>

#include "uikit/animation.h"

namespace tarnwick {

// The node should be an opacity group.
class Bump final : public Animation {
 public:
  // Times are in seconds. A zero offset or time leaves that slide or fade out.
  struct Settings {
    // When set, only the offsets' signs count: the distance is this node's width or height.
    Handle<Node> sourceScene;
    Vec2 bumpInOffset{0};
    Vec2 bumpOutOffset{0};
    // At a constant speed, without easing.
    bool noLerp = false;
    // The exit waits for TriggerBumpOut.
    bool triggerBumpOut = false;
    float bumpSpeed = 1;
    float fadeIn = 0;
    float fadeOut = 0;
    float bumpPause = 0;
    float defaultAlpha = 1;
    bool deleteMe = false;
  };

  explicit Bump(Settings settings) : settings_(std::move(settings)) {}

  void TriggerBumpOut();

  sigc::signal<void()> BumpInComplete;
  sigc::signal<void()> BumpOutComplete;

 private:
  // The slide and the fade each run their entry and then their exit.
  struct Channel {
    bool entering = false;
    bool leaving = false;
  };

  void OnEnable() override;
  void OnFixedUpdate() override;
  void Begin() override;

  Vec2 Displaced(Vec2 offset) const;
  void StepFade();
  void StepSlide();
  void Move();
  bool IsEntering() const { return fade_.entering || slide_.entering; }
  bool IsLeaving() const { return fade_.leaving || slide_.leaving; }

  Settings settings_;
  std::optional<Vec2> rest_;
  Channel fade_;
  Channel slide_;
  Slide way_;
  float speed_ = 0;
  float pause_ = 0;
  bool begun_ = false;
  bool active_ = false;
};

}  // namespace tarnwick
