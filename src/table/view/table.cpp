/*
 * Finds a table's fans by the sources and destinations that moves name, and makes the small
 * visible changes: a card added, a label rewritten, a message shown. The numbers come from the
 * board at the time of the call, so it must have applied a move before the labels are refreshed.
 * The methods are const yet change the views, because Table merely holds handles to them.
 */
#include "table/view/table.h"

#include <utility>

#include <fmt/format.h>

#include "table/view/card_factory.h"

namespace tarnwick {
namespace {

constexpr int kCountedHands = 5;

}  // namespace

CardFanController* Table::Fan(PickMoveSource source) const {
  // The enumerator's value is the index, so this order must match PickMoveSource. The result is
  // null for a fan that the layout lacks.
  const std::array fans = {&discardFan, &deckFan, &widowFan, &leftFan, &rightFan};
  return fans.at(static_cast<std::size_t>(source))->Get();
}

CardFanController* Table::Fan(DiscardDestination destination) const {
  // The deck is left out, so the widow is index 1 here but 2 in the list for picking.
  const std::array fans = {&discardFan, &widowFan, &leftFan, &rightFan};
  return fans.at(static_cast<std::size_t>(destination))->Get();
}

CardFanController& Table::Fan(HandSelectSource side) const {
  return side == HandSelectSource::Right ? *rightFan : *leftFan;
}

std::vector<CardFanController*> Table::Fans() const {
  std::vector fans = {deckFan.Get(), discardFan.Get(), widowFan.Get(), leftFan.Get(),
                      rightFan.Get()};
  for (const Seat& seat : seats) {
    fans.insert(fans.end(), {seat.hand.Get(), seat.leftDealHand.Get(), seat.rightDealHand.Get()});
  }
  // Lets callers loop over the result without testing for null.
  std::erase(fans, nullptr);
  return fans;
}

CardController& Table::AddCard(CardFanController& fan, const CardPtr& card, Vec2 from) const {
  CardController& view = CardFactory::ControllerForCard(card, *playSurface);
  view.Place({from, Vec2(fan.settings.cardScale)}, 0);
  fan.Add(view);
  return view;
}

CardController& Table::AddCard(CardFanController& fan, const CardPtr& card, Vec2 from,
                               CardState side) const {
  // Changes the card itself, for everyone who holds it, and must come before the view is made,
  // which shows this side.
  card->currentState = side;
  return AddCard(fan, card, from);
}

void Table::TurnForSeat(CardController& card, int seat) const {
  if (IsLocal(seat)) {
    card.RevealCard();
  } else {
    card.HideCard();
  }
}

void Table::UpdateCurrentPlayer(int player) const {
  for (int seat = 0; seat < std::ssize(seats); ++seat) {
    seats[seat].panel->SetCurrentPlayer(seat == player);
  }
}

void Table::UpdateLocalScore(int player) const {
  if (IsLocal(player)) seats.at(player).panel->UpdateScore(board->ScoreForPlayerId(player));
}

void Table::UpdateRoundCounter() const {
  // A HandCount of 0 reads "1/5". In Banking a HandCount of 5 gives hand 6, which swaps the two
  // panels and shows bonus round 1.
  const int hand = board->HandCount() + 1;
  currentRoundLabel->SetText(fmt::format("{}/{}", hand, kCountedHands));
  if (Variant() != GameVariant::Banking) return;
  roundPanel->SetActive(hand <= kCountedHands);
  bonusRoundPanel->SetActive(hand > kCountedHands);
  bonusRoundLabel->SetText(std::to_string(hand - kCountedHands));
}

void Table::UpdatePotLabel() const { potLabel->SetText(std::to_string(board->TokenPot())); }

void Table::ShowMessage(std::string text) const {
  messageLabel->SetText(std::move(text));
  messagePanel->SetActive(true);
}

void Table::HideTurnButtons() const {
  knockButton->HideIfAvailable();
  if (switchButtons) switchButtons->SetActive(false);
}

}  // namespace tarnwick
