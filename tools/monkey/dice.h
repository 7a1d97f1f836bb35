// The monkey's own chance, apart from the game's, so that looking at a run does not change it.
#pragma once

#include <functional>
#include <initializer_list>
#include <iterator>

#include "platform/core/random.h"

namespace tarnwick {

class Dice : public Random {
 public:
  using Random::Random;

  bool OneIn(int chances) { return Range(0, chances) == 0; }

  template <class Choices>
  auto Pick(const Choices& choices) {
    return *std::next(std::begin(choices), Range(0, static_cast<int>(std::size(choices))));
  }

  template <class T>
  T Pick(std::initializer_list<T> choices) {
    return Pick<std::initializer_list<T>>(choices);
  }

  // There must be at least one choice.
  template <class Choices, class WeightOf>
  const auto& PickWeighted(const Choices& choices, WeightOf weightOf) {
    float total = 0;
    for (const auto& choice : choices) total += std::invoke(weightOf, choice);
    float left = Range(0.0f, total);
    for (const auto& choice : choices) {
      left -= std::invoke(weightOf, choice);
      if (left <= 0) return choice;
    }
    return choices.back();
  }
};

}  // namespace tarnwick
