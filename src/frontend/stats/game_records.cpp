/*
 * Gathers the stored counters of a variant into a GameRecord, with one helper that asks for wins,
 * losses and games in the same way for single-player and online play.
 */
#include "frontend/stats/game_records.h"

#include "platform/core/enums.h"
#include "services/storage/statistics_access_layer.h"
#include "widgets/elements.h"

namespace tarnwick {
namespace {

template <class Counter>
GameRecord RecordFrom(Counter count) {
  return {.won = count(StatisticType::Victory),
          .lost = count(StatisticType::Loss),
          .games = count(StatisticType::GameCount)};
}

}  // namespace

int RecordScope::GetStatistic(StatisticType type) const {
  int sum = 0;
  for (const Difficulty each : Enums::Values<Difficulty>()) {
    // Without a difficulty, value_or gives back each itself, so nothing is skipped; with Easy set,
    // every other difficulty is.
    if (difficulty.value_or(each) != each) continue;
    sum += StatisticsAccessLayer::GetStatistic(variant, type, each);
  }
  return sum;
}

GameRecord RecordScope::Record() const {
  return RecordFrom([this](StatisticType type) { return GetStatistic(type); });
}

GameRecord OnlineRecordOf(GameVariant variant) {
  return RecordFrom([variant](StatisticType type) {
    return StatisticsAccessLayer::GetOnlineStatistic(variant, type);
  });
}

View RecordPie() { return WonLostPie::Create(Tag("Tap to play", Palette::kNight.WithAlpha(0.5f))); }

}  // namespace tarnwick
