// The names under which the engine knows the game's scenes.
#pragma once

#include "cardgame/rules/game_configuration.h"

namespace tarnwick::Scenes {

inline constexpr const char* kLoading = "LoadingScene";
inline constexpr const char* kMainMenu = "MainMenuScene";
inline constexpr const char* kGame = "GameScene";
inline constexpr const char* kSwitchGame = "SwitchGameScene";
inline constexpr const char* kBankingGame = "BankingGameScene";
inline constexpr const char* kOnlineLobby = "OnlineLobby";
inline constexpr const char* kQuitting = "QuittingScene";

// Variants other than Switch and Banking share kGame, so a variant added to GameVariant opens that
// table until it gets a case here. The pointer is to a constant string, so callers need not copy
// or free it.
constexpr const char* TableFor(GameVariant variant) {
  if (variant == GameVariant::Switch) return kSwitchGame;
  return variant == GameVariant::Banking ? kBankingGame : kGame;
}

}  // namespace tarnwick::Scenes
