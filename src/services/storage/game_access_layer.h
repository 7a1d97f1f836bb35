// The game that this run is about to play, the saved game, and the last friendly match.
#pragma once

#include <memory>
#include <string>

#include "cardgame/rules/game_configuration.h"
#include "platform/engine/component.h"

namespace tarnwick {

class GameBoard;

class GameAccessLayer {
 public:
  // Takes the current game's type from the saved game, and calls `handler` before it returns.
  static void Initialize(const Action& handler = {});

  static GameType GetCurrentGame();
  static void UpdateCurrentGame(GameType type);
  static GameVariant GetCurrentGameVariant();
  static void UpdateCurrentGameVariant(GameVariant variant);

  // Whether the next table resumes the saved game.
  static bool GetLoadSavedGame();
  static void UpdateLoadSavedGame(bool load);

  static bool IsFirstSession();
  static void SetFirstSession(bool first);

  // There is one saved game, whatever type is named.
  static void SaveGame(std::shared_ptr<GameBoard> board);
  static std::shared_ptr<GameBoard> SavedGame(GameType type = GameType::Single);
  static void ClearGameOfType(GameType type);

  static bool HasFriendlyGame();
  static std::string GetFriendlyGameName();
  static GameVariant GetFriendlyGameVariant();
  static bool GetFriendlyGameCreated();
  static void RecordFriendlyGame(const std::string& name, GameVariant variant, bool created);
};

}  // namespace tarnwick
