/*
 * Listens to the pointer on the play surface and turns each gesture into at most one move. The
 * state of a gesture is in drag_, which OnBeginDrag sets, OnDrag updates and OnEndDrag clears
 * before it treats the gesture as a tap or a drop. Both ways lead to Raise, which sends out only
 * accepted moves and switches touch off. Touch is also off at the start, so the owner has to
 * switch it on at first and again after each move.
 */
#include "table/view/table_touch.h"

#include <memory>
#include <utility>

#include "platform/core/enums.h"
#include "platform/engine/tween.h"
#include "platform/engine/ui/button.h"
#include "table/view/frames.h"

namespace tarnwick {
namespace {

constexpr float kLiftSeconds = 0.12f;
constexpr float kReturnSeconds = 0.25f;

// A null area covers nothing, which is how tables without a deck or pile overlay pass through
// CardToPick.
bool Covers(const Node* area, Vec2 point) {
  return area && FrameOf(*area).ContainsPoint(point.x, point.y);
}

// Only the origin is replaced, so the card keeps its turn and its scale.
void PutAt(CardController& card, Vec2 position, float catchUpSeconds) {
  Transform pose = card.GetNode().ToParent();
  pose.origin = position;
  card.Place(pose, catchUpSeconds);
}

bool IsBetweenRounds(GameStage stage) {
  return stage == GameStage::EndRound || stage == GameStage::Completed ||
         stage == GameStage::GameOver;
}

}  // namespace

void TableTouch::OnCreate() {
  auto& area = table_.playSurface->AddComponent<PointerArea>();
  area.DragBegan.connect(On(&TableTouch::OnBeginDrag));
  area.Dragged.connect(On(&TableTouch::OnDrag));
  area.DragEnded.connect(On(&TableTouch::OnEndDrag));
  area.Clicked.connect(On(&TableTouch::OnClick));
}

void TableTouch::SetTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  // The drag is cleared before the card goes back, so later events of that pointer are ignored. As
  // touch is already off by now, ReturnCard does not raise CardReturned.
  if (!enabled && drag_) ReturnCard(*std::exchange(drag_, {}));
}

Vec2 TableTouch::Locate(const PointerEvent& event) const {
  return table_.playSurface->FromCanvas(event.position);
}

void TableTouch::OnBeginDrag(const PointerEvent& event) {
  if (!touchEnabled_ || drag_ || powerupModeEnabled) return;
  // Set even when there is no card under the pointer: OnEndDrag needs the path to tell a tap from
  // a drag, and other pointers are turned away meanwhile.
  drag_ = Drag{.pointerId = event.pointerId, .prevLocation = Locate(event)};
  CardController* card = CardToDrag(event);
  if (!card) return;
  drag_->card = card;
  drag_->cardStart = card->GetNode().Position();
  Tween::Stop(card->GetNode());
  card->BringToFront();
  if (table_.board->Stage() == GameStage::Pick) highlights_.ResizeHandHighlight();
  PutAt(*card, drag_->prevLocation, kLiftSeconds);
  UpdateHighlights(*card);
}

void TableTouch::OnDrag(const PointerEvent& event) {
  if (!drag_ || event.pointerId != drag_->pointerId) return;
  const Vec2 point = Locate(event);
  // Adds up the path, not the distance from the start: 15 out and 15 back makes 30, which is over
  // the threshold of 20 and so no tap.
  drag_->moveDelta += Length(point - std::exchange(drag_->prevLocation, point));
  if (!drag_->card) return;
  drag_->card->GetNode().SetPosition(point);
  UpdateHighlights(*drag_->card);
}

void TableTouch::OnEndDrag(const PointerEvent& event) {
  if (!drag_ || event.pointerId != drag_->pointerId) return;
  // Cleared first, because OnClick ignores taps while a card is held, and because Raise switches
  // touch off, which would send back a card that is still in drag_.
  const Drag drag = *std::exchange(drag_, {});
  if (drag.moveDelta < kDragThreshold) {
    ReturnCard(drag);
    return OnClick(event);
  }
  if (drag.card && !Raise(MoveForDrop(*drag.card))) ReturnCard(drag);
}

void TableTouch::OnClick(const PointerEvent& event) {
  if (!touchEnabled_ || (drag_ && drag_->card)) return;
  if (IsBetweenRounds(table_.board->Stage())) return RoundEndTapped();
  Raise(MoveForTap(event));
}

void TableTouch::UpdateHighlights(const CardController& card) const {
  const GameStage stage = table_.board->Stage();
  if (stage == GameStage::Pick || stage == GameStage::Widow) {
    highlights_.UpdateDrawHighlights(card);
  } else {
    highlights_.UpdateDiscardHighlights(card);
  }
}

