/*
 * Registers a builder with the engine under each scene name, then has the engine load the loading
 * scene. The three tables share one builder and differ only in the layout bound into it.
 */
#include "app/application.h"

#include "economy/economy_managers.h"
#include "frontend/menu/main_menu_script.h"
#include "frontend/startup/loading_scene.h"
#include "frontend/startup/quitting_scene.h"
#include "online/lobby/network_lobby_scene.h"
#include "platform/engine/engine.h"
#include "services/scenes/scene_names.h"
#include "services/service_managers.h"
#include "table/scene/game_scene_script.h"

namespace tarnwick {
namespace {

void BuildFirstScene(Node& scene) {
  // The managers join the node first, so they are already there when the loading scene is built
  // into it.
  AddEconomyManagers(scene);
  AddServiceManagers(scene);
  LoadingSceneScript::Build(scene);
}

Engine::SceneBuilder TableScene(TableLayout layout) {
  // The layout is captured by value because the builder can run after this call has returned.
  return [layout](Node& scene) { GameSceneScript::BuildScene(scene, layout); };
}

}  // namespace

void StartApplication() {
  Engine& engine = GetEngine();
  engine.AddScene(Scenes::kLoading, BuildFirstScene);

  engine.AddScene(Scenes::kMainMenu, MainMenuScript::Build);

  engine.AddScene(Scenes::kGame, TableScene(TableLayout::Standard));
  engine.AddScene(Scenes::kBankingGame, TableScene(TableLayout::Banking));
  engine.AddScene(Scenes::kSwitchGame, TableScene(TableLayout::Switch));

  engine.AddScene(Scenes::kOnlineLobby, NetworkLobbyScene::Build);
  engine.AddScene(Scenes::kQuitting, QuittingSceneScript::Build);
  engine.LoadScene(Scenes::kLoading);
}

}  // namespace tarnwick
