#include "app/application.h"

#include "economy/economy_managers.h"
#include "frontend/menu/main_menu_script.h"
#include "frontend/startup/loading_scene.h"
#include "frontend/startup/quitting_scene.h"
#include "platform/engine/engine.h"
#include "services/scenes/scene_names.h"
#include "services/service_managers.h"

namespace tarnwick {
namespace {

void BuildFirstScene(Node& scene) {
  AddEconomyManagers(scene);
  AddServiceManagers(scene);
  LoadingSceneScript::Build(scene);
}

}  // namespace

void StartApplication() {
  Engine& engine = GetEngine();
  engine.AddScene(Scenes::kLoading, BuildFirstScene);

  engine.AddScene(Scenes::kMainMenu, MainMenuScript::Build);

  engine.AddScene(Scenes::kQuitting, QuittingSceneScript::Build);
  engine.LoadScene(Scenes::kLoading);
}

}  // namespace tarnwick