void TableTouch::ReturnCard(const Drag& drag) {
  if (!drag.card) return;
  PutAt(*drag.card, drag.cardStart, kReturnSeconds);
  table_.seats.at(table_.board->MyPlayerId()).hand->RearrangeCards(true);
  if (touchEnabled_) CardReturned();
}

bool TableTouch::Raise(const MovePtr& move) {
  if (!move || !accepts_(*move)) return false;
  // Must come before the signal: a listener may switch touch on again, and switching it off
  // afterwards would undo that.
  SetTouchEnabled(false);
  MoveMade(move);
  return true;
}

CardController* TableTouch::CardToDrag(const PointerEvent& event) const {
  switch (table_.board->Stage()) {
    case GameStage::Pick:
      return CardToPick(event);
    case GameStage::Widow:
      if (CardController* card = table_.widowFan->ControllerForEvent(event)) return card;
      [[fallthrough]];
    case GameStage::Discard:
    case GameStage::WidowDiscard:
      return table_.CurrentSeat().hand->ControllerForEvent(event);
    default:
      return nullptr;
  }
}

CardController* TableTouch::CardToPick(const PointerEvent& event) const {
  if (Covers(table_.deckOverlay.Get(), Locate(event))) return table_.deckFan->LastCard();
  if (Covers(table_.discardOverlay.Get(), Locate(event))) return table_.discardFan->LastCard();
  for (const auto& fan : {table_.widowFan, table_.leftFan, table_.rightFan}) {
    if (CardController* card = fan ? fan->ControllerForEvent(event) : nullptr) return card;
  }
  return nullptr;
}

MovePtr TableTouch::MoveForTap(const PointerEvent& event) const {
  const GameStage stage = table_.board->Stage();
  if (stage == GameStage::SelectHand) return SelectHandAt(Locate(event));
  const CardController* card = CardToDrag(event);
  if (!card) return nullptr;
  // After the pick, a tapped card of the hand is discarded to the destination that is due. A widow
  // card is not in the hand and goes on to PickCard.
  if (stage != GameStage::Pick) {
    if (const CardController* held = table_.CurrentSeat().hand->ControllerForEvent(event)) {
      return DiscardCard(*held, table_.board->State().DueDestination());
    }
  }
  return PickCard(*card);
}

MovePtr TableTouch::MoveForDrop(const CardController& card) const {
  const CardFanController& hand = *table_.CurrentSeat().hand;
  if (hand.Contains(card)) return DiscardWhereDropped(card);
  // In the Pick stage the card must reach the hand and be clear of the pile. A card from the widow
  // in the Widow stage is taken wherever it is dropped.
  const bool isTaken = table_.board->Stage() != GameStage::Pick ||
                       (hand.OverlapsCard(card) && !IsOverDiscardPile(card, table_));
  return isTaken ? PickCard(card) : nullptr;
}

MovePtr TableTouch::PickCard(const CardController& card) const {
  // A source may have no fan on this table, and is then passed over. The first fan that holds the
  // card decides the source.
  for (const PickMoveSource source : Enums::Values<PickMoveSource>()) {
    const CardFanController* fan = table_.Fan(source);
    if (fan && fan->Contains(card)) {
      return std::make_shared<PickMove>(table_.board->CurrentPlayerId(), source, card.Card());
    }
  }
  return nullptr;
}

MovePtr TableTouch::DiscardCard(const CardController& card, DiscardDestination destination) const {
  return table_.board->CreateDiscardMoveWithCard(card.Card(), destination);
}

MovePtr TableTouch::DiscardWhereDropped(const CardController& card) const {
  if (IsOverGap(card, table_.widowHighlight, table_.widowFan)) {
    return DiscardCard(card, DiscardDestination::Widow);
  }
  if (IsOverGap(card, table_.leftHighlight, table_.leftFan)) {
    return DiscardCard(card, DiscardDestination::Left);
  }
  if (IsOverGap(card, table_.rightHighlight, table_.rightFan)) {
    return DiscardCard(card, DiscardDestination::Right);
  }
  // The gaps above are tried first. In the WidowDiscard stage the pile takes nothing, so a card
  // dropped there gives no move and goes back.
  const bool landsOnPile = table_.board->Stage() == GameStage::Discard &&
                           IsOverDiscardPile(card, table_) && !card.Selected();
  return landsOnPile ? DiscardCard(card, DiscardDestination::Discard) : nullptr;
}

MovePtr TableTouch::SelectHandAt(Vec2 point) const {
  if (Covers(&table_.leftHandHighlight->GetNode(), point)) {
    return table_.board->CreateHandSelectMove(HandSelectSource::Left);
  }
  if (Covers(&table_.rightHandHighlight->GetNode(), point)) {
    return table_.board->CreateHandSelectMove(HandSelectSource::Right);
  }
  return nullptr;
}

}  // namespace tarnwick
