// Shows, step by step, a move that the board has already applied. It changes only the table and
// which side of a card is up.
#pragma once

#include <memory>

#include "platform/engine/routine.h"
#include "table/view/table.h"

namespace tarnwick {

class MovePresenter {
 public:
  explicit MovePresenter(const Table& table) : table_(table) {}

  // A deal expects a cleared table.
  Routine Present(MovePtr move) const;
  // Slides the cards in the middle and the first two hands to a seat.
  Routine GatherCards(int seat) const;

 private:
  static constexpr float kSlideSeconds = 0.5f;

  Routine Show(DealMove deal) const;
  Routine Show(PickMove pick) const;
  Routine Show(JokerMove joker) const;
  Routine Show(DiscardMove discard) const;
  Routine Show(KnockMove knock) const;
  Routine Show(HandSelectMove selection) const;
  Routine Show(SwapMove swap) const;
  Routine Show(RefreshMove refresh) const;
  Routine Show(EndRoundMove end) const;
  static Routine Show(StandMove stand);
  static Routine Show(GameOverMove gameOver);

  static Routine Slide();
  Routine TakeIntoHand(Handle<CardController> card, int player) const;
  void ResolveDealHands(int dealer, HandSelectSource choice) const;
  // Onto the pile, which the board may have taken back into the deck first.
  void ThrowAway(const CardFanController::CardViews& cards) const;

  Routine CollectAntes() const;
  Routine DealHands(DealMove deal) const;
  Routine DealDeck(DealMove deal) const;
  void SpreadHands(int dealer) const;

  void ShowHands(const EndRoundMove& end) const;
  void PayOutPot(const EndRoundMove& end) const;
  void ShowLosses(const EndRoundMove& end) const;

  const Table& table_;
};

}  // namespace tarnwick
