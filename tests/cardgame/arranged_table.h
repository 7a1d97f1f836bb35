// Boards arranged card by card, and a host that notes what it is told.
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

namespace tarnwick {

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

// Two hands make an online game. The cards that are not named make up the deck, below `deckTop`.
struct Arrangement {
  GameVariant variant = GameVariant::Regular;
  Difficulty difficulty = Difficulty::Hard;
  std::vector<std::string_view> hands = {"2C,3D,9S", "4C,5D,10S", "6C,7D,JS", "8C,2D,QS"};
  std::string_view pile = "5H";
  std::string_view deckTop = "6H";
  std::string_view widow = "2H,3H,4H";
  std::string_view left = "2H,3H,4H";
  std::string_view right = "7H,8H,9H";
  std::vector<int> tokens = {4, 4, 4, 4};
  int current = 0;
  std::optional<int> knocker;
  int round = 0;
};

inline CardCollection Cards(std::string_view text) {
  return text.empty() ? CardCollection() : CardCollection(text);
}

inline CardPtr CardOf(std::string_view text) { return std::make_shared<PlayingCard>(text); }

inline void TurnUp(const CardCollection& cards) {
  for (const CardPtr& card : cards) card->currentState = CardState::FaceUp;
}

// "Pick Deck 6H", "Discard Widow 2C", "Swap Left", "Refresh Right up", "Knock".
inline std::string Describe(const MovePtr& move) {
  if (!move) return "none";
  return VisitMove(*move, [](const auto& kind) {
    std::string text = Enums::Name(kind.moveType);
    if constexpr (requires { kind.source; }) text += " " + Enums::Name(kind.source);
    if constexpr (requires { kind.destination; }) text += " " + Enums::Name(kind.destination);
    if constexpr (requires { kind.faceUp; }) text += kind.faceUp ? " up" : " down";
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

  // A board in stage Pick.
  static BoardState Arrange(const Arrangement& plan) {
    const GameType type = plan.hands.size() == 2 ? GameType::Online : GameType::Single;
    BoardState state = GameBoard(Game(plan.variant, type, plan.difficulty)).State();
    state.deck = Deck::NewStandardDeck();
    for (PlayerInfo& player : state.players) {
      player.hand = TakeFrom(state.deck, plan.hands.at(player.id));
      player.score = ScoreForHand(player.hand, plan.variant);
      player.tokenCount = plan.tokens.at(player.id);
    }
    LayTable(state, plan);
    state.gameStage = GameStage::Pick;
    state.lastDealer = state.SeatCount() - 1;
    state.currentPlayerId = plan.current;
    state.hasKnock = plan.knocker.has_value();
    state.knockPlayer = plan.knocker.value_or(0);
    state.roundCount = plan.round;
    return state;
  }

  static std::vector<int> PerSeat(const GameBoard& board, int PlayerInfo::* amount) {
    std::vector<int> amounts;
    for (const PlayerInfo& player : board.Players()) amounts.push_back(player.*amount);
    return amounts;
  }

  static std::vector<int> Tokens(const GameBoard& board) {
    return PerSeat(board, &PlayerInfo::tokenCount);
  }

  Runtime runtime_;
  RecordingHost host_;

 private:
  static CardCollection TakeFrom(CardCollection& deck, std::string_view text) {
    const CardCollection cards = Cards(text);
    for (const CardPtr& card : cards) {
      if (const CardPtr same = deck.FindCard(*card)) deck.RemoveCard(*same);
    }
    return cards;
  }

  static void LayTable(BoardState& state, const Arrangement& plan) {
    if (plan.variant == GameVariant::Switch) {
      state.leftHand = TakeFrom(state.deck, plan.left);
      state.rightHand = TakeFrom(state.deck, plan.right);
    } else {
      state.discardPile = TakeFrom(state.deck, plan.pile);
    }
    if (plan.variant == GameVariant::Banking) state.widow = TakeFrom(state.deck, plan.widow);
    state.deck.AppendCardsFromCollection(TakeFrom(state.deck, plan.deckTop));
    state.knownCards.cardsLeft = Deck::NewStandardDeck();
  }
};

}  // namespace tarnwick
