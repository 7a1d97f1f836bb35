// The player's counters, summed as the cards show them.
#pragma once

#include <optional>

#include "services/storage/statistic_names.h"
#include "widgets/pie_chart.h"

namespace tarnwick {

// The single-player games of a variant: at one difficulty or, without one, at all four.
struct RecordScope {
  GameVariant variant = GameVariant::Regular;
  std::optional<Difficulty> difficulty;

  int GetStatistic(StatisticType type) const;
  GameRecord Record() const;
};

GameRecord OnlineRecordOf(GameVariant variant);

// A pie for a card's footer, which invites a tap until a game has been played.
View RecordPie();

}  // namespace tarnwick
