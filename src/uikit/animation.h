// What the animation components share. They all work on the fixed simulation step, with their
// durations given in seconds and counted in steps.
#pragma once

#include <string>

#include "platform/engine/node.h"
#include "platform/engine/ui/graphic.h"

namespace tarnwick {

constexpr float StepsIn(float seconds) { return seconds * (1 / kFixedStep); }
// The change on each step that adds up to 1 in that time; 0 for no time.
constexpr float PerStep(float seconds) { return seconds != 0 ? 1 / StepsIn(seconds) : 0; }

// Between half and one and a half times the value, if `random` is set.
float Varied(float value, bool random = true);
Vec2 Varied(Vec2 value, bool random = true);
float RandomSign();
bool IsZero(Vec2 vector);

// Reads a counter of steps and lowers it: true when it had run out.
inline bool RunsOut(float& counter) { return counter-- <= 0; }

// The fixed steps ask for no frames: what moves on them asks for the next step, and what waits on
// them for the step at which its wait of `steps` runs out.
void AwaitSteps(float steps = 1);

// Carries a node's offset to a target, one step at a time.
class Slide {
 public:
  void Begin(Vec2 from, Vec2 target);
  // Within one unit.
  bool HasArrived(const Node& node) const { return Length(node.Offset() - target_) <= 1; }
  Vec2 From() const { return from_; }
  Vec2 Target() const { return target_; }

  // Slows down along a quarter sine.
  void StepEased(Node& node, float duration);
  void StepSteady(Node& node, float distance) const;

 private:
  Vec2 from_{0};
  Vec2 target_{0};
  float elapsed_ = 0;
};

// Whether the node's opacity can be animated. Logs a warning when it is no opacity group.
bool CheckOpacityGroup(const Node& node);

// A child image that lies exactly over `element`.
Image& AddOverlayImage(Node& element, std::string name, Material material);

class Animation : public Component {
 public:
  void DeleteThisObject() { GetNode().Destroy(); }

 protected:
  // Calls Begin once `delay` has passed, by when an opener has filled in the settings.
  void BeginAfter(Wait delay) { StartRoutine(WaitAndBegin(delay)); }
  virtual void Begin() = 0;

 private:
  Routine WaitAndBegin(Wait delay);
};

}  // namespace tarnwick
