// The big cards of the single-player menus, which show the player's record.
#pragma once

#include "frontend/stats/game_records.h"
#include "widgets/main_menu_card.h"

namespace tarnwick {

// A variant's record over all difficulties or, when it has a saved game, that game to resume.
class GameVariantMenuCard final : public MainMenuCard {
 public:
  static View Create(GameVariant variant);

  void UpdateGameVariant(GameVariant variant);
  bool IsResume() const { return isResume_; }
  int GetStatistic(StatisticType type) const { return scope_.GetStatistic(type); }

 private:
  void OnStart() override;

  void UpdatePie() const { pie_->Show(scope_.Record()); }

  RecordScope scope_;
  bool isResume_ = false;
  Handle<WonLostPie> pie_;
  Handle<Node> resumeLayer_;
};

class DifficultyMenuCard final : public MainMenuCard {
 public:
  static View Create(GameVariant variant, tarnwick::Difficulty difficulty);

  void UpdateGameMode(GameVariant variant, tarnwick::Difficulty difficulty);
  tarnwick::Difficulty Difficulty() const { return *scope_.difficulty; }
  int GetStatistic(StatisticType type) const { return scope_.GetStatistic(type); }

 private:
  void OnStart() override;

  void Refresh();

  RecordScope scope_;
  Handle<WonLostPie> pie_;
  Handle<Node> lockedLayer_;
};

// Leads to a type of game. Only the card for online play has news or a record to show.
class GameTypeMenuCard final : public MainMenuCard {
 public:
  static View Create(GameType type, CardSize size);

  void UpdateGameType(GameType type);
  // Of Regular and Cut Throat.
  static int GetOnlineStatistic(StatisticType type);

 private:
  Handle<Node> newModeBadge_;
  Handle<Node> chipsBadge_;
  Handle<WonLostPie> pie_;
};

bool IsDifficultyUnlocked(Difficulty difficulty);
// What a big card shows in place of its pie until it is unlocked.
View LockedLayer();

}  // namespace tarnwick
