// The statistics of one variant: a strip with a card for each difficulty.
#pragma once

#include <vector>

#include "cardgame/rules/game_configuration.h"
#include "widgets/card_list.h"
#include "widgets/pie_chart.h"

namespace tarnwick {

class StatisticsCard final : public Component {
 public:
  static View Create(Difficulty difficulty);

  void DifficultySelected(GameVariant variant, Difficulty difficulty);
  void UpdateGameMode(GameVariant variant) { DifficultySelected(variant, difficulty_); }

 private:
  Difficulty difficulty_ = Difficulty::Easy;
  Handle<Label> gamesPlayedLabel_;
  Handle<Label> gamesWonLabel_;
  Handle<Label> gamesLostLabel_;
  Handle<Label> mornelLabel_;
  Handle<PieChart> gamesChart_;
  // Over the pie before the first game, which would otherwise read as half won.
  Handle<Node> noGamesRing_;
};

class StatisticsCardView final : public Component {
 public:
  // With the cards of the first three difficulties, or of all four.
  static View Create(int cardCount = 4);

  void GameModeSelected(GameVariant variant);
  // Scrolls to its card.
  void DifficultySelected(Difficulty difficulty);

 private:
  void OnStart() override;

  Handle<CardList> list_;
  std::vector<Handle<StatisticsCard>> cards_;
};

}  // namespace tarnwick
