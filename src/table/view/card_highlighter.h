// The glowing frame around a place where the player may act. Its picture is on its node or below.
#pragma once

#include "platform/engine/node.h"
#include "platform/engine/ui/graphic.h"

namespace tarnwick {

class CardHighlighter final : public Component {
 public:
  enum class State { None, Present, Pulse, Flash, FadeIn, FadeOut };

  // Times are seconds, and opacities run from 0 to 255.
  struct Settings {
    float presentTime = 1;
    float presentScaleTime = 0.5f;
    float fadeTime = 0.2f;
    float pulseTime = 2.5f;
    float alphaLow = 128;
    float alphaHigh = 255;
    // The size of the pop, as a share of the shorter side.
    float scaleModifier = 0.1f;
  };

  // Fades in slowly with one pop, then pulses.
  void Present(float delay = 0);
  // Fades in quickly, then pulses.
  void Show();
  void Hide();
  void Flash();
  // Goes dark at once, and forgets a presentation that has not begun.
  void Clear();

  State CurrentState() const { return state_; }
  float Alpha() const { return currentAlpha_; }
  float Width() const { return GetNode().Size().x; }
  float Height() const { return GetNode().Size().y; }
  void Resize(float width, float height) { GetNode().SetSize({width, height}); }

  void Initialize();
  void InitializeScale();

  Settings settings;

 private:
  void OnCreate() override { Initialize(); }
  void OnFixedUpdate() override;

  Routine PresentAfter(float delay);
  Routine HideAfter(float delay);
  void StepScale();
  void StepAlpha();
  void Brighten(float speed);
  void SetAlpha(float alpha);

  Handle<Graphic> image_;
  State state_ = State::None;
  bool isInitialized_ = false;
  float currentAlpha_ = 0;
  // Each is the change in one step.
  float presentSpeed_ = 0;
  float fadeSpeed_ = 0;
  float pulseSpeed_ = 0;
  Vec2 scaleSpeed_{0};
  Vec2 scaleMinTarget_{1};
  Vec2 scaleMaxTarget_{1};
};

}  // namespace tarnwick
