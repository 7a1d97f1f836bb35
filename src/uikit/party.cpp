/*
 * Spawns sets of particles and moves them on one fixed step at a time. Begin makes the first set,
 * and OnFixedUpdate asks for further steps only while a particle or trail is left, so CreateSet
 * has to ask anew for a later burst. A particle that dies is destroyed in a burst and otherwise
 * restarted on the same node. Trails step before particles, because the body of an ended trail
 * waits in spareTrails_ for the rest of that step, where a new trail may take it over.
 */
#include "uikit/party.h"

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"

namespace tarnwick {

void Party::Body::Show(Color colour, float opacity) const {
  // A group fades everything in it, its picture included.
  if (node->IsOpacityGroup()) node->SetOpacity(opacity);
  // A group's picture keeps alpha 1, or the opacity would count twice: 0.5 would show as 0.25.
  if (image) image->SetColor(colour.WithAlpha(node->IsOpacityGroup() ? 1 : opacity));
}

void Party::Begin() {
  CreateSet(!IsBurst());
  const auto& spawner = settings_.spawner;
  // The interval is drawn once here, so the bursts that follow are evenly spaced even when it is
  // random.
  if (spawner.popPop > 0) StartRoutine(RepeatBursts(Varied(spawner.popPop, spawner.randomPopPop)));
}

void Party::OnDisable() {
  const auto discard = [](auto& list) {
    for (const auto& entry : std::exchange(list, {})) {
      if (entry.body.node) entry.body.node->Destroy();
    }
  };
  discard(particles_);
  discard(trails_);
}

void Party::OnFixedUpdate() {
  StepTrails();
  for (Particle& particle : particles_) {
    if (!particle.body.node || Step(particle)) continue;
    if (IsBurst()) {
      particle.body.node->Destroy();
    } else {
      particle = NewParticle(particle.body, 0);
    }
  }
  std::erase_if(particles_, [](const Particle& particle) { return !particle.body.node; });
  for (const Body& spare : spareTrails_) spare.node->Destroy();
  spareTrails_.clear();
  if (!particles_.empty() || !trails_.empty()) AwaitSteps();
}

Vec2 Party::EffectSize() const {
  const Node& node = GetNode();
  return node.Get<Image>() && !IsZero(node.Size()) ? node.Size() : node.Parent()->Size();
}

Vec2 Party::Area() const {
  const Vec2 chosen = settings_.spawner.fxArea;
  const Vec2 size = EffectSize();
  // Each axis falls back by itself, and the border widens both: an fxArea of (300, 0) over an
  // effect of 200 by 100 with a border of 20 gives 320 by 120.
  return Vec2(chosen.x != 0 ? chosen.x : size.x, chosen.y != 0 ? chosen.y : size.y) +
         static_cast<float>(settings_.spawner.border);
}

Node& Party::ParticleParent() const {
  if (settings_.creator.alternateParent) return *settings_.creator.alternateParent;
  Node* parent = &GetNode();
  // The root is the scene, which lies just below the canvas.
  while (settings_.creator.rootParticle && parent->Parent()->Parent()) parent = parent->Parent();
  return *parent;
}

Routine Party::RepeatBursts(float interval) {
  for (;;) {
    co_await Seconds(interval);
    CreateSet(false);
  }
}

void Party::CreateSet(bool staggered) {
  AwaitSteps();
  const auto& creator = settings_.creator;
  // Drawn before the loop because NewParticle reads it for each particle of a repeated burst.
  // Other particles draw an origin of their own.
  burstOrigin_ = RandomOrigin(settings_.spawner, Area());
  for (int index = 0; index < creator.maxParticles; ++index) {
    std::optional<std::size_t> model;
    if (!creator.alternateSprite.empty()) {
      model = RandomRange(0, static_cast<int>(creator.alternateSprite.size()));
    }
    // At index 10 the place lies between 1 and 15, so later particles tend to start later but can
    // overtake each other.
    const float place = RandomRange(1.0f, 1.5f * static_cast<float>(index));
    const float delay = staggered ? place * Varied(static_cast<float>(creator.randomStart)) : 0;
    particles_.push_back(NewParticle(NewBody(model), delay));
  }
}

Party::Body Party::NewBody(std::optional<std::size_t> model) const {
  const auto& models = settings_.creator.alternateSprite;
  View view = model && models[*model] ? models[*model]() : Picture(Sprite()).Named("particle");
  Node& node =
      ParticleParent().Add(std::move(view).Pivot(settings_.creator.pivotPoint).Visible(true));
  auto* image = node.Get<Image>();
  if (image) image->SetMaterial(settings_.mixer.fxMaterial);
  if (image && settings_.shaper.sizeModRate != 0) image->SetFit(ImageFit::Sliced);
  return {node, image, model};
}

Party::Particle Party::NewParticle(const Body& body, float startDelay) const {
  const auto& [creator, mover, spawner, shaper, mixer, fader, trailer] = settings_;
  if (const auto& sprites = creator.spriteImage; body.image && !sprites.empty()) {
    body.image->SetSprite(sprites[RandomRange(0, static_cast<int>(sprites.size()))]);
  }
  const bool hasSprite = body.image && body.image->GetSprite();
  const ParticleShape shape(shaper, hasSprite ? body.image->GetSprite()->size : body.node->Size(),
                            EffectSize());
  shape.ApplyTo(*body.node);

  Vec2 origin = spawner.popPop > 0 ? burstOrigin_ : RandomOrigin(spawner, Area());
  if (creator.alternateParent) origin += GetNode().Position();
  body.node->SetPosition(ApplyCornersAndEdges(spawner, Area(), origin));

  const ParticleColour colour(mixer);
  // Opacity 0 hides the particle through its start delay, until Step first shows it with its fade.
  body.Show(colour.Shown(mixer), 0);
  return {.body = body,
          .motion = ParticleMotion(mover),
          .shape = shape,
          .colour = colour,
          .fade = ParticleFade(fader, colour.FullOpacity()),
          .startDelay = startDelay,
          .untilTrail = Varied(StepsIn(trailer.delay), trailer.randomDelay)};
}

bool Party::Step(Particle& particle) {
  // The test comes before the countdown, so a delay of 2 skips three steps and a delay of 0 skips
  // one.
  if (particle.startDelay-- >= 0) return true;
  Node& node = *particle.body.node;
  node.SetPosition(node.Position() + particle.motion.Step(settings_.mover));
  particle.shape.Step(settings_.shaper);
  particle.shape.ApplyTo(node);
  // StaysInArea also does the bouncing, so without resetOffscreen nothing bounces. It has to
  // follow the move and the resizing, whose results it measures.
  if ((settings_.spawner.resetOffscreen && !StaysInArea(particle)) || !particle.fade.Step()) {
    return false;
  }
  particle.colour.Step(settings_.mixer);
  particle.body.Show(particle.colour.Shown(settings_.mixer), particle.fade.Opacity());
  if (settings_.trailer.delay != 0) OfferTrail(particle);
  return true;
}

bool Party::StaysInArea(Particle& particle) const {
  const Vec2 position = particle.body.node->Position();
  // Half of both sizes lets a centred particle slip out whole: in an effect 400 wide, one that is
  // 40 wide may go 220 from the middle.
  const Vec2 limit = (EffectSize() + particle.body.node->Size()) / 2.0f;
  for (const int axis : {1, 0}) {
    if (std::abs(position[axis]) <= limit[axis]) continue;
    if (!settings_.mover.bounce) return false;
    if (particle.motion.BounceOff(axis, position[axis])) particle.shape.Mirror(axis);
  }
  return true;
}

void Party::StepTrails() {
  for (Trail& trail : trails_) {
    if (!trail.body.node) continue;
    if (trail.fade.Step()) {
      trail.body.Show(trail.colour, trail.fade.Opacity());
    } else {
      // Emptying the body marks the trail for the erase below, while its node lives on among the
      // spares.
      spareTrails_.push_back(std::exchange(trail.body, {}));
    }
  }
  std::erase_if(trails_, [](const Trail& trail) { return !trail.body.node; });
}

void Party::OfferTrail(Particle& particle) {
  const auto& trailer = settings_.trailer;
  if (particle.untilTrail-- >= 0) return;
  // Reset before the draw, so a failed draw costs a full wait too. The random delay is not applied
  // here; it varies just the particle's first wait.
  particle.untilTrail = StepsIn(trailer.delay);
  if (RandomRange(0, trailer.generator) != 0) return;

  const Trail& trail =
      trails_.emplace_back(Trail{TrailBody(particle.body.model),
                                 trailer.usePulsarColours ? particle.colour.Shown(settings_.mixer)
                                                          : particle.colour.First(settings_.mixer),
                                 ParticleFade(trailer.fader, particle.fade.Opacity())});
  // TrailBody returns a body of the same model, so when the trail has a picture the particle has
  // one too.
  if (trail.body.image) trail.body.image->SetSprite(particle.body.image->GetSprite());
  particle.shape.ApplyTo(*trail.body.node);
  trail.body.node->SetPosition(particle.body.node->Position());
  trail.body.Show(trail.colour, trail.fade.Opacity());
}

Party::Body Party::TrailBody(std::optional<std::size_t> model) {
  const auto spare = std::ranges::find(spareTrails_, model, &Body::model);
  if (spare == spareTrails_.end()) return NewBody(model);
  Body body = *spare;
  spareTrails_.erase(spare);
  return body;
}

}  // namespace tarnwick
