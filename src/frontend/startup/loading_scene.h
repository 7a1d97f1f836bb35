// The first scene's own part: it restores the player, greets a first launch and opens the main
// menu.
#pragma once

#include "platform/engine/component.h"

namespace tarnwick {

class LoadingSceneScript final : public Component {
 public:
  // The local value whose presence says that the first launch has been handled.
  static constexpr const char* kFirstLaunchMarker = "Welcome.FacebokConnect";

  static void Build(Node& scene);

  // Some dense displays pick the right mode only when full screen is entered a second time.
  static Routine FixRetinaFullScreenIssue();

 private:
  void OnStart() override;

  Routine LoadMainMenu();
  void InitializeDesktop();
};

}  // namespace tarnwick
