// The platform's own player account, with its achievements and leaderboards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/external/picture.h"
#include "platform/external/reply.h"

namespace tarnwick {

class GameServices {
 public:
  struct User {
    std::string id;
    std::string name;
    std::optional<EncodedPicture> picture;
  };

  struct Achievement {
    std::string id;
    double progress = 0;
  };

  struct Leaderboard {
    std::int64_t localUserScore = 0;
  };

  virtual ~GameServices() = default;

  // False on a platform that has none, where nobody is signed in to them.
  virtual bool IsPresent() const = 0;
  virtual void Authenticate(Reply<> reply) = 0;
  // None until the user is authenticated.
  virtual std::optional<User> LocalUser() const = 0;

  virtual void LoadAchievements(Reply<std::vector<Achievement>> reply) = 0;
  virtual void ReportProgress(const std::string& achievementId, double progress, Reply<> reply) = 0;

  virtual void LoadLeaderboard(const std::string& leaderboardId, Reply<Leaderboard> reply) = 0;
  virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, Reply<> reply) = 0;
  virtual void ShowLeaderboards() = 0;
};

}  // namespace tarnwick
