/*
 * Judges what a hand holds, with jokers filling in for missing cards. LargestSet measures the hand
 * against each of its cards, while RunIn sorts a copy, checks the suits of the first three cards
 * and then compares their ranks.
 */
#include "economy/challenges/melds.h"

#include <algorithm>

namespace tarnwick {
namespace {

bool ShareSuit(const PlayingCard& first, const PlayingCard& second, const PlayingCard& third) {
  // The joker's own suit says nothing, so the other two cards are compared with each other.
  if (first.IsJoker()) return second.suit == third.suit;
  const auto follows = [&](const PlayingCard& card) {
    return card.IsJoker() || card.suit == first.suit;
  };
  return follows(second) && follows(third);
}

Run RunAroundJoker(int low, int high) {
  const bool isRoyal = (low == kQueenRank && high == kKingRank) ||
                       (low == kAceRank && (high == kQueenRank || high == kKingRank));
  if (isRoyal) return Run::RoyalFlush;
  // The joker fills the gap or extends the end: 5 and 7 pass, as do 5 and 6, but 5 and 8 do not.
  return high - low <= 2 ? Run::Straight : Run::None;
}

Run NaturalRun(int low, int middle, int high) {
  // The ace sorts lowest, so queen, king and ace arrive as ace, queen, king, which the test for
  // consecutive ranks would miss.
  if (low == kAceRank && middle == kQueenRank && high == kKingRank) return Run::RoyalFlush;
  return middle == low + 1 && high == middle + 1 ? Run::Straight : Run::None;
}

}  // namespace

int LargestSet(const CardCollection& hand) {
  int largest = 0;
  for (const CardPtr& card : hand) {
    // A joker counts towards the set of each card, so 7, 7 and a joker give 3. An empty hand gives
    // 0.
    const auto matches = std::ranges::count_if(
        hand, [&](const CardPtr& other) { return other->IsJoker() || other->rank == card->rank; });
    largest = std::max(largest, static_cast<int>(matches));
  }
  return largest;
}

Run RunIn(const CardCollection& hand) {
  // Also guards the three index accesses below.
  if (hand.Count() < 3) return Run::None;
  CardCollection sorted = hand;
  sorted.Sort(CardSort::RankSuit);
  const PlayingCard& first = *sorted[0];
  const PlayingCard& second = *sorted[1];
  const PlayingCard& third = *sorted[2];
  if (!ShareSuit(first, second, third)) return Run::None;
  if (second.IsJoker()) return RunAroundJoker(first.rank, third.rank);
  if (third.IsJoker()) return RunAroundJoker(first.rank, second.rank);
  if (first.IsJoker()) return RunAroundJoker(second.rank, third.rank);
  return NaturalRun(first.rank, second.rank, third.rank);
}

}  // namespace tarnwick
