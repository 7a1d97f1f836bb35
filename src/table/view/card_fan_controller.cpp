/*
 * Keeps an ordered list of card views and turns that order into places on the table. Add, Insert
 * and Remove change only the list and leave the cards where they are; RearrangeCards then sends
 * each card to the slot for its index, and AddInPlace does so for itself. Rearranging also makes
 * the list order the drawing order, which is why searches by point run from the back. The fan
 * holds handles to the views, and only Clear destroys them.
 */
#include "table/view/card_fan_controller.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/tween.h"
#include "table/view/frames.h"

namespace tarnwick {
namespace {

template <class Predicate>
CardController* Topmost(const CardFanController::CardViews& cards, Predicate fits) {
  for (const auto& card : std::views::reverse(cards)) {
    if (fits(*card)) return card.Get();
  }
  return nullptr;
}

}  // namespace

void CardFanController::OnStart() {
  if (!settings.debugModeEnabled && GetNode().Get<Graphic>()) GetNode().SetActive(false);
}

// Forty shadows on one spot would be black, and slow to draw.
void CardFanController::OnLayout() {
  if (settings.alignment != CardAlignment::Deck) return;
  for (int i = 0; i < Count(); ++i) {
    // Only the next card up is compared: of three on one spot the lower two are hidden and the top
    // one is drawn. While a card is still travelling the poses differ, so the one beneath it
    // shows.
    cards_[i]->SetCovered(i + 1 < Count() && cards_[i]->SeenPose() == cards_[i + 1]->SeenPose());
  }
}

bool CardFanController::Contains(const CardController& card) const {
  return std::ranges::find(cards_, &card, &Handle<CardController>::Get) != cards_.end();
}

void CardFanController::Add(CardController& card) {
  if (!Contains(card)) Insert(card, Count());
}

void CardFanController::Insert(CardController& card, int index) {
  // The index must lie from 0 to Count(), and a card already in the fan is not noticed here; Add
  // checks for that.
  cards_.emplace(cards_.begin() + index, card);
  // Keeps place and rotation and changes only the scale; the slot comes with RearrangeCards.
  Transform pose = card.GetNode().ToParent();
  pose.scale = Vec2(settings.cardScale);
  card.Place(pose, settings.duration);
}

void CardFanController::AddInPlace(CardController& card) {
  Add(card);
  for (int i = 0; i < Count(); ++i) {
    Tween::MoveTo(cards_[i]->GetNode(), PositionForCardAtIndex(i), settings.duration);
  }
  card.BringToFront();
}

int CardFanController::InsertCardAtLocation(CardController& card) {
  Add(card);
  // Sorted by where the nodes are now: dropped at x 250 among cards at 100, 200 and 300, the card
  // becomes the third and 2 is returned.
  std::ranges::sort(cards_, {}, [](const auto& view) { return view->GetNode().Position().x; });
  RearrangeCards(true);
  return static_cast<int>(std::ranges::find(cards_, &card, &Handle<CardController>::Get) -
                          cards_.begin());
}

void CardFanController::SortFromCollection(const CardCollection& order, bool animated) {
  std::ranges::sort(cards_, {}, [&](const auto& view) { return order.IndexOfCard(*view->Card()); });
  RearrangeCards(animated);
}

void CardFanController::Remove(CardController& card) {
  std::erase(cards_, &card);
  // A fan that is not a deck does not update this in its layout, so a covered card would stay
  // invisible there.
  card.SetCovered(false);
}

CardFanController::CardViews CardFanController::RemoveAllCards() {
  for (const auto& card : cards_) card->SetCovered(false);
  return std::exchange(cards_, {});
}

void CardFanController::Clear() {
  for (const auto& card : RemoveAllCards()) card->Destroy();
}

void CardFanController::RevealCards() {
  for (const auto& card : cards_) card->RevealCard();
}

void CardFanController::SetCardsActive(bool active) {
  for (const auto& card : cards_) card->GetNode().SetActive(active);
}

CardController* CardFanController::ControllerForCard(const PlayingCard& card) const {
  // The whole list is searched for the card itself first, so that a lookalike nearer the front
  // does not win.
  auto found =
      std::ranges::find_if(cards_, [&](const auto& view) { return *view->Card() == card; });
  if (found == cards_.end()) {
    found = std::ranges::find_if(cards_,
                                 [&](const auto& view) { return view->Card()->IsSameCard(card); });
  }
  return found == cards_.end() ? nullptr : found->Get();
}

CardController* CardFanController::ControllerForLocation(Vec2 point) const {
  return Topmost(cards_, [point](const CardController& card) { return card.ContainsPoint(point); });
}

CardController* CardFanController::ControllerForEvent(const PointerEvent& event) const {
  return Topmost(cards_, [&event](const CardController& card) {
    return card.GetNode().LocalRect().Contains(card.GetNode().FromCanvas(event.position));
  });
}

Rectangle CardFanController::ComputeFrame() const { return FrameOf(GetNode()); }

Rectangle CardFanController::ComputeCardArea() const {
  Rectangle area;
  for (const auto& card : cards_) area.MergeWith(card->ComputeFrame());
  return area;
}

bool CardFanController::OverlapsCard(const CardController& card) const {
  const Rectangle frame = card.ComputeFrame();
  return ComputeFrame().OverlapsRectangle(frame) ||
         std::ranges::any_of(cards_, [&](const auto& other) {
           return other != &card && other->ComputeFrame().OverlapsRectangle(frame);
         });
}

bool CardFanController::OverlapsCard(const CardController& card, double threshold) const {
  Rectangle area = ComputeFrame();
  for (const auto& other : cards_) {
    if (other != &card) area.MergeWith(other->ComputeFrame());
  }
  return area.OverlapsRectangle(card.ComputeFrame(), threshold);
}

void CardFanController::RearrangeCards(bool animated) {
  for (int i = 0; i < Count(); ++i) {
    CardController& card = *cards_[i];
    const Vec2 slot = PositionForCardAtIndex(i);
    // Going up the list, each card lands above the one before, which leaves the last on top.
    card.BringToFront();
    Tween::Stop(card.GetNode());
    // When animated, the node takes its new scale and rotation where it is and then travels;
    // otherwise it is put in the slot at once and the test below starts no tween.
    card.Place({animated ? card.GetNode().Position() : slot, Vec2(settings.cardScale),
                RotationForCardAtIndex(i)},
               animated ? settings.duration : 0);
    if (card.GetNode().Position() != slot) Tween::MoveTo(card.GetNode(), slot, settings.duration);
  }
}

std::string CardFanController::ToString() const {
  std::vector<std::string> names;
  names.reserve(cards_.size());
  for (const auto& card : cards_) names.push_back(card->Card()->ToShortString());
  return fmt::format("[CardFanController: Cards={}]", fmt::join(names, ","));
}

}  // namespace tarnwick
