/*
 * Holds the choices for the game about to be played and passes saved games on to StorageManager.
 * The choices live in one GameChoice in the runtime's state, and the current game's type is filled
 * in from the saved game on first use. The variant and the friendly match are also written to the
 * preferences, where the friendly match is read back from.
 */
#include "services/storage/game_access_layer.h"

#include <string_view>
#include <utility>

#include "cardgame/rules/game_board.h"
#include "platform/core/enums.h"
#include "platform/core/preferences.h"
#include "platform/core/runtime.h"
#include "services/storage/storage_manager.h"

namespace tarnwick {
namespace {

constexpr std::string_view kVariantKey = "GameAccessLayer.GameVariant";
constexpr std::string_view kFriendlyNameKey = "NetworkManager.FriendlyGame.Name";
constexpr std::string_view kFriendlyVariantKey = "NetworkManager.FriendlyGame.Variant";
constexpr std::string_view kFriendlyCreatedKey = "NetworkManager.FriendlyGame.Created";

struct GameChoice {
  bool initialized = false;
  GameType gameType = GameType::None;
  GameVariant gameVariant = GameVariant::Regular;
  bool loadSavedGame = true;
  bool isFirstSession = false;
};

GameChoice& Choice() { return RuntimeState<GameChoice>(); }

// Reads and writes of the game type come through here, so a caller need not call Initialize first.
GameChoice& InitializedChoice() {
  if (!Choice().initialized) GameAccessLayer::Initialize();
  return Choice();
}

}  // namespace

void GameAccessLayer::Initialize(const Action& handler) {
  // Null means no saved game, or a store that is not ready yet. Both give GameType::None, and that
  // stays until Initialize or UpdateCurrentGame is called.
  const auto saved = SavedGame();
  // Set before the handler runs, so a handler that asks for the current game gets the answer
  // instead of entering Initialize again.
  Choice().initialized = true;
  Choice().gameType = saved ? saved->Configuration().Type() : GameType::None;
  handler();
}

GameType GameAccessLayer::GetCurrentGame() { return InitializedChoice().gameType; }

// Initialised first, or the next reading would put the saved game's type in this one's place.
void GameAccessLayer::UpdateCurrentGame(GameType type) { InitializedChoice().gameType = type; }

GameVariant GameAccessLayer::GetCurrentGameVariant() { return InitializedChoice().gameVariant; }

void GameAccessLayer::UpdateCurrentGameVariant(GameVariant variant) {
  // Initialize does not touch the variant, so this needs no initialising first, unlike the type.
  Choice().gameVariant = variant;
  Prefs().SetInt(kVariantKey, static_cast<int>(variant));
  Prefs().Save();
}

bool GameAccessLayer::GetLoadSavedGame() { return Choice().loadSavedGame; }

void GameAccessLayer::UpdateLoadSavedGame(bool load) { Choice().loadSavedGame = load; }

bool GameAccessLayer::IsFirstSession() { return Choice().isFirstSession; }

void GameAccessLayer::SetFirstSession(bool first) { Choice().isFirstSession = first; }

void GameAccessLayer::SaveGame(std::shared_ptr<GameBoard> board) {
  StorageManager::SaveGame(std::move(board));
}

std::shared_ptr<GameBoard> GameAccessLayer::SavedGame(GameType /*type*/) {
  return StorageManager::SavedGame();
}

void GameAccessLayer::ClearGameOfType(GameType /*type*/) { StorageManager::ClearSavedGame(); }

bool GameAccessLayer::HasFriendlyGame() { return Prefs().HasKey(kFriendlyNameKey); }

std::string GameAccessLayer::GetFriendlyGameName() { return Prefs().GetString(kFriendlyNameKey); }

GameVariant GameAccessLayer::GetFriendlyGameVariant() {
  // The stored number may name no variant, so it is checked after the cast and before anyone can
  // switch on it.
  const auto variant = static_cast<GameVariant>(Prefs().GetInt(kFriendlyVariantKey));
  return Enums::IsDefined(variant) ? variant : GameVariant::Regular;
}

bool GameAccessLayer::GetFriendlyGameCreated() {
  return Prefs().GetString(kFriendlyCreatedKey) == "true";
}

// The name alone tells HasFriendlyGame that there is a match, so the three values are set together
// before the one Save.
void GameAccessLayer::RecordFriendlyGame(const std::string& name, GameVariant variant,
                                         bool created) {
  Prefs().SetString(kFriendlyNameKey, name);
  Prefs().SetInt(kFriendlyVariantKey, static_cast<int>(variant));
  Prefs().SetString(kFriendlyCreatedKey, created ? "true" : "false");
  Prefs().Save();
}

}  // namespace tarnwick
