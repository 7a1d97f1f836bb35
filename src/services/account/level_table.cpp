#include "services/account/level_table.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/saturating.h"
#include "platform/core/typed_json.h"
#include "services/storage/data_table.h"
#include "services/storage/document.h"

namespace tarnwick {
namespace {

constexpr std::int64_t kExperiencePerFurtherLevel = 2000;
constexpr float kLeastCompletion = 0.01f;

LevelDefinition ReadLevel(const Json& json) {
  const TypedJson::Reader row(json, "a level");
  return {row["level"].Int(), row["xpThreshold"].Int(), row["coins"].Int()};
}

}  // namespace

const LevelTable& LevelTable::Get() { return RuntimeState<LevelTable>(); }

LevelTable::LevelTable() : levels_(LoadRows("Data/Levels", ReadLevel)) {
  if (!levels_.empty()) return;
  Log::Error("Could not load levels");
  levels_.push_back({.level = 1});
}

int LevelTable::LevelForExperience(int experience) const {
  int level = 0;
  for (const LevelDefinition& row : levels_) {
    if (row.xpThreshold <= experience) level = row.level;
  }
  const std::int64_t beyond = std::int64_t{experience} - levels_.back().xpThreshold;
  return SaturatingAdd(level, std::max<std::int64_t>(beyond, 0) / kExperiencePerFurtherLevel);
}

std::int64_t LevelTable::ExperienceNeededForLevel(int level) const {
  const auto row = std::ranges::find(levels_, level, &LevelDefinition::level);
  if (row != levels_.end()) return row->xpThreshold;
  const LevelDefinition& last = levels_.back();
  return (std::int64_t{level} - last.level) * kExperiencePerFurtherLevel + last.xpThreshold;
}

int LevelTable::CoinsForLevel(int level) const {
  return levels_[std::clamp(level, 1, static_cast<int>(levels_.size())) - 1].coins;
}

float LevelTable::LevelCompletion(int experience) const {
  const int level = LevelForExperience(experience);
  const std::int64_t start = ExperienceNeededForLevel(level);
  const std::int64_t span = std::max<std::int64_t>(ExperienceNeededForLevel(level + 1) - start, 1);
  return std::max(static_cast<float>(experience - start) / static_cast<float>(span),
                  kLeastCompletion);
}

}  // namespace tarnwick
