// Everything that is saved of a game, as plain data. GameBoard owns one and keeps it to the rules.
#pragma once

#include <optional>
#include <vector>

#include <boost/describe/enum.hpp>

#include "cardgame/cards/card_collection.h"
#include "cardgame/rules/game_configuration.h"
#include "cardgame/rules/known_cards.h"
#include "cardgame/rules/moves.h"
#include "cardgame/rules/player_info.h"

namespace tarnwick {

enum class GameStage {
  Deal,
  Pick,
  Discard,
  Widow,
  WidowDiscard,
  EndRound,
  GameOver,
  Completed,
  SelectHand
};
BOOST_DESCRIBE_ENUM(GameStage, Deal, Pick, Discard, Widow, WidowDiscard, EndRound, GameOver,
                    Completed, SelectHand)

// The size of a hand, a table hand and the widow between turns.
inline constexpr int kHandSize = 3;
inline constexpr int kNoSeat = -1;

constexpr int TableHandCount(GameVariant variant) { return variant == GameVariant::Switch ? 2 : 0; }

struct BoardState {
  explicit BoardState(const GameConfiguration& game)
      : configuration(game), knownCards(game.Variant()) {}

  GameVariant Variant() const { return configuration.Variant(); }
  int SeatCount() const { return static_cast<int>(players.size()); }
  bool IsSeat(int seat) const { return seat >= 0 && seat < SeatCount(); }
  int ActiveSeatCount() const;
  int NextActiveSeat(int seat) const;

  const CardCollection& Cards(PickMoveSource source) const;
  CardCollection& Cards(PickMoveSource source);
  CardCollection& Cards(DiscardDestination destination);
  const CardCollection& Cards(HandSelectSource side) const;
  CardCollection& Cards(HandSelectSource side);

  // The board's own object for the card that a pick names, or null when the source has none.
  CardPtr ResolvePick(const PickMove& pick) const;
  bool WasJustTakenFromPile(const PlayingCard& card) const {
    return pickedDiscardCard && *pickedDiscardCard == card;
  }
  // Where the current seat's discard has to go.
  DiscardDestination DueDestination() const;

  std::vector<PlayerInfo> players;
  GameConfiguration configuration;
  GameStage gameStage = GameStage::Deal;
  // kNoSeat between rounds and after a forfeit.
  int currentPlayerId = 0;
  // The seat that knocked or reached 31; 0 when neither.
  int knockPlayer = 0;
  bool hasKnock = false;
  // The latest pick came from the discard pile.
  bool pickedDiscard = false;
  int lastDealer = kNoSeat;
  CardCollection deck;
  CardCollection discardPile;
  CardCollection widow;
  CardCollection leftHand;
  CardCollection rightHand;
  // How often the turn has come to seat 0 in this hand.
  int roundCount = 0;
  // The card taken from the discard pile in this turn, or null.
  CardPtr pickedDiscardCard;
  bool statsSubmitted = false;
  bool powerupEnabled = false;
  // Built when first asked for.
  mutable std::optional<std::vector<MovePtr>> possibleMoves;
  bool isForfeit = false;
  int handCount = 0;
  KnownCards knownCards;
  int tokenPot = 0;
  bool hasRefreshed = false;
  bool usedOnlineJoker = false;
  bool canRecordExperience = true;
};

}  // namespace tarnwick
