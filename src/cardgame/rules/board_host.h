// What a board asks of the game around it. This class is the silent host, with which a board just
// plays; the application provides a subclass to the runtime as its BoardHost.
#pragma once

#include <optional>
#include <string>

#include "cardgame/rules/game_configuration.h"

namespace tarnwick {

class CardCollection;
class GameBoard;
struct EndRoundMove;

class BoardHost {
 public:
  virtual ~BoardHost() = default;

  // The one provided to the current runtime, or a silent one.
  static BoardHost& Current();

  // Single and Tutorial games only. A host that keeps the board takes board.shared_from_this().
  virtual void SaveGame(GameBoard& /*board*/) {}

  virtual void UpdateGameStatistics(GameVariant, Difficulty, bool /*won*/) {}
  virtual void UpdateOnlineGameStatistics(GameVariant, bool /*won*/) {}
  virtual void RecordPlayerMornel(GameVariant, Difficulty) {}
  virtual void RecordExperience(int /*amount*/) {}

  virtual int GetCurrentLevel() const { return 1; }
  virtual int ExperienceForLevel(int /*level*/) const { return 0; }
  virtual std::string GetPlayerName() const { return "Guest"; }
  // None unless a match is active or the lobby has supplied a computer opponent.
  virtual std::optional<std::string> GetOpponentName() const { return std::nullopt; }

  // The board's four notifications, whose names are constants of GameBoard.
  virtual void GameStarted(GameBoard& /*board*/) {}
  // Only when the local player won the hand.
  virtual void HandOver(GameBoard& /*board*/, const EndRoundMove& /*move*/) {}
  // After every round, with the local player's hand.
  virtual void MeldMade(GameBoard& /*board*/, const CardCollection& /*hand*/) {}
  virtual void GameCompleted(GameBoard& /*board*/) {}
};

}  // namespace tarnwick
