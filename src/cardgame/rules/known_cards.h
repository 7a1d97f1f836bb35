// What the computer players remember of a hand. Cards are matched by rank and suit throughout.
#pragma once

#include <array>

#include "cardgame/cards/card_collection.h"
#include "cardgame/rules/game_configuration.h"
#include "cardgame/rules/moves.h"

namespace tarnwick {

struct KnownCards {
  using PerSeat = std::array<CardCollection, kOfflinePlayerCount>;

  explicit KnownCards(GameVariant gameVariant) : variant(gameVariant) {}

  const CardCollection& GetPlayerHand(int seat) const { return playerHands.at(seat); }
  const CardCollection& GetDiscarded(int seat) const { return discardedCards.at(seat); }

  void RecordDealMove(const DealMove& deal);
  void RecordPickMove(const PickMove& pick);
  void RecordDiscardMove(const DiscardMove& discard);
  // `source` is the table hand that the mover takes for `hand`.
  void RecordSwapMove(const SwapMove& swap, const CardCollection& source,
                      const CardCollection& hand);

  // The cards each seat was seen to take and still holds.
  PerSeat playerHands;
  PerSeat discardedCards;
  // The cards not yet seen in this hand.
  CardCollection cardsLeft;
  GameVariant variant;
};

}  // namespace tarnwick
