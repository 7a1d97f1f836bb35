// What cards and hands are worth.
#pragma once

#include <span>

#include "cardgame/cards/card_collection.h"
#include "cardgame/rules/game_configuration.h"

namespace tarnwick {

inline constexpr int kAceValue = 11;
inline constexpr int kTenValue = 10;
// The best hand.
inline constexpr float kMornelScore = 31;
// In CutThroat only.
inline constexpr float kThreeOfAKindScore = 30.5F;

// What a card other than a joker adds to its suit.
int CardValue(const PlayingCard& card);

// The highest total of one suit. A joker is the ace of a suit that has none, and otherwise a ten.
int BestSuitTotal(std::span<const CardPtr> cards);

float ScoreForHand(const CardCollection& hand, GameVariant variant);

}  // namespace tarnwick
