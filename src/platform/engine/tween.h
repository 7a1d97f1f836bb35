// Moves, scales, turns or fades a node to a target over a time.
#pragma once

#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/handle.h"

namespace tarnwick {

class Node;

enum class Ease { Linear, In, Out, InOut, Overshoot };

// `progress` runs from 0 to 1.
float Eased(Ease ease, float progress);

// A tween starts from where the node is, and replaces a running one of the same kind.
namespace Tween {

// To a Position: from the parent's centre.
void MoveTo(Node& node, Vec2 position, float seconds, Ease ease = Ease::Out);
void ScaleTo(Node& node, Vec2 scale, float seconds, Ease ease = Ease::Out);
// The shorter way round.
void RotateTo(Node& node, float degrees, float seconds, Ease ease = Ease::Out);
void FadeTo(Node& node, float opacity, float seconds, Ease ease = Ease::Linear);
// Leaves the node where its tweens have brought it.
void Stop(const Node& node);
bool IsRunning(const Node& node);

}  // namespace Tween

class Tweens {
 public:
  enum class Kind { Move, Scale, Rotate, Fade };

  struct Entry {
    Handle<Node> node;
    Kind kind;
    Vec2 from;
    Vec2 to;
    float duration;
    Ease ease;
    float elapsed = 0;
  };

  void Start(const Entry& entry);
  void Stop(const Node& node);
  bool IsRunning(const Node& node) const;
  bool IsAnyRunning() const { return !entries_.empty(); }
  void Advance(float seconds);

 private:
  std::vector<Entry> entries_;
};

}  // namespace tarnwick
