/*
 * Picks the discard by asking, for each card of the current hand, how good the rest would be
 * without it. KeepValues does the rating from the board state, with more considerations at higher
 * difficulty. MostDispensable collects the cards that share the best rating, along with a fallback
 * choice. ChooseDiscard then breaks the tie in the manner of the level.
 */
#include "cardgame/ai/discard_choice.h"

#include <algorithm>
#include <array>
#include <vector>

#include "cardgame/rules/scoring.h"

namespace tarnwick {
namespace {

// Above Easy an ace is prized beyond its value, for the hands it can still make.
constexpr int kPrizedAceValue = 13;
// Together with the count of tens this is taken off a suit's total, at Expert before a knock only.
constexpr int kGoneAcePenalty = 5;
constexpr int kTensPerSuit = 4;
constexpr int kPairBonus = 3;
constexpr int kAceDiscardPenalty = 10;
constexpr int kUsefulRank = 9;
constexpr int kNextSeatWeight = 5;
// Lower than the 0 that MostDispensable starts from, so a card with this rating is never
// shortlisted.
constexpr int kJustTaken = -255;

int CountSuit(const CardCollection& cards, PlayingCardSuit suit) {
  return static_cast<int>(std::ranges::count(cards, suit, &PlayingCard::suit));
}

// Rates each card of the current hand by how good the rest is without it.
class KeepValues {
 public:
  explicit KeepValues(const BoardState& state)
      : state_(state),
        hand_(state.players.at(state.currentPlayerId).hand),
        level_(state.configuration.Difficulty()) {
    // At other levels, and after a knock, the penalties stay at the zeros they are initialized
    // with.
    if (level_ == Difficulty::Expert && !state.hasKnock) {
      std::ranges::transform(kStandardSuits, suitPenalties_.begin(),
                             [this](PlayingCardSuit suit) { return PenaltyForGoneCards(suit); });
    }
  }

  int Without(const CardPtr& card) const {
    // Relies on the card taken from the pile being the last of the hand. The test compares
    // pointers, so the card must be the hand's own object.
    if (state_.pickedDiscard && card == hand_.GetLastCard()) return kJustTaken;
    int value = BestSuitWithout(card);
    if (level_ >= Difficulty::Hard && state_.Variant() == GameVariant::CutThroat &&
        IsPaired(card)) {
      value += kPairBonus;
    }
    return level_ == Difficulty::Expert ? value + ExpertAdjustment(*card, value) : value;
  }

 private:
  // A suit is worth less once its best cards can no longer be drawn.
  int PenaltyForGoneCards(PlayingCardSuit suit) const {
    const CardCollection& unseen = state_.knownCards.cardsLeft;
    bool hasAce = false;
    int tens = 0;
    const auto note = [&](const PlayingCard& card) {
      hasAce = hasAce || card.IsAce();
      if (card.rank >= kTenRank) ++tens;
    };
    // A card still counts as obtainable if it is unseen or already in this hand.
    for (const CardPtr& card : unseen) {
      if (card->suit == suit) note(*card);
    }
    for (const CardPtr& card : hand_) {
      // The unseen check keeps a card that is on both lists from being counted twice.
      if (card->suit == suit && !unseen.FindCard(*card)) note(*card);
    }
    // With the ace gone and two of the four ten-point ranks left, the penalty is 5 + 4 - 2 = 7.
    // With nothing gone it is 0 + 4 - 4 = 0.
    return (hasAce ? 0 : kGoneAcePenalty) + kTensPerSuit - tens;
  }

  int BestSuitWithout(const CardPtr& card) const {
    // Starting at 0 keeps a heavily penalized suit from making the result negative.
    int best = 0;
    for (const PlayingCardSuit suit : kStandardSuits) {
      // The penalties were stored in the order of kStandardSuits but are read by the suit's
      // number, so the two orders must agree.
      int total = -suitPenalties_[static_cast<int>(suit)];
      for (const CardPtr& kept : hand_) {
        // A joker belongs to none of the four suits and so adds to no total.
        if (kept == card || kept->suit != suit) continue;
        total += kept->IsAce() && level_ != Difficulty::Easy ? kPrizedAceValue : CardValue(*kept);
      }
      best = std::max(best, total);
    }
    return best;
  }

