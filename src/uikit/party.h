// A particle effect made of pictures: continuous, one burst or repeated bursts, with optional
// trails.
#pragma once

#include <optional>
#include <vector>

#include "uikit/animation.h"
#include "uikit/particle.h"

namespace tarnwick {

class Party final : public Animation {
 public:
  using Settings = PartySettings;

  explicit Party(Settings settings) : settings_(std::move(settings)) {}

 private:
  // What shows a particle or a trail. It is used again when its particle dies.
  struct Body {
    Handle<Node> node;
    Handle<Image> image;
    // Which of the alternate sprites it is a copy of.
    std::optional<std::size_t> model;

    void Show(Color colour, float opacity) const;
  };

  struct Particle {
    Body body;
    ParticleMotion motion;
    ParticleShape shape;
    ParticleColour colour;
    ParticleFade fade;
    // In steps.
    float startDelay;
    float untilTrail;
  };

  struct Trail {
    Body body;
    Color colour;
    ParticleFade fade;
  };

  void OnEnable() override { BeginAfter(EndOfFrame()); }
  void OnDisable() override;
  void OnFixedUpdate() override;
  void Begin() override;

  Vec2 EffectSize() const;
  Vec2 Area() const;
  Node& ParticleParent() const;
  bool IsBurst() const { return settings_.spawner.burst || settings_.spawner.popPop > 0; }

  Routine RepeatBursts(float interval);
  void CreateSet(bool staggered);
  Body NewBody(std::optional<std::size_t> model) const;
  Particle NewParticle(const Body& body, float startDelay) const;
  // False when it has died.
  bool Step(Particle& particle);
  bool StaysInArea(Particle& particle) const;
  void StepTrails();
  void OfferTrail(Particle& particle);
  Body TrailBody(std::optional<std::size_t> model);

  Settings settings_;
  Vec2 burstOrigin_{0};
  std::vector<Particle> particles_;
  std::vector<Trail> trails_;
  std::vector<Body> spareTrails_;
};

}  // namespace tarnwick
