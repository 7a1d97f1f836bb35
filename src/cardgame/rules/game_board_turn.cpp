// Applying the moves of a turn, and passing the turn on.
#include <algorithm>
#include <random>
#include <stdexcept>
#include <utility>

#include "cardgame/rules/game_board.h"
#include "cardgame/rules/scoring.h"
#include "platform/core/enums.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace tarnwick {
namespace {

// Carries out the moves of a turn on the board's state. ApplyMove picks the Apply overload for the
// move's kind, then drops the cached moves and saves; legality is for the caller to establish with
// CanApplyMove. Each overload moves cards or flags first, brings the score up to date where a hand
// changed, and sets the next stage last. Moves that can finish a round go through EndTurn, while
// knock, stand and hand selection call ChangePlayer and set the stage themselves.
CardPtr Required(CardPtr card) {
  if (!card) throw std::invalid_argument("The move's card is not where the move says it is");
  return card;
}

// The same on every device that holds these cards in this order.
Random GeneratorSeededBy(const CardCollection& cards) {
  const std::string text = cards.ToShortString();
  // The C++ standard fixes the output of seed_seq and mt19937_64, so equal text gives an equal
  // seed on every platform.
  std::seed_seq seeds(text.begin(), text.end());
  return Random(std::mt19937_64(seeds)());
}

}  // namespace

void GameBoard::ApplyMove(MovePtr move) {
  // If an overload throws, neither the reset nor the save below takes place.
  VisitMove(*move, [this](auto& kind) { this->Apply(kind); });
  state_.possibleMoves.reset();
  Save();
}

void GameBoard::Apply(PickMove& pick) {
  // The move may hold an equal card from elsewhere; from here on it holds the board's own object.
  pick.card = Required(state_.ResolvePick(pick));
  state_.players.at(pick.player).hand.AppendCard(pick.card);
  state_.Cards(pick.source).RemoveCard(*pick.card);
  state_.pickedDiscard = pick.source == PickMoveSource::Discard;
  state_.pickedDiscardCard = state_.pickedDiscard ? pick.card : nullptr;
  state_.knownCards.RecordPickMove(pick);
  UpdateScore(pick.player);
  if (pick.source == PickMoveSource::Widow) {
    // Taking the last widow card leaves nothing to pick, so only discards remain.
    state_.gameStage = Widow().IsEmpty() ? GameStage::WidowDiscard : GameStage::Widow;
  } else {
    state_.gameStage = GameStage::Discard;
  }
}

void GameBoard::Apply(DiscardMove& discard) {
  CardCollection& hand = state_.players.at(discard.player).hand;
  // Throws for a missing card and for one that is not in the hand, before anything has moved.
  discard.card = Required(hand.ResolveCard(*Required(discard.card)));
  state_.Cards(discard.destination).AppendCard(discard.card);
  discard.card->currentState = CardState::FaceUp;
  hand.RemoveCard(*discard.card);
  state_.knownCards.RecordDiscardMove(discard);
  // A widow exchange ends when the widow is full again. After two picks the first discard leaves
  // it one short and the turn goes on; the second fills it and the turn ends. No more picks are
  // possible once discarding has begun.
  if (Variant() == GameVariant::Banking && Widow().Count() < kHandSize) {
    state_.gameStage = GameStage::WidowDiscard;
    return;
  }
  UpdateScore(discard.player);
  state_.pickedDiscardCard.reset();
  EndTurn();
}

void GameBoard::EndWidowPicks() {
  if (Stage() != GameStage::Widow) return;
  state_.gameStage = GameStage::WidowDiscard;
  // The cached list still offers widow picks, and no ApplyMove follows to drop it.
  state_.possibleMoves.reset();
}

void GameBoard::Apply(const JokerMove& joker) {
  Log::Info("Card {}", Enums::Name(Required(joker.card)->suit));
  state_.players.at(joker.player).hand.AppendCard(joker.card);
  UpdateScore(joker.player);
  state_.gameStage = GameStage::Discard;
}

