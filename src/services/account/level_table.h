// The experience at which each level is reached and the coins that it brings, from "Data/Levels".
#pragma once

#include <cstdint>
#include <vector>

namespace tarnwick {

struct LevelDefinition {
  int level = 0;
  int xpThreshold = 0;
  int coins = 0;
};

// Past its last row the levels go on at a fixed distance and bring that row's coins.
class LevelTable {
 public:
  static const LevelTable& Get();

  LevelTable();

  int LevelForExperience(int experience) const;
  std::int64_t ExperienceNeededForLevel(int level) const;
  int CoinsForLevel(int level) const;
  // How far through its level the experience is: never less than a sliver, so a bar is never empty.
  float LevelCompletion(int experience) const;

 private:
  std::vector<LevelDefinition> levels_;
};

}  // namespace tarnwick
