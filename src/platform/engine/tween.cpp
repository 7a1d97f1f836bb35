/*
 * Keeps a list of running entries and carries one property of a node along an eased path from its
 * start value to its target. The free functions read the node's present value as the start and
 * pass an entry to the engine's Tweens. Advance then adds the time gone by, writes the new value
 * to the node and drops the entries that have ended. An entry whose node handle is empty counts as
 * finished.
 */
#include "platform/engine/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"

namespace tarnwick {
namespace {

using Kind = Tweens::Kind;

bool IsFinished(const Tweens::Entry& entry) {
  return !entry.node || entry.elapsed >= entry.duration;
}

// A finished entry gets its target itself, so the end value is exact and a duration of zero is
// never divided by. The node must still exist here, which Advance checks before calling.
void Apply(const Tweens::Entry& entry) {
  const Vec2 value = IsFinished(entry) ? entry.to
                                       : Lerp(entry.from, entry.to,
                                              Eased(entry.ease, entry.elapsed / entry.duration));
  switch (entry.kind) {
    case Kind::Move:
      return entry.node->SetPosition(value);
    case Kind::Scale:
      return entry.node->SetScale(value);
    case Kind::Rotate:
      return entry.node->SetRotation(value.x);
    case Kind::Fade:
      return entry.node->SetOpacity(value.x);
  }
}

}  // namespace

float Eased(Ease ease, float progress) {
  constexpr float kOvershoot = 1.7f;
  const float done = std::clamp(progress, 0.0f, 1.0f);
  const float left = 1 - done;
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::In:
      return done * done * done;
    case Ease::Out:
      return 1 - left * left * left;
    case Ease::InOut:
      return done * done * (3 - 2 * done);
    // Runs past the target and returns: half way, left is 0.5 and the result is 1 - 0.25 * (1.35 -
    // 1.7), about 1.09.
    case Ease::Overshoot:
      return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
  }
  return done;
}

void Tween::MoveTo(Node& node, Vec2 position, float seconds, Ease ease) {
  GetEngine().GetTweens().Start({node, Kind::Move, node.Position(), position, seconds, ease});
}

void Tween::ScaleTo(Node& node, Vec2 scale, float seconds, Ease ease) {
  GetEngine().GetTweens().Start({node, Kind::Scale, node.Scale(), scale, seconds, ease});
}

void Tween::RotateTo(Node& node, float degrees, float seconds, Ease ease) {
  // The remainder lies within -180 to 180. From 350 to 10 degrees it is -20, so the turn starts at
  // -10 and covers 20 degrees, not 340.
  const float from = degrees + std::remainder(node.Rotation() - degrees, 360.0f);
  GetEngine().GetTweens().Start({node, Kind::Rotate, Vec2(from), Vec2(degrees), seconds, ease});
}

void Tween::FadeTo(Node& node, float opacity, float seconds, Ease ease) {
  GetEngine().GetTweens().Start(
      {node, Kind::Fade, Vec2(node.Opacity()), Vec2(opacity), seconds, ease});
}

void Tween::Stop(const Node& node) { GetEngine().GetTweens().Stop(node); }

bool Tween::IsRunning(const Node& node) { return GetEngine().GetTweens().IsRunning(node); }

void Tweens::Start(const Entry& entry) {
  std::erase_if(entries_, [&](const Entry& running) {
    return running.node == entry.node && running.kind == entry.kind;
  });
  // Without a duration the target is set at once, and nothing is left for Advance.
  if (IsFinished(entry)) {
    Apply(entry);
  } else {
    entries_.push_back(entry);
  }
}

void Tweens::Stop(const Node& node) {
  std::erase_if(entries_, [&](const Entry& entry) { return entry.node == &node; });
}

bool Tweens::IsRunning(const Node& node) const {
  return std::ranges::any_of(entries_, [&](const Entry& entry) { return entry.node == &node; });
}

void Tweens::Advance(float seconds) {
  for (Entry& entry : entries_) {
    entry.elapsed += seconds;
    if (entry.node) Apply(entry);
  }
  std::erase_if(entries_, IsFinished);
}

}  // namespace tarnwick
