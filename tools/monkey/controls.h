// What a screen offers to somebody who knows nothing about it.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/ui/input_field.h"
#include "support/headless/headless.h"

namespace tarnwick {

struct Control {
  // Its first text without the digits, which count down or up, or else its node's name.
  std::string name;
  Vec2 point;
};

// Only what a gesture would reach right now.
struct Controls {
  explicit Controls(const Headless& game);

  std::vector<Control> buttons;
  std::vector<const InputField*> fields;
  std::vector<Vec2> lists;
};

// The class of a component, without its namespace.
std::string KindOf(const Component& component);

}  // namespace tarnwick
