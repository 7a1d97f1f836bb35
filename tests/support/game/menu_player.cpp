/*
 * Creates the saved state of a returning player and steers a running game through the menu to a
 * table. ReturningPlayer runs a whole first launch, writes progress, flags and chips through the
 * game's own managers, and returns the setup for the launch after it. StartGameFromMenu joins the
 * smaller steps: TapCard for the variant, then WaitForSceneAfterMenu for the table.
 */
#include "support/game/menu_player.h"

#include <memory>

#include "cardgame/rules/game_board.h"
#include "economy/currency/currency_manager.h"
#include "economy/promo/promo_ad_alert.h"
#include "frontend/menu/main_menu_script.h"
#include "services/account/player_manager.h"
#include "services/scenes/scene_names.h"
#include "services/storage/game_access_layer.h"
#include "services/storage/statistics_access_layer.h"
#include "services/storage/storage_manager.h"
#include "widgets/game_names.h"

namespace tarnwick {

Game::Setup ReturningPlayer(const Game::Setup& firstLaunch, const std::function<void()>& prepare) {
  // beforeStart is left out here and handed on with the returned setup, so the caller's scripting
  // does not run in this preparatory launch.
  Game game({.device = firstLaunch.device, .world = firstLaunch.world});
  game.Tap("Skip");
  GameConfiguration().SetType(GameType::Single);
  StatisticsAccessLayer::RecordExperience(PlayerManager::ExperienceForLevel(2));
  StorageManager::SetLocalFlag(CurrencyManager::kDisplayedSlotIntroFlag, true);
  StorageManager::SetLocalFlag(MainMenuScript::kDisplayedOnlineIntroFlag, true);
  CurrencyManager::SetJokerUnlocked(true);
  CurrencyManager::SetChipsCurrencyUnlocked(true);
  CurrencyManager::SetChips(1000);
  // Comes last, while the game is still alive, so it can replace what was set above, such as the
  // 1000 chips.
  if (prepare) prepare();

  Game::Setup next = game.NextLaunch();
  next.beforeStart = firstLaunch.beforeStart;
  return next;
}

void UnlockEverything() {
  for (const UnlockType unlock :
       {UnlockType::Expert, UnlockType::CutThroat, UnlockType::NoElimination, UnlockType::Banking,
        UnlockType::Switch}) {
    // The price is credited before the purchase, so the player's own balance need not cover it.
    CurrencyManager::AddCurrency(CurrencyManager::CostForPurchase(unlock), false);
    CurrencyManager::UnlockPurchase(unlock, false);
  }
}

void SaveDealtGame(GameVariant variant, GameType type) {
  const auto board =
      std::make_shared<GameBoard>(GameConfiguration(type, variant, Difficulty::Easy));
  board->ApplyMove(board->CreateDealMove());
}

void TapCard(Game& game, std::string_view name) {
  game.ScrollTo(name);
  game.Tap(name);
}

void WaitForSceneAfterMenu(Game& game, std::string_view scene) {
  // Either outcome ends the wait. Waiting for the scene alone would get nowhere while a promotion
  // stands in front of it.
  game.RunUntil(
      [&] { return game.GetEngine().SceneName() == scene || game.FindLive<PromoAdAlert>(); });
  if (game.FindLive<PromoAdAlert>()) game.Tap("Close");
  game.WaitForScene(scene);
}

void StartGameFromMenu(Game& game, GameVariant variant, Difficulty difficulty) {
  TapCard(game, PresentationOf(variant).name);
  game.Tap(PresentationOf(difficulty).name);
  // The question whether to give up the old game comes only if one is saved.
  if (GameAccessLayer::SavedGame()) game.Tap("New game");
  WaitForSceneAfterMenu(game, Scenes::TableFor(variant));
}

}  // namespace tarnwick
