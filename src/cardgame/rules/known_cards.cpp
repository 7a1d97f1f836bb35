/*
 * Keeps the computer players' memory in step with the moves of one hand. A deal wipes it and
 * starts again from a full deck, so it has to be recorded before the hand's other moves. Picks add
 * to what a seat is known to hold, and discards and swaps shift cards to what it has put down.
 */
#include "cardgame/rules/known_cards.h"

#include "cardgame/cards/deck.h"

namespace tarnwick {
namespace {

// Nothing happens when the card is null or has no match.
void RemoveSameCard(CardCollection& cards, const CardPtr& card) {
  if (const CardPtr same = card ? cards.FindCard(*card) : nullptr) cards.RemoveCard(*same);
}

void RecordPutDown(KnownCards& known, int seat, const CardPtr& card) {
  known.discardedCards.at(seat).AppendCard(card);
  RemoveSameCard(known.cardsLeft, card);
}

}  // namespace

void KnownCards::RecordDealMove(const DealMove& deal) {
  for (CardCollection& hand : playerHands) hand.RemoveAllCards();
  for (CardCollection& discarded : discardedCards) discarded.RemoveAllCards();
  cardsLeft = Deck::NewStandardDeck();
  if (variant != GameVariant::Switch) RemoveSameCard(cardsLeft, deal.deck.GetLastCard());
}

void KnownCards::RecordPickMove(const PickMove& pick) {
  if (!pick.card || pick.source == PickMoveSource::Deck) return;
  // A card from the discard pile was open to all, however it faces now; one from another source
  // counts only if face up.
  if (pick.source == PickMoveSource::Discard || pick.card->IsFaceUp()) {
    playerHands.at(pick.player).AppendCard(pick.card);
  }
}

void KnownCards::RecordDiscardMove(const DiscardMove& discard) {
  if (!discard.card) return;
  RemoveSameCard(playerHands.at(discard.player), discard.card);
  RecordPutDown(*this, discard.player, discard.card);
}

void KnownCards::RecordSwapMove(const SwapMove& swap, const CardCollection& source,
                                const CardCollection& hand) {
  CardCollection& knownHand = playerHands.at(swap.player);
  // The whole hand changes owner, so what was known of the old one no longer holds.
  knownHand.RemoveAllCards();
  for (const CardPtr& card : source) {
    if (card->IsFaceUp()) knownHand.AppendCard(card);
  }
  for (const CardPtr& card : hand) RecordPutDown(*this, swap.player, card);
}

}  // namespace tarnwick
