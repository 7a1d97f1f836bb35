/*
 * Builds the running game that the economy tests work on and takes it down again between launches.
 * A start creates the engine, puts the doubles in place, loads a scene with the managers, makes a
 * guest where no account exists and ends on an empty scene once all requests are answered. The
 * device and the world outlive the game, which is how saved data reaches the next start.
 */
#include "economy/economy_game.h"

#include "economy/economy_managers.h"
#include "services/account/backend_cache.h"
#include "services/account/player_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/notifications/notification_manager.h"
#include "services/service_managers.h"

namespace tarnwick {

void EconomyTest::Start() {
  // The old game must be gone before the next is built on the same device; the assignment alone
  // would build the new one first.
  game.reset();
  game = std::make_unique<Headless>(device);
  outside = &OutsideDoubles::Install(world);
  SystemInfoManager::RunAs(platform);
  if (beforeStart) beforeStart(*outside);
  ShowScene([](Node& scene) {
    AddEconomyManagers(scene);
    AddServiceManagers(scene);
  });
  PlayerManager::Initialize();
  if (PlayerManager::GetAccountType() == PlayerManager::AccountType::None) {
    PlayerManager::CreateGuestProfile();
  }
  ShowScene([](Node& /*scene*/) {});
  Settle();
  AnalyticsManager::InitializeAnalytics();
}

void EconomyTest::MoveToNewDevice() {
  game.reset();
  // Drops all that was saved here and keeps only the accounts of the backend.
  device = {};
  world = {.accounts = world.accounts};
  Start();
}

void EconomyTest::UseTable(const std::string& path, std::optional<std::string> text) {
  device.resources->replacedTexts[path] = std::move(text);
  Start();
}

void EconomyTest::ShowScene(const Engine::SceneBuilder& build) {
  // At least two frames pass between calls, so the frame count gives each scene of a run its own
  // name.
  const std::string name = "Scene" + std::to_string(GetEngine().FrameCount());
  GetEngine().AddScene(name, build);
  GetEngine().LoadScene(name);
  game->Frame();
  game->Frame();
}

void EconomyTest::Settle() {
  // A request can be a frame or two in the making.
  constexpr int kQuietFrames = 3;
  int quiet = 0;
  game->RunUntil([&] {
    // One busy frame starts the count again, so it takes four idle checks in a row.
    quiet = outside->IsIdle() ? quiet + 1 : 0;
    return quiet > kQuietFrames;
  });
}

std::int64_t EconomyTest::Pending(std::string_view code) {
  return BackendCache::Current().Deltas(kInventoryChannel).Get(code).Int64().value_or(0);
}

NotificationCounter::NotificationCounter(std::string_view name) {
  NotificationManager::AddObserver(Topic<void>{name}, *this, [this] { ++count_; });
}

}  // namespace tarnwick
