// Plays clips of pictures over its node, with holds, loops, a play order and an optional
// cross-fade. A fault in the clips is logged as a warning and ends the playing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sigc++/sigc++.h>

#include "uikit/animation.h"

namespace tarnwick {

class Sequence final : public Animation {
 public:
  static constexpr int kRandomStart = -1;

  // Times are in seconds.
  struct Clip {
    std::string clipName;
    // Before each play. A negative delay is random, from a quarter of its size to all of it.
    float clipDelay = 0;
    // Frame numbers, separated by commas. An entry -t makes the next frame stay for t seconds.
    std::string clipFrames;
    float clipSpeed = 0;
    // A position in clipFrames. kRandomStart applies to the first play only.
    int clipStart = 0;
    bool clipLoop = false;
    // The number of the clip to play next, or empty.
    std::string clipSwitch;
  };

  struct Settings {
    std::vector<Sprite> frames;
    // In place of `frames`, every picture in this folder of "Sprites/".
    std::string frameSheet;
    std::vector<Clip> clip;
    // The order of play: clip numbers, separated by commas.
    std::string clipStrip;
    bool clipRandom = false;
    bool frameBlend = false;
    float frameRotate = 0;
    bool frameRandomX = false;
    bool frameRandomY = false;
    Material frameMaterial = Material::Normal;
  };

  explicit Sequence(Settings settings) : settings_(std::move(settings)) {}

  bool Active() const { return active_; }
  // Pauses and resumes.
  void SetActive(bool active) { active_ = active && !clips_.empty(); }
  const Clip& ActiveClip() const { return settings_.clip.at(clipActive_); }
  // Switches to that clip on the next step, without its delay.
  void SetClipActiveUpdater(std::size_t clip) {
    requested_ = clip;
    AwaitSteps();
  }
  void Restart();
  // Enabling it again starts afresh.
  void ShutDown();

  sigc::signal<void()> finishedAnimating;

 private:
  // A clip as it was read, and how far it has been played. Counters are in steps.
  struct Playback {
    std::vector<float> entries;
    std::optional<std::size_t> next;
    std::size_t position = 0;
    float delay = 0;
    float untilNextFrame = 0;
  };

  struct Layer {
    Handle<Image> image;
    float opacity;
    float fadeRate = 0;
  };

  void OnEnable() override { BeginAfter(NextFrame()); }
  void OnFixedUpdate() override;
  void Begin() override;

  void ReadClips();
  void AddLayers();
  void Rewind(std::size_t clip);
  void Play(std::size_t clip);
  void Advance();
  void FinishClip();
  void ShowFrame();
  void StepLayers();
  void AwaitNextChange() const;

  Settings settings_;
  std::vector<Playback> clips_;
  std::vector<std::size_t> strip_;
  std::vector<Layer> layers_;
  std::size_t clipActive_ = 0;
  std::optional<std::size_t> requested_;
  std::size_t stripIndex_ = 0;
  std::size_t front_ = 0;
  bool active_ = false;
  bool finished_ = false;
};

}  // namespace tarnwick
