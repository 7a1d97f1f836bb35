/*
 * Values a hand by its best total in a single suit, with jokers helping whichever suit is being
 * counted. In CutThroat a hand with three of a kind gets a fixed score instead, unless it already
 * reaches kMornelScore. An empty hand is worth 0.
 */
#include "cardgame/rules/scoring.h"

#include <algorithm>

namespace tarnwick {
namespace {

int CountJokers(std::span<const CardPtr> cards) {
  return static_cast<int>(std::ranges::count_if(cards, &PlayingCard::IsJoker));
}

int SuitTotal(std::span<const CardPtr> cards, PlayingCardSuit suit, int jokers) {
  int total = jokers * kTenValue;
  bool hasAce = false;
  for (const CardPtr& card : cards) {
    if (card->suit != suit) continue;
    total += CardValue(*card);
    hasAce = hasAce || card->IsAce();
  }
  // Jokers were counted as tens; one becomes the ace if the suit lacks it. A joker beside a 7
  // makes kAceValue + 7.
  return jokers > 0 && !hasAce ? total + kAceValue - kTenValue : total;
}

bool HasThreeOfAKind(const CardCollection& hand) {
  return std::ranges::any_of(hand, [&](const CardPtr& card) {
    const auto matches = [&](const CardPtr& other) {
      return other->IsJoker() || other->rank == card->rank;
    };
    // The card matches itself, so two others are enough. Jokers alone make no set.
    return !card->IsJoker() && std::ranges::count_if(hand, matches) >= 3;
  });
}

}  // namespace

int CardValue(const PlayingCard& card) {
  return card.IsAce() ? kAceValue : std::min(card.rank, kTenValue);
}

int BestSuitTotal(std::span<const CardPtr> cards) {
  const int jokers = CountJokers(cards);
  int best = 0;
  for (const PlayingCardSuit suit : kStandardSuits) {
    best = std::max(best, SuitTotal(cards, suit, jokers));
  }
  return best;
}

float ScoreForHand(const CardCollection& hand, GameVariant variant) {
  const auto score = static_cast<float>(BestSuitTotal(hand));
  const bool raised =
      variant == GameVariant::CutThroat && score < kMornelScore && HasThreeOfAKind(hand);
  return raised ? kThreeOfAKindScore : score;
}

}  // namespace tarnwick
