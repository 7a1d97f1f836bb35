/*
 * Keeps cards in a vector of shared pointers and looks them up in two ways: by identity, through
 * uniqueId, or by face, through rank and suit. Removing and moving go by identity, so of two equal
 * cards from different decks the right one goes. Lookups answer an absent card with null or -1,
 * while inserting at a bad index throws.
 */
#include "cardgame/cards/card_collection.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/runtime.h"
#include "platform/core/text.h"

namespace tarnwick {

CardCollection::CardCollection(std::string_view shortString) {
  for (const std::string_view piece : Split(shortString, ',')) {
    AppendCard(std::make_shared<PlayingCard>(piece));
  }
}

CardCollection CardCollection::Copy() const {
  CardCollection copy = *this;
  // The assignment above shares the cards; this replaces each pointer with one to a new card. The
  // pointers must not be null.
  for (CardPtr& card : copy.cards_) card = card->Copy();
  return copy;
}

CardPtr CardCollection::GetCardAtIndex(int index) const {
  return index >= 0 && index < Count() ? cards_[index] : nullptr;
}

int CardCollection::IndexOfCard(const PlayingCard& card) const {
  const auto found = std::ranges::find(cards_, card.uniqueId, &Card::uniqueId);
  return found == cards_.end() ? -1 : static_cast<int>(found - cards_.begin());
}

CardPtr CardCollection::FindCard(const PlayingCard& card) const {
  const auto found =
      std::ranges::find_if(cards_, [&](const CardPtr& own) { return own->IsSameCard(card); });
  return found == cards_.end() ? nullptr : *found;
}

CardPtr CardCollection::ResolveCard(const PlayingCard& card) const {
  // An identity can come from a peer, so it counts only together with the right face.
  const CardPtr identical = GetCardAtIndex(IndexOfCard(card));
  // If a peer sends 5H under the identity of this collection's KS, the faces differ and the search
  // by face finds the local 5H. An absent identity gives index -1, then null, and takes the same
  // path.
  return identical && identical->IsSameCard(card) ? identical : FindCard(card);
}

void CardCollection::AppendCardAtIndex(CardPtr card, int index) {
  // An index equal to Count() is allowed and puts the card on top.
  if (index < 0 || index > Count()) throw std::out_of_range("No such place in the collection");
  cards_.insert(cards_.begin() + index, std::move(card));
}

void CardCollection::AppendCardsFromCollection(const CardCollection& other) {
  AppendCardsFromList(other.cards_);
}

void CardCollection::AppendCardsFromList(std::span<const CardPtr> cards) {
  // Shares the cards rather than copying them. The span must not view this collection's own
  // vector, which can reallocate during the insertion.
  cards_.insert(cards_.end(), cards.begin(), cards.end());
}

void CardCollection::RemoveCard(const PlayingCard& card) {
  const int index = IndexOfCard(card);
  // An absent card is silently ignored.
  if (index >= 0) cards_.erase(cards_.begin() + index);
}

CardPtr CardCollection::DealCardAtIndex(int index) {
  if (IsEmpty()) return nullptr;
  // In a collection that is not empty, a bad index throws here, before anything has changed.
  CardPtr card = std::move(cards_.at(index));
  cards_.erase(cards_.begin() + index);
  return card;
}

void CardCollection::MoveCardToIndex(CardPtr card, int index) {
  RemoveCard(*card);
  // The index counts places after the removal. With four cards, moving one to index 4 is cut to 3,
  // the new top. A card that was not in the collection is simply inserted.
  AppendCardAtIndex(std::move(card), std::min(index, Count()));
}

void CardCollection::Shuffle() { Shuffle(Runtime::Current().GetRandom()); }

void CardCollection::Shuffle(Random& random) {
  // Each place swaps with itself or a later one, which makes all orders equally likely given an
  // even generator. The last place has no partner left. The same generator state gives the same
  // order.
  for (int i = 0; i < Count() - 1; ++i) cards_[i].swap(cards_[random.Range(i, Count())]);
}

void CardCollection::Sort(CardSort order) {
  Sort(order == CardSort::RankSuit ? PlayingCard::CompareCardsRankSuit
                                   : PlayingCard::CompareCardsSuitRank);
}

void CardCollection::Sort(const Comparison& comparison) {
  // The sort is not stable, so cards that compare as equal can end up in either order. The
  // comparison must be consistent and negative when its first card goes first.
  std::ranges::sort(cards_,
                    [&](const CardPtr& a, const CardPtr& b) { return comparison(*a, *b) < 0; });
}

std::string CardCollection::ToShortString() const {
  std::string text;
  for (const CardPtr& card : cards_) {
    // Commas go only between cards, so no empty piece arises that the constructor would read as a
    // card.
    if (!text.empty()) text += ',';
    text += card->ToShortString();
  }
  return text;
}

std::string CardCollection::ToString() const {
  return "[CardCollection: Cards=" + ToShortString() + "]";
}

}  // namespace tarnwick
