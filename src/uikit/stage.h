// Shows a list of nodes one after another, moving on each time the shown one reports that it is
// done.
#pragma once

#include <vector>

#include "uikit/animation.h"

namespace tarnwick {

class Stage final : public Component {
 public:
  struct Settings {
    // An opacity group among them is made transparent, and is expected to bring itself into view.
    std::vector<Handle<Node>> stage;
    bool loopStages = false;
  };

  explicit Stage(Settings settings) : settings_(std::move(settings)) {}

  void StageDone() {
    done_ = true;
    AwaitSteps();
  }

 private:
  void OnEnable() override;
  void OnFixedUpdate() override;

  Settings settings_;
  std::size_t index_ = 0;
  bool done_ = false;
};

}  // namespace tarnwick
