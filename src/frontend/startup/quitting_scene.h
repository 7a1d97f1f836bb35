// The scene through which the application ends.
#pragma once

#include "platform/engine/component.h"

namespace tarnwick {

class QuittingSceneScript final : public Component {
 public:
  static void Build(Node& scene);

 private:
  void OnStart() override;
};

}  // namespace tarnwick
