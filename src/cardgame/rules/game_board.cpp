// Setting a board up, its seats, and saving it.
#include "cardgame/rules/game_board.h"

#include <algorithm>
#include <utility>

#include "cardgame/rules/scoring.h"
#include "platform/core/log.h"

namespace tarnwick {
namespace {

// Used until a better name is known for a remote seat.
constexpr const char* kUnknownOpponent = "Opponent";

int ComputerStartingTokens(const GameConfiguration& game) {
  // The tutorial's opponent has a single token, whatever the difficulty.
  if (game.Type() == GameType::Tutorial) return 1;
  switch (game.Difficulty()) {
    case Difficulty::Easy:
      return 2;
    case Difficulty::Medium:
      return 3;
    default:
      return kStartingTokens;
  }
}

PlayerInfo LocalSeat(int seat, const BoardHost& host) {
  return {.id = seat, .type = PlayerType::Player, .name = host.GetPlayerName()};
}

PlayerInfo ComputerSeat(int seat, const GameConfiguration& game) {
  // Tokens the computer starts without are entered as lost, so both counts add up to
  // kStartingTokens. On Easy that is 2 left and kStartingTokens - 2 lost.
  const int tokens = ComputerStartingTokens(game);
  return {.id = seat,
          .name = "Player " + std::to_string(seat),
          .tokenCount = tokens,
          .lostTokenCount = kStartingTokens - tokens};
}

PlayerInfo OnlineSeat(int seat, const GameConfiguration& game, const BoardHost& host) {
  PlayerInfo player = {.id = seat, .type = PlayerType::Remote, .name = kUnknownOpponent};
  // The seat is remote unless it belongs to the player on this device, whose entry replaces it
  // whole.
  if (seat == game.PlayerId()) player = LocalSeat(seat, host);
  Log::Info("Player name: {}, {}", seat, player.name);
  return player;
}

PlayerInfo NewSeat(int seat, const GameConfiguration& game, const BoardHost& host) {
  if (game.IsOnlineOrFriendly()) return OnlineSeat(seat, game, host);
  // In a single player game seat 0 is the local player and the others are computers. A game that
  // is neither online, friendly nor single player gets bare seats with just an id.
  if (game.IsSinglePlayer()) return seat == 0 ? LocalSeat(seat, host) : ComputerSeat(seat, game);
  return {.id = seat};
}

}  // namespace

GameBoard::GameBoard(const GameConfiguration& configuration, BoardHost* host)
    : GameBoard(BoardState(configuration), host) {
  // The delegated constructor has already set the host, so Host() can be asked for names here.
  for (int seat = 0; seat < configuration.PlayerCount(); ++seat) {
    state_.players.push_back(NewSeat(seat, configuration, Host()));
  }
  if (configuration.IsOnlineOrFriendly()) {
    // The opponent sits at seat 1 when the local player has seat 0, and at seat 0 otherwise.
    // SetName throws if that seat does not exist.
    SetName(Host().GetOpponentName().value_or(kUnknownOpponent), MyPlayerId() == 0 ? 1 : 0);
  }
}

// Takes the state as it is, with no seats added and nothing checked; a loaded board comes in this
// way with its players in place.
GameBoard::GameBoard(BoardState state, BoardHost* host) : state_(std::move(state)), host_(host) {}

PlayerType GameBoard::CurrentPlayerType() const {
  // Without a current seat the id is -1, which must not be used to look up a player.
  return CurrentPlayerId() < 0 ? PlayerType::None : CurrentPlayer().type;
}

bool GameBoard::IsMyTurn() const {
  // A tutorial gives false even when seat 0 is to move.
  return Configuration().Type() == GameType::Single && CurrentPlayerId() == 0;
}

bool GameBoard::HasMornel(int seat) const {
  // A knock rules this out for every seat, whatever the hand scores.
  return !HasKnock() && ScoreForPlayerId(seat) == kMornelScore;
}

bool GameBoard::CanAddJoker(int seat) const {
  // One use blocks the joker for all seats, not just for the one that used it.
  return !state_.usedOnlineJoker &&
         std::ranges::none_of(HandForPlayerId(seat), &PlayingCard::IsJoker);
}

void GameBoard::SetName(std::string name, int seat) {
  state_.players.at(seat).name = std::move(name);
}

void GameBoard::ReplaceRemotePlayers() {
  for (PlayerInfo& player : state_.players) {
    // Only the type changes, so the seat keeps its name, hand and tokens.
    if (player.type == PlayerType::Remote) player.type = PlayerType::Phone;
  }
}

float GameBoard::ScoreForHand(const CardCollection& hand) const {
  // The namespace is needed because the member of the same name hides the free function.
  return tarnwick::ScoreForHand(hand, Variant());
}

void GameBoard::UpdateScore(int seat) {
  PlayerInfo& player = state_.players.at(seat);
  // The score is stored and does not follow the hand, so call this again after the hand changes.
  player.score = ScoreForHand(player.hand);
}

void GameBoard::ResetLostTokens() {
  for (PlayerInfo& player : state_.players) player.lostTokenCount = 0;
}

void GameBoard::Save() {
  // Other kinds of game are silently not saved.
  if (Configuration().IsSinglePlayer()) Host().SaveGame(*this);
}

}  // namespace tarnwick
