// The counters of games and experience. Each change is also queued for the backend.
#pragma once

#include <string>
#include <string_view>

#include <sigc++/sigc++.h>

#include "cardgame/rules/game_configuration.h"
#include "platform/external/backend.h"
#include "services/storage/statistic_names.h"

namespace tarnwick {

class StatisticsAccessLayer {
 public:
  // Set once this device's statistics have been merged with a backend account's.
  static constexpr std::string_view kSynchronizedFlag =
      "StatisticsAccessLayer.StatisticsSynchronized";

  static sigc::signal<void()>& PlayerExperienceUpdated();

  static int GetStatistic(std::string_view name);
  // For Regular.
  static int GetStatistic(StatisticType type, Difficulty difficulty);
  static int GetStatistic(GameVariant variant, StatisticType type, Difficulty difficulty);
  static int GetOnlineStatistic(GameVariant variant, StatisticType type);
  static int GetExperience();

  static void UpdateGameStatistics(GameVariant variant, Difficulty difficulty, bool won);
  static void UpdateOnlineGameStatistics(GameVariant variant, bool won);
  static void RecordPlayerMornel(GameVariant variant, Difficulty difficulty);
  // A level reached brings its coins.
  static void RecordExperience(int experience);
  // On this device only.
  static void RecordStatistic(GameVariant variant, StatisticType type, Difficulty difficulty,
                              int value);
  static void RecordLeaderboardScore(Difficulty /*difficulty*/, int /*score*/) {}

  // Keeps the larger of each pair of counts. The first merge sends the device's surplus up.
  static void StatisticsSynchronized(const Backend::Amounts& server);
  static void ResetStatistics();
};

}  // namespace tarnwick
