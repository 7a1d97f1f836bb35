/*
 * Gives the animation components random variation, overlay images and slides of a node's offset.
 * Slide::Begin sets both ends and restarts the clock, after which either step method carries the
 * node on. The components call AwaitSteps again for each further wait.
 */
#include "uikit/animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/engine/engine.h"

namespace tarnwick {

float Varied(float value, bool random) { return random ? value * RandomRange(0.5f, 1.5f) : value; }

Vec2 Varied(Vec2 value, bool random) { return {Varied(value.x, random), Varied(value.y, random)}; }

float RandomSign() { return RandomRange(0, 2) == 0 ? -1 : 1; }

bool IsZero(Vec2 vector) { return Length(vector) < 1e-5f; }

// Rounds up to whole steps, at least one: 2.3 waits for three, and 0 or a counter already below it
// for one.
void AwaitSteps(float steps) {
  GetEngine().AwaitStep(std::max(std::ceil(steps), 1.0f) * double{kFixedStep});
}

void Slide::Begin(Vec2 from, Vec2 target) {
  from_ = from;
  target_ = target;
  elapsed_ = 0;
}

// The sine has covered 71% of the way at half the duration; a duration of 0 lands on the target at
// once.
void Slide::StepEased(Node& node, float duration) {
  elapsed_ += kFixedStep;
  const float angle = elapsed_ / duration * std::numbers::pi_v<float> / 2;
  node.SetOffset(elapsed_ < duration ? Lerp(from_, target_, std::sin(angle)) : target_);
}

void Slide::StepSteady(Node& node, float distance) const {
  const Vec2 way = target_ - node.Offset();
  const float left = Length(way);
  // Also keeps a zero length out of the division.
  node.SetOffset(left > distance ? node.Offset() + way * (distance / left) : target_);
}

bool CheckOpacityGroup(const Node& node) {
  if (!node.IsOpacityGroup()) Log::Warning("Pop: Missing Canvas on {}", node.Name());
  return node.IsOpacityGroup();
}

Image& AddOverlayImage(Node& element, std::string name, Material material) {
  Node& child = element.AddChild(std::move(name));
  child.Fill();
  auto& image = child.AddComponent<Image>();
  image.SetMaterial(material);
  return image;
}

Routine Animation::WaitAndBegin(Wait delay) {
  co_await delay;
  Begin();
}

}  // namespace tarnwick
