/*
 * Shows the brand picture and quits as soon as the scene starts, asking a second time when the iOS
 * build runs on a Mac.
 */
#include "frontend/startup/quitting_scene.h"

#include "platform/engine/engine.h"
#include "platform/engine/ui/view.h"
#include "services/build/system_info.h"

namespace tarnwick {

void QuittingSceneScript::Build(Node& scene) {
  scene.Add(Picture("Brand/Flame"));
  scene.AddComponent<QuittingSceneScript>();
}

void QuittingSceneScript::OnStart() {
  GetEngine().Quit();
  if (SystemInfoManager::Platform() == PlatformType::iOS && SystemInfoManager::IsRunningOnMac()) {
    GetEngine().Quit();
  }
}

}  // namespace tarnwick
