// Takes games into the online lobby and to a table together.
#pragma once

#include <string>

#include "support/game/game.h"
#include "support/game/table_player.h"

namespace tarnwick {

// A returning player who owns everything, has jokers and has seen the lobby's introductions.
Game::Setup OnlinePlayer(const std::string& name, const Game::Setup& firstLaunch);

// From the main menu, for the lowest stake or, with Friendly, for none.
void EnterLobby(Game& game, GameType type = GameType::Online);
// In the friendly lobby. Both return with the match's panel on show.
void CreateFriendlyMatch(Game& game, const std::string& name);
void JoinFriendlyMatch(Game& game, const std::string& name);

// The game is at a table that has been set up.
bool HasBoard(const Game& game);
// Every seat's tokens and points, and the pot: what both sides must agree on after a round.
std::string Standings(const GameBoard& board);

// Two devices in one world. A frame of either runs a frame of the other.
class TwoGames {
 public:
  explicit TwoGames(const Game::Setup& setup = {});

  // Ann searches first and so is the master. Returns once both have their boards.
  void Match(GameVariant variant = GameVariant::Regular);

  Game ann;
  Game bob;
  TablePlayer annsTable{ann};
  TablePlayer bobsTable{bob};

 private:
  void Follow(Game& follower);

  bool following_ = false;
};

}  // namespace tarnwick
