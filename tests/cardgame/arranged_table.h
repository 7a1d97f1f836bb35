// A fixture for arranged boards, and a host that notes what it is told.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "cardgame/cards/deck.h"
#include "cardgame/rules/game_board.h"
#include "cardgame/rules/scoring.h"
#include "platform/core/enums.h"
#include "platform/core/runtime.h"
#include "support/boards/arrangement.h"

namespace tarnwick {

// Gives card game tests a host that writes down each report it gets, short ways to make and
// describe cards and moves, and a fixture that holds a runtime and one such host. A test hands the
// host to a GameBoard, plays moves on the board and then compares events, saves and experience
// with what it expects. The level, the opponent and the experience asked for each level are the
// host's answers to the board, and a test may set the first two beforehand.
struct RecordingHost final : BoardHost {
  void SaveGame(GameBoard& board) override { saves.push_back(board.Stage()); }
  void UpdateGameStatistics(GameVariant, Difficulty, bool won) override {
    events.emplace_back(won ? "won" : "lost");
  }
  void UpdateOnlineGameStatistics(GameVariant, bool won) override {
    events.emplace_back(won ? "won online" : "lost online");
  }
  void RecordPlayerMornel(GameVariant, Difficulty) override { events.emplace_back("mornel"); }
  void RecordExperience(int amount) override { experience += amount; }
  int GetCurrentLevel() const override { return level; }
  int ExperienceForLevel(int target) const override { return 500 * target; }
  std::string GetPlayerName() const override { return "Ada"; }
  std::optional<std::string> GetOpponentName() const override { return opponent; }
  void GameStarted(GameBoard&) override { events.emplace_back("started"); }
  void HandOver(GameBoard&, const EndRoundMove&) override { events.emplace_back("hand"); }
  void MeldMade(GameBoard&, const CardCollection&) override { events.emplace_back("meld"); }
  void GameCompleted(GameBoard&) override { events.emplace_back("completed"); }

  std::vector<std::string> events;
  std::vector<GameStage> saves;
  std::optional<std::string> opponent;
  int level = 2;
  int experience = 0;
};

// Each call makes a new card: it has the face of one on the board but an identity of its own.
inline CardPtr CardOf(std::string_view text) { return std::make_shared<PlayingCard>(text); }

// The collection is const but its cards are shared, so this also changes the cards of a const
// BoardState.
inline void TurnUp(const CardCollection& cards) {
  for (const CardPtr& card : cards) card->currentState = CardState::FaceUp;
}

// "Pick Deck 6H", "Discard Widow 2C", "Swap Left", "Refresh Right up", "Knock".
inline std::string Describe(const MovePtr& move) {
  if (!move) return "none";
  return VisitMove(*move, [](const auto& kind) {
    std::string text = Enums::Name(kind.moveType);
    // A kind of move without the member skips the line at compile time, so one lambda serves them
    // all.
    if constexpr (requires { kind.source; }) text += " " + Enums::Name(kind.source);
    if constexpr (requires { kind.destination; }) text += " " + Enums::Name(kind.destination);
    if constexpr (requires { kind.faceUp; }) text += kind.faceUp ? " up" : " down";
    // A move that has a card member but no card in it ends after the source or destination, as in
    // "Pick Deck".
    if constexpr (requires { kind.card; })
      text += kind.card ? " " + kind.card->ToShortString() : "";
    return text;
  });
}

class ArrangedTable : public testing::Test {
 protected:
  static GameConfiguration Game(GameVariant variant, GameType type = GameType::Single,
                                Difficulty difficulty = Difficulty::Hard) {
    GameConfiguration game(type, variant, difficulty);
    if (game.IsOnlineOrFriendly()) game.SetPlayerCount(kOnlinePlayerCount);
    return game;
  }

  // One entry for each player, in the board's order, those out of the game included.
  static std::vector<int> PerSeat(const GameBoard& board, int PlayerInfo::* amount) {
    std::vector<int> amounts;
    for (const PlayerInfo& player : board.Players()) amounts.push_back(player.*amount);
    return amounts;
  }

  static std::vector<int> Tokens(const GameBoard& board) {
    return PerSeat(board, &PlayerInfo::tokenCount);
  }

  Runtime runtime_;
  // Boards made in a test body are destroyed before the fixture's members, so they may point to
  // this host to their end.
  RecordingHost host_;
};

}  // namespace tarnwick
