/*
 * Prepares players for online play, takes them from the menu into a lobby and a match, and keeps
 * two games running in step. OnlinePlayer extends the setup of ReturningPlayer, and TwoGames
 * launches two such players. It ties their FrameEnded signals together, so code that waits on one
 * game moves the other along as well, and Match relies on that.
 */
#include "support/game/online_player.h"

#include "economy/currency/currency_manager.h"
#include "online/lobby/network_lobby_scene.h"
#include "services/account/player_manager.h"
#include "services/scenes/scene_names.h"
#include "services/storage/storage_manager.h"
#include "support/game/menu_player.h"

namespace tarnwick {
namespace {

Game::Setup AnotherDevice(const Game::Setup& setup) {
  // Only the accounts and the room hub are shared, which is where the two players meet; the rest
  // of the world starts from its defaults. The seed is moved so that the devices differ: 7 becomes
  // 1007.
  return {.device = {.seed = setup.device.seed + 1000, .screenSize = setup.device.screenSize},
          .world = {.accounts = setup.world.accounts, .roomHub = setup.world.roomHub}};
}

void EnterName(Game& game, const std::string& name) {
  // The field may already hold a name, and the typed one has to stand alone.
  game.WaitFor("Field").Get<InputField>()->SetText("");
  game.Type(name);
  game.Press(Key::Return);
  game.WaitFor("MatchPanel");
}

}  // namespace

Game::Setup OnlinePlayer(const std::string& name, const Game::Setup& firstLaunch) {
  return ReturningPlayer(firstLaunch, [&] {
    UnlockEverything();
    PlayerManager::UpdatePlayerName(name);
    CurrencyManager::SetJokerUnlocked(true);
    CurrencyManager::SetJokerBalance(3);
    StorageManager::SetLocalFlag(NetworkLobbyScene::kDisplayedTutorialFlag, true);
    StorageManager::SetLocalFlag(NetworkLobbyScene::kDisplayedInfoFlag, true);
  });
}

void EnterLobby(Game& game, GameType type) {
  game.MakeCurrent();
  // The options may be open already, and then the card is left alone.
  if (!game.Scene().Find("OnlineOptions")) TapCard(game, "Online");
  TapCard(game, type == GameType::Online ? "200" : "Play a friend");
  WaitForSceneAfterMenu(game, Scenes::kOnlineLobby);
  game.Run(0.5f);
}

void CreateFriendlyMatch(Game& game, const std::string& name) {
  TapCard(game, "Regular");
  EnterName(game, name);
}

void JoinFriendlyMatch(Game& game, const std::string& name) {
  TapCard(game, "Join a friend");
  EnterName(game, name);
}

bool HasBoard(const Game& game) {
  const auto* table = game.FindLive<GameSceneScript>();
  return table && table->Board();
}

std::string Standings(const GameBoard& board) {
  // Two seats might give "hand 3 pot 2 | tokens 4 points 0 | tokens 5 points 10". Seats follow the
  // board's order, so the strings of two boards can be compared directly.
  std::string standings = fmt::format("hand {} pot {}", board.HandCount(), board.TokenPot());
  for (const PlayerInfo& seat : board.Players()) {
    standings += fmt::format(" | tokens {} points {}", seat.tokenCount, seat.gameScore);
  }
  return standings;
}

TwoGames::TwoGames(const Game::Setup& setup)
    : ann(OnlinePlayer("Ann", setup)), bob(OnlinePlayer("Bob", AnotherDevice(setup))) {
  // Connected once both games are built, so neither start-up runs frames of the other. The table
  // players connected theirs before this, so a game's table is checked before the other game moves
  // on. The lambdas hold `this`, so the object must stay where it was built.
  ann.FrameEnded.connect([this] { Follow(bob); });
  bob.FrameEnded.connect([this] { Follow(ann); });
}

void TwoGames::Follow(Game& follower) {
  // The follower's frame ends with a FrameEnded of its own, which calls back here for the first
  // game. The flag stops it there: one frame of ann brings one of bob, not an endless exchange.
  if (std::exchange(following_, true)) return;
  follower.Frame();
  following_ = false;
}

void TwoGames::Match(GameVariant variant) {
  EnterLobby(ann);
  EnterLobby(bob);
  TapCard(ann, PresentationOf(variant).name);
  // Bob may search only after this, since searching first is what makes ann the master.
  ann.WaitFor("Waiting for Opponent...");
  TapCard(bob, PresentationOf(variant).name);
  ann.RunUntil([this] { return HasBoard(ann) && HasBoard(bob); });
}

}  // namespace tarnwick
