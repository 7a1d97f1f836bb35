// Authenticates with the platform's game services at the start, and reports to them.
#pragma once

#include <cstdint>
#include <string>

#include <sigc++/sigc++.h>

#include "platform/engine/long_lived.h"
#include "platform/engine/resources.h"
#include "platform/external/reply.h"

namespace tarnwick {

class GameCenterManager final : public LongLived<GameCenterManager> {
 public:
  static sigc::signal<void()>& PlayerAuthenticatedEvent();

  static bool IsPlayerAuthenticated();
  static std::string UserName();
  static std::string PlayerIdentifier();
  static Sprite ProfileImage();

  static void ReportAchievement(const std::string& achievementId, double progress);
  // An incremental score is added to the one that the player has.
  static void ReportLeaderboardScore(const std::string& leaderboardID, std::int64_t score,
                                     bool incremental);
  static void DisplayGameCenterDialog();

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace tarnwick
