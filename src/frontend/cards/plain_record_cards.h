// Record cards that take no taps, for a screen that lays its cards out itself.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "frontend/stats/game_records.h"
#include "services/storage/unlock_type.h"
#include "widgets/game_names.h"

namespace tarnwick {

class GameBoard;

class PlainRecordCard : public Component {
 public:
  int GetStatistic(StatisticType type) const { return scope_.GetStatistic(type); }

 protected:
  // With an unlock, the card is locked until that is owned.
  View Build(View body, RecordScope scope, const Presentation& shown,
             std::optional<UnlockType> unlock);
  // Does nothing for a card that was not built with a pie.
  void Refresh();

  RecordScope scope_;

 private:
  void OnStart() override;

  std::optional<UnlockType> unlock_;
  Handle<WonLostPie> pie_;
  Handle<Node> lockedLayer_;
};

// One variant at one difficulty.
class GameMenuCard : public PlainRecordCard {
 public:
  static View Create(GameVariant variant, Difficulty difficulty);

  void UpdateGameMode(GameVariant variant);
};

// One variant at every difficulty.
class GameTypeCard final : public PlainRecordCard {
 public:
  static View Create(GameVariant variant);
};

class ResumeGameMenuCard final : public GameMenuCard {
 public:
  // Blank until it has a board.
  static View Create();

  const std::shared_ptr<GameBoard>& Board() const { return board_; }
  void SetBoard(std::shared_ptr<GameBoard> board);

 private:
  std::shared_ptr<GameBoard> board_;
};

// Gives the saved game to the first ResumeGameMenuCard below its node, or hides that card.
class MainMenuScrollManager final : public Component {
  void OnStart() override;
};

}  // namespace tarnwick
