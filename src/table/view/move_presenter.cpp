// The moves of a turn. The deal and the end of a round have files of their own.
#include "table/view/move_presenter.h"

#include <stdexcept>

#include "cardgame/rules/scoring.h"
#include "platform/engine/tween.h"
#include "services/audio/sound_manager.h"

namespace tarnwick {
namespace {

constexpr float kPauseAfterPick = 0.1f;
constexpr float kPauseAfterDiscard = 0.5f;
constexpr float kPauseAfterKnock = 0.3f;
constexpr float kPauseWithoutMove = 0.5f;

// A missing view means that the table and the board disagree, so it throws instead of skipping the
// move. The view returned is in no fan, and the caller must add it to one or destroy it.
CardController& TakeFrom(CardFanController& fan, const PlayingCard& card) {
  CardController* view = fan.ControllerForCard(card);
  if (!view) throw std::logic_error(card.ToShortString() + " is not in " + fan.ToString());
  fan.Remove(*view);
  return *view;
}

void AddAll(CardFanController& fan, const CardFanController::CardViews& cards) {
  for (const auto& card : cards) fan.Add(*card);
  fan.RearrangeCards(true);
}

}  // namespace

Routine MovePresenter::Present(MovePtr move) const {
  // The visitor picks the Show overload by the move's concrete type. The overloads take their move
  // by value, so a routine keeps its own copy while it waits.
  return VisitMove(*move, [this](const auto& kind) { return this->Show(kind); });
}

// Only the sound and the wait: callers start the movement first by rearranging the fans.
Routine MovePresenter::Slide() {
  SoundManager::PlaySound(Sounds::CardSlide);
  co_await Seconds(kSlideSeconds);
}

Routine MovePresenter::Show(PickMove pick) const {
  // Not a coroutine itself, so the card leaves its pile as soon as Show is called.
  return TakeIntoHand(TakeFrom(*table_.Fan(pick.source), *pick.card), pick.player);
}

Routine MovePresenter::Show(JokerMove joker) const {
  const Seat& seat = table_.seats.at(joker.player);
  // A joker comes from no pile, so its view is made face down at the seat's deal location, then
  // slides in and turns as a picked card does.
  return TakeIntoHand(
      table_.AddCard(*seat.hand, joker.card, seat.dealLocation->Position(), CardState::FaceDown),
      joker.player);
}

Routine MovePresenter::TakeIntoHand(Handle<CardController> card, int player) const {
  table_.HideTurnButtons();
  table_.UpdateCurrentPlayer(player);
  AddAll(*table_.seats.at(player).hand, {card});
  co_await Slide();
  table_.UpdateLocalScore(player);
  // Turned only after the slide, so the card travels the way it lay in the pile.
  table_.TurnForSeat(*card, player);
  co_await Seconds(kPauseAfterPick);
}

Routine MovePresenter::Show(DiscardMove discard) const {
  table_.UpdateCurrentPlayer(discard.player);
  CardFanController& hand = *table_.seats.at(discard.player).hand;
  CardController& card = TakeFrom(hand, *discard.card);
  hand.RearrangeCards(true);
  // A destination without a fan gives null, and the card then leaves the table altogether.
  if (CardFanController* fan = table_.Fan(discard.destination)) {
    card.RevealCard();
    AddAll(*fan, {card});
  } else {
    card.Destroy();
  }
  co_await Slide();

  table_.UpdateLocalScore(discard.player);
  const GameBoard& board = *table_.board;
  // The warning needs all three: the local player discarded, somebody has knocked, and the hand
  // still scores at least kMornelScore.
  if (table_.IsLocal(discard.player) && board.HasKnock() &&
      board.ScoreForPlayerId(discard.player) >= kMornelScore) {
    table_.mornelWarning->SetActive(true);
  }
  co_await Seconds(kPauseAfterDiscard);
}

Routine MovePresenter::Show(KnockMove knock) const {
  table_.UpdateCurrentPlayer(knock.player);
  SoundManager::PlaySound(Sounds::Knock);
  table_.seats.at(knock.player).panel->SetKnockMessage();
  // Whoever knocks, the local button goes down, because the round can be knocked only once.
  table_.knockButton->SetDownState(true);
  table_.HideTurnButtons();
  co_await Seconds(kPauseAfterKnock);
}

Routine MovePresenter::Show(StandMove /*stand*/) { co_await Seconds(kPauseWithoutMove); }

Routine MovePresenter::Show(GameOverMove /*gameOver*/) { co_await Seconds(kPauseWithoutMove); }

void MovePresenter::ResolveDealHands(int dealer, HandSelectSource choice) const {
  const Seat& seat = table_.seats.at(dealer);
  // Choosing Right sends the left deal hand to the table's left fan and the right one to the
  // dealer's seat; choosing Left does the reverse.
  const bool keeps = choice == HandSelectSource::Right;
  AddAll(*table_.leftFan, (keeps ? seat.leftDealHand : seat.rightDealHand)->RemoveAllCards());
  AddAll(*seat.hand, (keeps ? seat.rightDealHand : seat.leftDealHand)->RemoveAllCards());

  // The board gives the dealer copies of the table hand, and the views must turn those.
  for (const auto& view : seat.hand->Cards()) {
    const CardPtr own = table_.board->HandForPlayerId(dealer).ResolveCard(*view->Card());
    // The copy takes over the side the view is showing before the view switches to it, so the two
    // agree.
    own->currentState = view->State();
    view->SetCard(own);
  }
}

Routine MovePresenter::Show(HandSelectMove selection) const {
  // Must come first: the left fan receives the rejected hand here, and the reveal below turns
  // those cards.
  ResolveDealHands(selection.player, selection.source);
  table_.leftFan->RevealCards();
  co_await Slide();
  table_.UpdateLocalScore(selection.player);
}

Routine MovePresenter::Show(SwapMove swap) const {
  table_.HideTurnButtons();
  table_.UpdateCurrentPlayer(swap.player);
  CardFanController& hand = *table_.seats.at(swap.player).hand;
  CardFanController& tableHand = table_.Fan(swap.source);
  // Both hands are emptied before either is filled. Filling one first would mix its new cards with
  // those still to be taken out.
  const auto given = hand.RemoveAllCards();
  const auto taken = tableHand.RemoveAllCards();
  for (const auto& card : given) card->HideCard();
  for (const auto& card : taken) table_.TurnForSeat(*card, swap.player);
  AddAll(tableHand, given);
  AddAll(hand, taken);
  co_await Slide();
  table_.UpdateLocalScore(swap.player);
}

void MovePresenter::ThrowAway(const CardFanController::CardViews& cards) const {
  CardFanController& pile = *table_.discardFan;
  const CardCollection& kept = table_.board->DiscardPile();
  // Goes through a copy, because Remove changes the pile's own list during the loop.
  for (const auto& view : CardFanController::CardViews(pile.Cards())) {
    // The board already has the pile as it is after the move, so views of cards it no longer holds
    // are destroyed before the new ones are added.
    if (kept.ContainsCard(*view->Card())) continue;
    pile.Remove(*view);
    view->Destroy();
  }
  AddAll(pile, cards);
}

Routine MovePresenter::Show(RefreshMove refresh) const {
  table_.HideTurnButtons();
  table_.UpdateCurrentPlayer(refresh.player);
  CardFanController& tableHand = table_.Fan(refresh.source);
  // The old hand has to leave before the replacement cards enter the same fan.
  ThrowAway(tableHand.RemoveAllCards());
  const Vec2 from = table_.seats.at(refresh.player).dealLocation->Position();
  for (const CardPtr& card : refresh.hand) table_.AddCard(tableHand, card, from);
  tableHand.RearrangeCards(true);
  co_await Slide();
}

Routine MovePresenter::GatherCards(int seat) const {
  const Vec2 to = table_.seats.at(seat).dealLocation->Position();
  for (const auto& fan : {table_.deckFan, table_.discardFan, table_.widowFan, table_.seats[0].hand,
                          table_.seats[1].hand}) {
    if (!fan) continue;
    // Cards move but stay in their fans; clearing them is left to the caller.
    for (const auto& card : fan->Cards()) Tween::MoveTo(card->GetNode(), to, kSlideSeconds);
  }
  // Lasts as long as the tweens, so the caller does not clear cards that are still moving.
  co_await Seconds(kSlideSeconds);
}

}  // namespace tarnwick