void GameBoard::Apply(const tarnwick::KnockMove& knock) {
  state_.hasKnock = true;
  state_.knockPlayer = knock.player;
  // The others now get one more turn each: if seat 1 of four knocks, then 2, 3 and 0 play, and the
  // round ends when the turn is back at 1.
  ChangePlayer();
  state_.gameStage = GameStage::Pick;
}

void GameBoard::Apply(const StandMove& /*stand*/) {
  ChangePlayer();
  state_.gameStage = CurrentPlayerId() == KnockPlayer() ? GameStage::EndRound : GameStage::Pick;
}

void GameBoard::Apply(const HandSelectMove& selection) {
  // Choosing Right keeps the dealt hand. Choosing Left trades it, and the old hand stays on the
  // table as the left one.
  if (selection.source == HandSelectSource::Left) {
    CardCollection& hand = state_.players.at(selection.player).hand;
    state_.leftHand = std::exchange(hand, LeftHand().Copy());
  }
  UpdateScore(selection.player);
  ChangePlayer();
  state_.gameStage = GameStage::Pick;
}

void GameBoard::Apply(const SwapMove& swap) {
  CardCollection& hand = state_.players.at(swap.player).hand;
  CardCollection& tableHand = state_.Cards(swap.source);
  // Recorded before the swap, while each collection still holds its old cards.
  state_.knownCards.RecordSwapMove(swap, tableHand, hand);
  std::swap(hand, tableHand);
  UpdateScore(swap.player);
  EndTurn();
}

void GameBoard::Apply(RefreshMove& refresh) {
  CardCollection& tableHand = state_.Cards(refresh.source);
  // Done before the old table hand joins the discard pile, so those cards are not shuffled into
  // the deck that refills it.
  if (Deck().Count() < kHandSize) RecycleDiscardPile();
  state_.discardPile.AppendCardsFromCollection(std::exchange(tableHand, {}));
  while (tableHand.Count() < kHandSize) {
    const CardPtr card = Required(state_.deck.DealCard());
    card->currentState = refresh.faceUp ? CardState::FaceUp : CardState::FaceDown;
    tableHand.AppendCard(card);
  }
  refresh.hand = tableHand;
  // Must be set before EndTurn, whose ChangePlayer clears it; the other way round the next player
  // could not refresh.
  state_.hasRefreshed = true;
  if (refresh.faceUp) EndTurn();
}

void GameBoard::RecycleDiscardPile() {
  state_.deck.AppendCardsFromCollection(std::exchange(state_.discardPile, {}));
  if (Configuration().IsOnlineOrFriendly()) {
    // No message carries the new order, so both devices must arrive at it on their own.
    Random shared = GeneratorSeededBy(Deck());
    state_.deck.Shuffle(shared);
  } else {
    state_.deck.Shuffle();
  }
}

void GameBoard::ChangePlayer() {
  state_.hasRefreshed = false;
  state_.currentPlayerId = state_.NextActiveSeat(CurrentPlayerId());
  if (CurrentPlayerId() == 0) ++state_.roundCount;
}

void GameBoard::EndTurn() {
  ChangePlayer();
  // Tested after the turn has passed, because the knocker's round ends when the turn returns to
  // that seat.
  state_.gameStage = IsRoundOver() ? GameStage::EndRound : GameStage::Pick;
}

bool GameBoard::IsRoundOver() {
  if (Deck().IsEmpty()) return true;
  // After a knock a score of kMornelScore no longer ends the round early, nor does it replace the
  // knocker in knockPlayer.
  if (HasKnock()) return CurrentPlayerId() == KnockPlayer();
  const auto mornel = std::ranges::find(Players(), kMornelScore, &PlayerInfo::score);
  if (mornel == Players().end()) return false;
  state_.knockPlayer = mornel->id;
  return true;
}

}  // namespace tarnwick