  bool IsPaired(const CardPtr& card) const {
    return std::ranges::any_of(hand_, [&](const CardPtr& other) {
      return other != card && !other->IsJoker() && other->rank == card->rank;
    });
  }

  int ExpertAdjustment(const PlayingCard& card, int value) const {
    // The deduction makes an ace harder to give up. It falls away after a knock, or once the rest
    // of the hand is worth three of a kind.
    if (card.IsAce())
      return !state_.hasKnock && value < kThreeOfAKindScore ? -kAceDiscardPenalty : 0;
    const bool isLowestOfSuit = std::ranges::none_of(hand_, [&](const CardPtr& other) {
      return other->suit == card.suit && other->rank < card.rank;
    });
    // Only ranks from 9 up are weighed, and only when the hand has no lower card of that suit.
    return card.rank >= kUsefulRank && isLowestOfSuit ? SafetyOfPassingOn(card.suit) : 0;
  }

  // A high card should not go to a seat that collects its suit.
  int SafetyOfPassingOn(PlayingCardSuit suit) const {
    // The remainder wraps round from the last seat to seat 0.
    const int next = (state_.currentPlayerId + 1) % state_.SeatCount();
    if (state_.hasKnock && next == state_.knockPlayer) return 0;
    const KnownCards& known = state_.knownCards;
    // If the next seat has discarded two hearts and is known to hold one, a heart rates 5 * (2 -
    // 1) = 5 higher. With one discarded and two held it rates 5 lower.
    return kNextSeatWeight *
           (CountSuit(known.GetDiscarded(next), suit) - CountSuit(known.GetPlayerHand(next), suit));
  }

  // References into the caller's state, which must outlive this object. hand_ and level_ are set
  // before the constructor's body uses them for the penalties.
  const BoardState& state_;
  const CardCollection& hand_;
  Difficulty level_;
  std::array<int, kStandardSuits.size()> suitPenalties_{};
};

struct Shortlist {
  CardPtr choice;
  // The cards whose loss leaves the best hand, in hand order; none when every loss rates below 0.
  std::vector<CardPtr> equals;
};

Shortlist MostDispensable(const BoardState& state) {
  const CardCollection& hand = state.players.at(state.currentPlayerId).hand;
  const KeepValues values(state);
  // The first card stands as the choice if every rating is negative, so there is a result even
  // when equals stays empty.
  Shortlist list = {.choice = hand[0]};
  int best = 0;
  for (const CardPtr& card : hand) {
    const int value = values.Without(card);
    if (value > best) {
      best = value;
      // A better rating discards the whole earlier tie.
      list = {card, {card}};
    } else if (value == best) {
      if (card->rank < list.choice->rank || list.choice->IsAce()) list.choice = card;
      list.equals.push_back(card);
    }
  }
  return list;
}

}  // namespace

CardPtr ChooseDiscard(const BoardState& state) {
  auto [choice, equals] = MostDispensable(state);
  const Difficulty level = state.configuration.Difficulty();
  // Jokers, and aces at Medium, are struck from the tied cards. If that leaves none, the fallback
  // choice is returned.
  std::erase_if(equals, [level](const CardPtr& card) {
    return card->IsJoker() || (level == Difficulty::Medium && card->IsAce());
  });
  if (level == Difficulty::Easy || equals.empty()) return choice;
  // Medium takes the last tied card in hand order. Hard and Expert take the one of lowest value,
  // and the first of those if values are equal too.
  if (level == Difficulty::Medium) return equals.back();
  return *std::ranges::min_element(equals, {},
                                   [](const CardPtr& card) { return CardValue(*card); });
}

}  // namespace tarnwick
