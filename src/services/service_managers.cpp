/*
 * Sets up the service layer in two steps: it hands the runtime its two hosts, then gives each
 * manager a child node of the first scene. The hosts go first so that they are there for any
 * manager that asks while it is being added.
 */
#include "services/service_managers.h"

#include <memory>

#include "platform/core/runtime.h"
#include "platform/engine/node.h"
#include "services/account/account_storage_host.h"
#include "services/account/device_board_host.h"
#include "services/account/facebook_manager.h"
#include "services/account/game_center_manager.h"
#include "services/account/play_fab_manager.h"
#include "services/account/player_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/config/configuration_manager.h"
#include "services/config/convergence_manager.h"
#include "services/config/gaming_services_manager.h"
#include "services/storage/storage_manager.h"

namespace tarnwick {

void AddServiceManagers(Node& firstScene) {
  // Provided under the interface types, so code that asks the runtime for a BoardHost need not
  // know which class answers.
  Runtime::Current().Provide<BoardHost>(std::make_shared<DeviceBoardHost>());
  Runtime::Current().Provide<StorageHost>(std::make_shared<AccountStorageHost>());

  firstScene.AddChild("StorageManager").AddComponent<StorageManager>();
  firstScene.AddChild("AnalyticsManager").AddComponent<AnalyticsManager>();
  firstScene.AddChild("GamingServicesManager").AddComponent<GamingServicesManager>();
  firstScene.AddChild("ConfigurationManager").AddComponent<ConfigurationManager>();
  firstScene.AddChild("PlayFabManager").AddComponent<PlayFabManager>();
  firstScene.AddChild("PlayerManager").AddComponent<PlayerManager>();
  firstScene.AddChild("FacebookManager").AddComponent<FacebookManager>();
  firstScene.AddChild("GameCenterManager").AddComponent<GameCenterManager>();

  // These two components share a node, and the manager is already on it when the binding is added.
  Node& convergence = firstScene.AddChild("ConvergenceManager");
  convergence.AddComponent<ConvergenceManager>();
  convergence.AddComponent<ConvergenceBinding>();
}

}  // namespace tarnwick
