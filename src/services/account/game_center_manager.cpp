#include "services/account/game_center_manager.h"

#include <vector>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/engine/node.h"
#include "platform/external/game_services.h"

namespace tarnwick {
namespace {

struct GameCenterListeners {
  sigc::signal<void()> playerAuthenticated;
};

GameServices& Platform() { return Service<GameServices>(); }

GameServices::User LocalUser() { return Platform().LocalUser().value_or(GameServices::User()); }

void AchievementsLoaded(const Result<std::vector<GameServices::Achievement>>& achievements) {
  if (!achievements || achievements->empty()) {
    Log::Info("GameCenterManager, no achievements found.");
  } else {
    Log::Info("GameCenterManager, received {} achievements", achievements->size());
  }
}

void Authenticated(const Result<>& result) {
  if (!result) return Log::Info("GameCenterManager, failed to authenticate with Game Center.");
  Log::Info("GameCenterManager, successfully authenticated with Game Center.");
  GameCenterManager::PlayerAuthenticatedEvent()();
  Platform().LoadAchievements(&AchievementsLoaded);
}

void ReportScore(const std::string& leaderboardID, std::int64_t score) {
  Platform().ReportScore(leaderboardID, score, [leaderboardID](const Result<>& result) {
    if (result) {
      Log::Info("GameCenterManager: Successfully reported score for leaderboard {}", leaderboardID);
    } else {
      Log::Info("GameCenterManager: Failed to report leaderboard score {}", leaderboardID);
    }
  });
}

}  // namespace

sigc::signal<void()>& GameCenterManager::PlayerAuthenticatedEvent() {
  return RuntimeState<GameCenterListeners>().playerAuthenticated;
}

void GameCenterManager::OnCreate() {
  if (SharedInstance<GameCenterManager>()) {
    return Log::Error("GameCenterManager manager is being initialized more than once");
  }
  PublishInstance();
}

// Where there are none, there is no failure to tell of.
void GameCenterManager::OnStart() {
  if (Platform().IsPresent()) Platform().Authenticate(&Authenticated);
}

bool GameCenterManager::IsPlayerAuthenticated() { return Platform().LocalUser().has_value(); }

std::string GameCenterManager::UserName() { return LocalUser().name; }

std::string GameCenterManager::PlayerIdentifier() { return LocalUser().id; }

Sprite GameCenterManager::ProfileImage() {
  const auto picture = LocalUser().picture;
  if (!picture) return nullptr;
  return SpriteFromBytes(picture->encoded, Vec2(picture->width, picture->height));
}

void GameCenterManager::ReportAchievement(const std::string& achievementId, double progress) {
  Platform().ReportProgress(achievementId, progress, [achievementId](const Result<>& result) {
    if (result) {
      Log::Info("GameCenterManager: Successfully reported achievement progress {}", achievementId);
    } else {
      Log::Info("GameCenterManager: Failed to report achievement progress {}", achievementId);
    }
  });
}

void GameCenterManager::ReportLeaderboardScore(const std::string& leaderboardID, std::int64_t score,
                                               bool incremental) {
  Platform().LoadLeaderboard(leaderboardID, [=](const Result<GameServices::Leaderboard>& board) {
    if (!board) return Log::Info("GameCenterManager: Failed to report achievement progress ");
    ReportScore(leaderboardID, incremental ? score + board->localUserScore : score);
  });
}

void GameCenterManager::DisplayGameCenterDialog() { Platform().ShowLeaderboards(); }

}  // namespace tarnwick
