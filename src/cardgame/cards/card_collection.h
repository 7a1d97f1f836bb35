// An ordered set of cards: a deck, a pile or a hand. The last card is the top.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cardgame/cards/playing_card.h"

namespace tarnwick {

class Random;

// Holds references: assigning a collection shares its cards, and only Copy makes new ones.
class CardCollection {
 public:
  using Comparison = std::function<int(const PlayingCard&, const PlayingCard&)>;

  CardCollection() = default;
  // A new card for every piece of "AH,10C". Empty pieces count, so "" is one card of rank 0.
  explicit CardCollection(std::string_view shortString);

  CardCollection Copy() const;

  int Count() const { return static_cast<int>(cards_.size()); }
  bool IsEmpty() const { return cards_.empty(); }
  auto begin() const { return cards_.begin(); }
  auto end() const { return cards_.end(); }

  // Throws std::out_of_range where GetCardAtIndex gives null.
  const CardPtr& operator[](int index) const { return cards_.at(index); }
  CardPtr GetCardAtIndex(int index) const;
  CardPtr GetLastCard() const { return GetCardAtIndex(Count() - 1); }

  // By identity. The index of an absent card is -1.
  bool ContainsCard(const PlayingCard& card) const { return IndexOfCard(card) >= 0; }
  int IndexOfCard(const PlayingCard& card) const;
  // The lowest card of the same rank and suit, or null.
  CardPtr FindCard(const PlayingCard& card) const;
  // This collection's own object for a card from elsewhere: by identity, else by rank and suit.
  CardPtr ResolveCard(const PlayingCard& card) const;

  void AppendCard(CardPtr card) { cards_.push_back(std::move(card)); }
  void AppendCardAtIndex(CardPtr card, int index);
  void AppendCardsFromCollection(const CardCollection& other);
  void AppendCardsFromList(std::span<const CardPtr> cards);

  void RemoveAllCards() { cards_.clear(); }
  // By identity.
  void RemoveCard(const PlayingCard& card);
  // Both give null when the collection is empty.
  CardPtr DealCard() { return DealCardAtIndex(Count() - 1); }
  CardPtr DealCardAtIndex(int index);

  void MoveCardToIndex(CardPtr card, int index);
  void Shuffle();
  void Shuffle(Random& random);
  void Sort(CardSort order);
  void Sort(const Comparison& comparison);

  std::string ToShortString() const;
  std::string ToString() const;

 private:
  std::vector<CardPtr> cards_;
};

}  // namespace tarnwick
