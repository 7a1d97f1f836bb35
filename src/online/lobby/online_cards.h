// The cards of the lobby's lists.
#pragma once

#include "widgets/main_menu_card.h"
#include "widgets/pie_chart.h"

namespace tarnwick {

class OnlineGameMenuCard final : public MainMenuCard {
 public:
  // With the player's online record.
  static View ForRandomMatch(GameVariant variant);
  static View ForCreating(GameVariant variant);

  void UpdateGameVariant(GameVariant variant);
  void UpdateGameCount(int count);
  int GameCount() const { return gameCount_; }

 private:
  static View Create(GameVariant variant, View (*footer)(OnlineGameMenuCard&));

  GameVariant gameVariant_ = GameVariant::Regular;
  int gameCount_ = 0;
  Handle<Node> joinGameLayer_;
  Handle<WonLostPie> gameStatsLayer_;
};

// Plays the last friendly match again, in the same role.
class OnlineLastMatchMenuCard final : public MainMenuCard {
 public:
  static View Create();

  void LoadLastMatch();

 private:
  Handle<Label> matchNameLabel_;
  Handle<Node> joinLayer_;
  Handle<Node> createLayer_;
};

class OnlineJoinMenuCard final : public MainMenuCard {
 public:
  static View Create();
};

}  // namespace tarnwick
