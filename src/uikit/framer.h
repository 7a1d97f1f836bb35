// A flip-book: shows a list of pictures over its node in order, at random or in chosen runs.
#pragma once

#include <vector>

#include "uikit/animation.h"

namespace tarnwick {

class Framer final : public Animation {
 public:
  static constexpr int kBreak = -1;

  struct Settings {
    // At least two.
    std::vector<Sprite> frame;
    // Runs of frame numbers, each after a kBreak. The next run is chosen at random.
    std::vector<int> seq;
    int currentFrame = 0;
    bool randomFrame = false;
    // Seconds for each frame, and between runs.
    float animationSpeed = 0;
    float sequenceDelay = 0;
    bool randomDelay = false;
    bool animateOnce = false;
    bool animateImmediately = false;
    Material animationMaterial = Material::Normal;
    Color animationColor = kWhite;
  };

  explicit Framer(Settings settings) : settings_(std::move(settings)) {}

 private:
  void OnEnable() override { BeginAfter(NextFrame()); }
  void OnFixedUpdate() override;
  void Begin() override;

  int FrameCount() const { return static_cast<int>(settings_.frame.size()); }
  void ChooseRun();
  void AdvanceInRun();
  void AdvanceInOrder();
  void ShowNextFrame();
  void Show(int frame);
  void Rest();

  Settings settings_;
  std::vector<std::size_t> breaks_;
  Handle<Image> image_;
  std::size_t position_ = 0;
  int shown_ = 0;
  float delay_ = 0;
  float untilNextFrame_ = 0;
  bool begun_ = false;
  bool active_ = false;
};

}  // namespace tarnwick
