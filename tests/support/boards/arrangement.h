// Boards arranged card by card.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "cardgame/cards/deck.h"
#include "cardgame/rules/game_board.h"
#include "cardgame/rules/scoring.h"

namespace tarnwick {

// Two hands make an online game. The cards that are not named make up the deck, below `deckTop`.
struct Arrangement {
  GameVariant variant = GameVariant::Regular;
  Difficulty difficulty = Difficulty::Hard;
  std::vector<std::string_view> hands = {"2C,3D,9S", "4C,5D,10S", "6C,7D,JS", "8C,2D,QS"};
  std::string_view pile = "5H";
  std::string_view deckTop = "6H";
  // The widow and the left hand may name the same cards, since LayTable lays the widow only in
  // Banking and the two table hands only in Switch.
  std::string_view widow = "2H,3H,4H";
  std::string_view left = "2H,3H,4H";
  std::string_view right = "7H,8H,9H";
  // Looked up by player id with a range check, so there must be at least one entry for each hand.
  std::vector<int> tokens = {4, 4, 4, 4};
  int current = 0;
  // Left empty, nobody has knocked, and Arrange sets the knocking player to 0.
  std::optional<int> knocker;
  int round = 0;
};

inline CardCollection Cards(std::string_view text) {
  return text.empty() ? CardCollection() : CardCollection(text);
}

// Moves the named cards out of the deck, so that none is dealt twice. A card the deck no longer
// holds is still returned, so naming one in two places puts it in both.
inline CardCollection TakeFrom(CardCollection& deck, std::string_view text) {
  const CardCollection cards = Cards(text);
  for (const CardPtr& card : cards) {
    if (const CardPtr same = deck.FindCard(*card)) deck.RemoveCard(*same);
  }
  return cards;
}

inline void LayTable(BoardState& state, const Arrangement& plan) {
  if (plan.variant == GameVariant::Switch) {
    state.leftHand = TakeFrom(state.deck, plan.left);
    state.rightHand = TakeFrom(state.deck, plan.right);
  } else {
    state.discardPile = TakeFrom(state.deck, plan.pile);
  }
  if (plan.variant == GameVariant::Banking) state.widow = TakeFrom(state.deck, plan.widow);
  // The cards are taken out and appended again, because the end of the collection is the top of
  // the deck.
  state.deck.AppendCardsFromCollection(TakeFrom(state.deck, plan.deckTop));
  // The full deck here means that no card counts as seen yet, not even those on the table.
  state.knownCards.cardsLeft = Deck::NewStandardDeck();
}

// A board in stage Pick.
inline BoardState Arrange(const Arrangement& plan) {
  const GameType type = plan.hands.size() == 2 ? GameType::Online : GameType::Single;
  const auto seats = static_cast<int>(plan.hands.size());
  BoardState state = GameBoard({type, plan.variant, plan.difficulty, 0, seats}).State();
  // A full deck replaces the one from the new board, so that every named card can be found and
  // what remains is exactly the unnamed ones.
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

}  // namespace tarnwick
