// Lays an image over its node and loops that image's opacity: wait, fade in, hold, fade out.
#pragma once

#include <sigc++/sigc++.h>

#include "uikit/animation.h"

namespace tarnwick {

class Fader final : public Animation {
 public:
  // Times are in seconds.
  struct Settings {
    // By default the node's own picture.
    Sprite fadeSprite;
    Material faderMaterial = Material::Normal;
    // Its opacity is the one that the image fades in to.
    Color colour = kWhite;
    float fadeIn = 0;
    float fadeDelay = 0;
    float fadeOut = 0;
    float fadeLoopDelay = 0;
    bool randomFadeIn = false;
    bool randomFadeDelay = false;
    bool randomFadeOut = false;
    // One cycle only, after which the node is deactivated.
    bool burstFader = false;
  };

  explicit Fader(Settings settings) : settings_(std::move(settings)) {}

  sigc::signal<void()> fadeComplete;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFixedUpdate() override;
  // One cycle.
  void Begin() override;

  // False when the cycle is over.
  bool StepCycle();

  Settings settings_;
  bool valid_ = false;
  Handle<Image> image_;
  float opacity_ = 0;
  float wait_ = 0;
  float rise_ = 0;
  float hold_ = 0;
  float fall_ = 0;
};

}  // namespace tarnwick
