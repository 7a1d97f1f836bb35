// The parts of one particle. Each is drawn from its settings at the particle's birth and then
// stepped.
#pragma once

#include "uikit/party_settings.h"

namespace tarnwick {

class ParticleMotion {
 public:
  explicit ParticleMotion(const PartySettings::Mover& settings);

  // The way covered on this step.
  Vec2 Step(const PartySettings::Mover& settings);
  // Reverses an axis, unless it already leads back from `side`.
  bool BounceOff(int axis, float side);

 private:
  Vec2 StepSwirl();

  float speed_;
  float throttle_;
  Vec2 delta_{0};
  Vec2 untilFlip_;
  Vec2 gravity_;
  Vec2 swirlAngle_{0};
  Vec2 swirlVelocity_{0};
  Vec2 swirlRadius_{0};
};

// Also a trail's.
class ParticleFade {
 public:
  ParticleFade(const PartySettings::Fader& settings, float fullOpacity);

  // False once the life is over.
  bool Step();
  float Opacity() const { return opacity_; }

 private:
  float rise_;
  float hold_;
  float fall_;
  float life_;
  float full_;
  float opacity_;
};

class ParticleColour {
 public:
  explicit ParticleColour(const PartySettings::Mixer& settings);

  void Step(const PartySettings::Mixer& settings);
  float FullOpacity() const { return own_.a; }
  Color First(const PartySettings::Mixer& settings) const { return Pulsar(settings, 0); }
  Color Shown(const PartySettings::Mixer& settings) const { return Pulsar(settings, pick_); }

 private:
  Color Pulsar(const PartySettings::Mixer& settings, std::size_t index) const;

  Color own_;
  std::size_t pick_ = 0;
  float untilPick_;
};

class ParticleShape {
 public:
  ParticleShape(const PartySettings::Shaper& settings, Vec2 nativeSize, Vec2 effectSize);

  void Step(const PartySettings::Shaper& settings);
  void Mirror(int axis) { mirror_[axis] = -mirror_[axis]; }
  void ApplyTo(Node& node) const;

 private:
  Vec2 fullSize_;
  float growth_ = 1;
  Vec2 mirror_{1};
  Angles angles_;
  Angles spin_;
};

// A point to appear at, within an area about the origin.
Vec2 RandomOrigin(const PartySettings::Spawner& settings, Vec2 area);
// Moves it into one of the chosen corners and onto one of the chosen edges.
Vec2 ApplyCornersAndEdges(const PartySettings::Spawner& settings, Vec2 area, Vec2 point);

}  // namespace tarnwick
