// Connects a board to this device's saved game, statistics, player and notifications.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "cardgame/rules/board_host.h"

namespace tarnwick {

// The sender of each notification is the GameBoard. Its data is the GameBoard too, but for a hand
// won (the EndRoundMove) and a meld (the CardCollection).
class DeviceBoardHost final : public BoardHost {
 public:
  using OpponentName = std::function<std::optional<std::string>()>;

  // For online play, which alone knows the opponent.
  static void SetOpponentName(OpponentName source);

  void SaveGame(GameBoard& board) override;

  void UpdateGameStatistics(GameVariant variant, Difficulty difficulty, bool won) override;
  void UpdateOnlineGameStatistics(GameVariant variant, bool won) override;
  void RecordPlayerMornel(GameVariant variant, Difficulty difficulty) override;
  void RecordExperience(int amount) override;

  int GetCurrentLevel() const override;
  int ExperienceForLevel(int level) const override;
  std::string GetPlayerName() const override;
  std::optional<std::string> GetOpponentName() const override;

  void GameStarted(GameBoard& board) override;
  void HandOver(GameBoard& board, const EndRoundMove& move) override;
  void MeldMade(GameBoard& board, const CardCollection& hand) override;
  void GameCompleted(GameBoard& board) override;
};

}  // namespace tarnwick
