/*
 * Works out how one particle moves, fades, colours and sizes itself. The constructors draw its own
 * values from the settings, and the Step methods then advance them. Motion, fade, colour and shape
 * keep separate state and do not call one another, so their user combines the results.
 * RandomOrigin and ApplyCornersAndEdges choose where the particle appears.
 */
#include "uikit/particle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/core/random.h"
#include "uikit/animation.h"

namespace tarnwick {
namespace {

constexpr int kFullTurn = 360;

// A circle of radius 30 in whole units, for each whole degree.
Vec2 Orb(float degrees) {
  static const auto kPoints = [] {
    std::array<Vec2, kFullTurn> points{};
    for (int degree = 0; degree < kFullTurn; ++degree) {
      const Vec2 point = Rotated({30, 0}, static_cast<float>(degree));
      points[degree] = {std::trunc(point.x), std::trunc(point.y)};
    }
    return points;
  }();
  // Expects an angle of 0 or more; the remainder takes a 360 left by rounding back to 0.
  return kPoints[static_cast<int>(degrees) % kFullTurn];
}

float RandomDegrees() { return static_cast<float>(RandomRange(0, kFullTurn)); }

float Cosine(float degrees) { return Rotated({1, 0}, degrees).x; }

float MixedChannel(float value, bool off, bool drawn) {
  if (off) return 0;
  return drawn ? RandomRange(0.0f, 1.0f) : value;
}

template <class T>
const T& AnyOf(const std::vector<T>& choices) {
  return choices[RandomRange(0, static_cast<int>(choices.size()))];
}

}  // namespace

ParticleMotion::ParticleMotion(const PartySettings::Mover& settings)
    : speed_(Varied(settings.speed, settings.randomSpeed)),
      throttle_(settings.throttle * (settings.randomThrottle ? RandomRange(0.0f, 1.5f) : 1)),
      untilFlip_(Varied(settings.flipDelta)),
      gravity_(settings.gravity) {
  if (settings.randomGravity)
    gravity_ = {gravity_.x * RandomRange(-1.0f, 1.0f), Varied(gravity_.y)};
  for (const int axis : {0, 1}) {
    const float delta = settings.delta[axis];
    // A delta of 4 becomes 2 to 6 in either direction; a delta of 0 still drifts, by up to 1.
    delta_[axis] = !settings.randomDelta ? delta
                   : delta == 0          ? RandomRange(-1.0f, 1.0f)
                                         : Varied(delta) * RandomSign();
  }
  if (IsZero(settings.swirlVelocity)) return;

  swirlVelocity_ = settings.swirlVelocity;
  for (const int axis : {0, 1}) {
    if (settings.randomVelocity) swirlVelocity_[axis] = RandomRange(1.0f, swirlVelocity_[axis]);
    if (settings.randomDirection) swirlVelocity_[axis] *= RandomSign();
  }
  // Copied after the draws, so that both axes share one speed and sign.
  if (settings.lockVelocity) swirlVelocity_.y = swirlVelocity_.x;
  swirlAngle_ = Vec2(RandomDegrees());
  swirlRadius_ = Varied(settings.swirlRadius, settings.randomRadius) / 2.0f;
  if (settings.lockRadius) swirlRadius_.y = swirlRadius_.x;
}

Vec2 ParticleMotion::Step(const PartySettings::Mover& settings) {
  // A speed of 5 with a throttle of 2 falls to 3, then to 1, and stays there.
  if (speed_ > throttle_) speed_ -= throttle_;
  gravity_ *= settings.gravityMultiplier;
  const Vec2 way = (StepSwirl() + delta_ * speed_ + gravity_) * kFixedStep;
  for (const int axis : {0, 1}) {
    // A counter of 3 reads 3, 2, 1 and turns the axis on the third step. A flipDelta of 0 never
    // meets 1, so that axis keeps its direction.
    if (std::trunc(untilFlip_[axis]--) != 1) continue;
    delta_[axis] = -delta_[axis];
    untilFlip_[axis] = settings.flipDelta[axis];
  }
  return way;
}

// A delta of 3 at side 1 becomes -3, and a second call changes nothing, so a particle still over
// the edge is not sent out again.
bool ParticleMotion::BounceOff(int axis, float side) {
  const bool isLeaving = delta_[axis] * side > 0;
  if (isLeaving) delta_[axis] = -delta_[axis];
  return isLeaving;
}

Vec2 ParticleMotion::StepSwirl() {
  for (const int axis : {0, 1}) {
    const float angle = swirlAngle_[axis] + swirlVelocity_[axis];
    // Floor also wraps negative angles: -10 becomes 350.
    swirlAngle_[axis] = angle - std::floor(angle / kFullTurn) * kFullTurn;
  }
  return swirlRadius_ * Vec2(Orb(swirlAngle_.x).x, Orb(swirlAngle_.y).y);
}

ParticleFade::ParticleFade(const PartySettings::Fader& settings, float fullOpacity)
    : rise_(Varied(PerStep(settings.fadeIn), settings.randomFadeIn)),
      hold_(Varied(StepsIn(settings.fadeDelay), settings.randomFadeDelay)),
      fall_(Varied(PerStep(settings.fadeOut), settings.randomFadeOut)),
      life_(Varied(StepsIn(settings.life), settings.randomLife)),
      full_(fullOpacity),
      opacity_(rise_ > 0 ? 0 : fullOpacity) {}

// One phase counts at a time: rise, hold, then the fall or, without a fall, the life. A life of 3
// steps ends on the third call; with neither, Step goes on returning true.
bool ParticleFade::Step() {
  if (rise_ > 0) {
    opacity_ = std::min(opacity_ + rise_, full_);
    if (opacity_ >= full_) rise_ = 0;
  } else if (hold_ > 0) {
    --hold_;
  } else if (fall_ > 0) {
    opacity_ -= fall_;
    return opacity_ >= 0;
  } else if (life_ > 0) {
    return --life_ >= 1;
  }
  return true;
}

ParticleColour::ParticleColour(const PartySettings::Mixer& settings)
    : own_{MixedChannel(settings.colour.r, settings.noRed, settings.mixer && !settings.lockRed),
           MixedChannel(settings.colour.g, settings.noGreen, settings.mixer && !settings.lockGreen),
           MixedChannel(settings.colour.b, settings.noBlue, settings.mixer && !settings.lockBlue),
           MixedChannel(settings.colour.a, false, settings.randomAlpha)},
      untilPick_(StepsIn(settings.pulsarDelay)) {
  // Pure red has a grey of 0.3, so half desaturated it becomes (0.65, 0.15, 0.15).
  const float grey = 0.3f * own_.r + 0.6f * own_.g + 0.1f * own_.b;
  const float amount = std::min(1.0f, Varied(settings.desaturate, settings.randomDesaturate));
  own_ = Lerp(own_, Color{grey, grey, grey, own_.a}, amount);
}

void ParticleColour::Step(const PartySettings::Mixer& settings) {
  if (settings.pulsarDelay <= 0 || --untilPick_ >= 1) return;
  untilPick_ = StepsIn(settings.pulsarDelay);
  // With fewer than two colours the pick is still 0 or 1, which Pulsar turns into the particle's
  // own colour and a fainter one.
  pick_ = RandomRange(0, std::max(2, static_cast<int>(settings.pulsarColour.size())));
}

// In a list of two or more, kClear in either of the first two places stands for the default
// colour; further on it is shown as it is.
Color ParticleColour::Pulsar(const PartySettings::Mixer& settings, std::size_t index) const {
  const auto& colours = settings.pulsarColour;
  if (colours.size() >= 2 && (index >= 2 || colours[index] != kClear)) return colours[index];
  return index == 0 ? own_ : Lerp(kClear, own_, 0.25f);
}

ParticleShape::ParticleShape(const PartySettings::Shaper& settings, Vec2 nativeSize,
                             Vec2 effectSize)
    : fullSize_(nativeSize), angles_(settings.setRotation), spin_(settings.rotate) {
  if (settings.scaleMin != 0 || settings.scaleMax != 0) {
    fullSize_ *= RandomRange(settings.scaleMin, std::max(settings.scaleMin, settings.scaleMax));
  }
  if (settings.sizeModRate != 0) {
    for (const int axis : {0, 1}) {
      const float size = settings.sizeMod[axis];
      // Replaces the scaled size; a negative size fills that axis of the effect.
      fullSize_[axis] = size < 0 ? effectSize[axis] : Varied(size, settings.randomSize);
    }
    // Only a positive rate grows the particle from nothing; a negative one shows the full size at
    // once.
    growth_ = settings.sizeModRate > 0 ? 0 : 1;
  }
  for (const int axis : {0, 1, 2}) spin_[axis] = Varied(spin_[axis], settings.randomRotate);
  if (settings.randomFlip) {
    mirror_.x = RandomSign();
    spin_ *= RandomSign();
  }
  if (settings.randomRotation) angles_ = {0, 0, RandomDegrees()};
}

void ParticleShape::Step(const PartySettings::Shaper& settings) {
  angles_ += spin_ * kFixedStep;
  if (settings.sizeModRate > 0) growth_ = std::min(1.0f, growth_ + PerStep(settings.sizeModRate));
}

// A turn of 60 degrees about y halves the width, and past 90 the cosine goes negative and mirrors
// the picture.
void ParticleShape::ApplyTo(Node& node) const {
  node.SetSize(fullSize_ * growth_);
  // Seen from the front, a turn about one of the other two axes only narrows the picture.
  node.SetScale(mirror_ * Vec2(Cosine(angles_.y), Cosine(angles_.x)));
  node.SetRotation(angles_.z);
}

Vec2 RandomOrigin(const PartySettings::Spawner& settings, Vec2 area) {
  const auto along = [&](float length) {
    if (settings.grid <= 0) return RandomRange(-length / 2, length / 2);
    // A length of 100 with a grid of 30 gives 2 cells to each side, with centres at -45, -15, 15
    // and 45.
    const int cells = static_cast<int>(std::ceil(length / settings.grid / 2));
    return settings.grid * (static_cast<float>(RandomRange(-cells, cells)) + 0.5f);
  };
  return {along(area.x), along(area.y)};
}

Vec2 ApplyCornersAndEdges(const PartySettings::Spawner& settings, Vec2 area, Vec2 point) {
  std::vector<std::pair<Vec2, int>> corners{{{-1, 1}, settings.topLeft},
                                            {{1, 1}, settings.topRight},
                                            {{-1, -1}, settings.bottomLeft},
                                            {{1, -1}, settings.bottomRight}};
  std::erase_if(corners, [](const auto& corner) { return corner.second <= 0; });
  if (!corners.empty()) {
    // The corner replaces the point it was given. In an area of 200 by 100, a topRight of 10 lands
    // within 10 of (100, 50) on each axis.
    const auto [side, spread] = AnyOf(corners);
    point = side * (area / 2.0f - Vec2{RandomRange(0, spread), RandomRange(0, spread)});
  }

  std::vector<Vec2> onEdges;
  if (settings.clampTop) onEdges.emplace_back(point.x, area.y / 2);
  if (settings.clampBottom) onEdges.emplace_back(point.x, -area.y / 2);
  if (settings.clampLeft) onEdges.emplace_back(-area.x / 2, point.y);
  if (settings.clampRight) onEdges.emplace_back(area.x / 2, point.y);
  // Just one edge is taken: with top and left set, the point lands on one of them and keeps its
  // other coordinate.
  return onEdges.empty() ? point : AnyOf(onEdges);
}

}  // namespace tarnwick
