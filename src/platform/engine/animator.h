// Named switches by which code steers an animation that it does not otherwise know.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/component.h"

namespace tarnwick {

class Animator final : public Component {
 public:
  // False until it is set.
  bool GetBool(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found != parameters_.end() && found->second;
  }

  void SetBool(const std::string& name, bool value) { parameters_[name] = value; }

 private:
  std::map<std::string, bool, std::less<>> parameters_;
};

}  // namespace tarnwick
