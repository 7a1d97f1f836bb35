/*
 * Counts games, outcomes and experience in the statistics part of the app state, and merges them
 * with the backend's counts. A change made through Count is stored here and its amount, not the
 * new total, is published through StorageHost. Merging goes by absolute counts instead, and writes
 * through Store so that what came from the backend is not published back to it.
 */
#include "services/storage/statistics_access_layer.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "platform/core/enums.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/saturating.h"
#include "services/storage/storage_host.h"
#include "services/storage/storage_manager.h"

namespace tarnwick {
namespace {

constexpr std::string_view kExperience = "Experience";

struct ExperienceListeners {
  sigc::signal<void()> updated;
};

// The count is kept as text. GetStatistic reads it with Int, which accepts a decimal text as well
// as a number.
void Store(std::string_view name, int count) {
  StorageManager::EditStatistics()->Set(name, std::to_string(count));
}

void Count(std::string_view name, int amount = 1, bool publishNow = false) {
  Store(name, SaturatingAdd(StatisticsAccessLayer::GetStatistic(name), amount));
  Service<StorageHost>().PublishStatisticsUpdate(name, amount, publishNow);
}

StatisticType Outcome(bool won) { return won ? StatisticType::Victory : StatisticType::Loss; }

// A listener that throws must not stop the caller: RecordExperience still has a level to report
// afterwards.
void AnnounceExperience() {
  try {
    StatisticsAccessLayer::PlayerExperienceUpdated()();
  } catch (const std::exception& error) {
    Log::Warning("Player Experience Updated Failed: {}", error.what());
  }
}

// The online statistics are not among them.
std::vector<std::string> MergedNames() {
  using enum StatisticType;
  // Experience is added once, outside the loops, because its name is the same for every variant
  // and difficulty.
  std::vector<std::string> names{std::string(kExperience)};
  for (const GameVariant variant : Enums::Values<GameVariant>()) {
    for (const Difficulty difficulty : Enums::Values<Difficulty>()) {
      for (const StatisticType type : {GameCount, Victory, Loss, Mornel}) {
        names.push_back(GetStatisticName(variant, type, difficulty));
      }
    }
  }
  return names;
}

// With 3 here and 5 on the server, 5 is stored. With 8 here and 5 there, the first merge sends 3;
// later merges send nothing, since Count has already published each amount and the difference
// would be counted twice.
void Merge(const std::string& name, int server, bool isFirstMerge) {
  const int local = StatisticsAccessLayer::GetStatistic(name);
  if (local < server) Store(name, server);
  if (local > server && isFirstMerge) {
    Service<StorageHost>().PublishStatisticsUpdate(name, local - server, false);
  }
}

}  // namespace

sigc::signal<void()>& StatisticsAccessLayer::PlayerExperienceUpdated() {
  return RuntimeState<ExperienceListeners>().updated;
}

int StatisticsAccessLayer::GetStatistic(std::string_view name) {
  // A name never counted, or a value that cannot be read as an int, gives 0.
  return StorageManager::StatisticsObject().Get(name).Int().value_or(0);
}

int StatisticsAccessLayer::GetStatistic(StatisticType type, Difficulty difficulty) {
  return GetStatistic(GameVariant::Regular, type, difficulty);
}

int StatisticsAccessLayer::GetStatistic(GameVariant variant, StatisticType type,
                                        Difficulty difficulty) {
  return GetStatistic(GetStatisticName(variant, type, difficulty));
}

int StatisticsAccessLayer::GetOnlineStatistic(GameVariant variant, StatisticType type) {
  return GetStatistic(GetOnlineStatisticName(variant, type));
}

int StatisticsAccessLayer::GetExperience() { return GetStatistic(kExperience); }

// A won Easy game of Regular adds one to Regular.GameCount.Easy and one to Regular.Victory.Easy.
void StatisticsAccessLayer::UpdateGameStatistics(GameVariant variant, Difficulty difficulty,
                                                 bool won) {
  Count(GetStatisticName(variant, StatisticType::GameCount, difficulty));
  Count(GetStatisticName(variant, Outcome(won), difficulty));
}

void StatisticsAccessLayer::UpdateOnlineGameStatistics(GameVariant variant, bool won) {
  Count(GetOnlineStatisticName(variant, StatisticType::GameCount));
  Count(GetOnlineStatisticName(variant, Outcome(won)));
}

void StatisticsAccessLayer::RecordPlayerMornel(GameVariant variant, Difficulty difficulty) {
  Count(GetStatisticName(variant, StatisticType::Mornel, difficulty));
}

void StatisticsAccessLayer::RecordExperience(int experience) {
  StorageHost& host = Service<StorageHost>();
  // Must be read before the experience is added, or there would be nothing to compare with. A jump
  // from level 3 to level 5 makes one call, with 5.
  const int levelBefore = host.GetCurrentLevel();
  Count(kExperience, experience, true);
  AnnounceExperience();
  const int level = host.GetCurrentLevel();
  if (level > levelBefore) host.LevelReached(level);
}

void StatisticsAccessLayer::RecordStatistic(GameVariant variant, StatisticType type,
                                            Difficulty difficulty, int value) {
  const std::string name = GetStatisticName(variant, type, difficulty);
  // The value is added to the count, not put in its place.
  const int count = SaturatingAdd(GetStatistic(name), value);
  StorageManager::EditStatistics()->Set(name, count);
}

void StatisticsAccessLayer::StatisticsSynchronized(const Backend::Amounts& server) {
  // The flag lies in the local settings, so after ResetGameProgress the next merge is a first one
  // again.
  const bool isFirstMerge = !StorageManager::LocalFlag(kSynchronizedFlag);
  if (isFirstMerge) {
    StorageManager::SetLocalFlag(kSynchronizedFlag, true);
    // Local counts already include the queued amounts. With 8 here, 2 of them still queued, and 5
    // on the server, the surplus of 3 covers everything; sending the 2 as well would make 10. The
    // queue is emptied before Merge publishes, so that the surplus is not lost with it.
    Service<StorageHost>().ClearStatisticsCache();
  }
  for (const std::string& name : MergedNames()) {
    const auto count = server.find(name);
    // A count that is missing or negative on the server is taken as 0, and SaturatingAdd keeps a
    // large one within int.
    const int known = count == server.end() ? 0 : std::max(SaturatingAdd(count->second, 0), 0);
    Merge(name, known, isFirstMerge);
  }
  StorageManager::StatisticsUpdated();
  AnnounceExperience();
}

// Clears the online counters as well. Nothing is published, so the next merge brings back the
// merged counts that the server still has.
void StatisticsAccessLayer::ResetStatistics() { StorageManager::EditStatistics()->Clear(); }

}  // namespace tarnwick
