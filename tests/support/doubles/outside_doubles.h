// One double of each outside service, for one run of one game.
#pragma once

#include <memory>

#include "support/doubles/memory_backend.h"
#include "support/doubles/memory_rooms.h"
#include "support/doubles/scripted_ads.h"
#include "support/doubles/scripted_cloud.h"
#include "support/doubles/scripted_platform.h"
#include "support/doubles/scripted_social_network.h"

namespace tarnwick {

// What outlasts a run. Give a restarted game the same world, and another device the same accounts
// and room hub.
struct OutsideWorld {
  std::shared_ptr<BackendAccounts> accounts = std::make_shared<BackendAccounts>();
  std::shared_ptr<MemoryCredentialStore::Secrets> keyring =
      std::make_shared<MemoryCredentialStore::Secrets>();
  std::shared_ptr<MemoryRoomHub> roomHub = std::make_shared<MemoryRoomHub>();
};

struct OutsideDoubles {
  // Provides each to the current runtime and has its engine poll them. The runtime owns the result.
  static OutsideDoubles& Install(const OutsideWorld& world = {});

  explicit OutsideDoubles(const OutsideWorld& outside);

  // No answer is on its way, but for those held. The rooms do not count.
  bool IsIdle() const;

  OutsideWorld world;
  MemoryBackend backend;
  MemoryCredentialStore credentials;
  MemoryRooms rooms;
  ScriptedCloud cloud;
  ScriptedSocialNetwork social;
  ScriptedGameServices gameServices;
  ScriptedAppleSignIn apple;
  ScriptedAds ads;
  RecordingAttribution attribution;
  RecordingWatchdog watchdog;
};

}  // namespace tarnwick
