/*
 * Decides which frames on the table are lit while a player chooses a hand, draws or discards. The
 * Present routines wait, fit the frames to the cards and bring them up; the Update methods then
 * follow a moving card and use ShowOnly to leave a single frame lit. OnStart has to run before a
 * frame is fitted, since it measures the margin that FitAround adds. HideHighlights ends all of
 * this and makes the next PresentHand start afresh.
 */
#include "table/view/table_highlights.h"

#include <utility>

#include "table/view/frames.h"

namespace tarnwick {

bool IsOverGap(const CardController& card, const Handle<CardHighlighter>& frame,
               const Handle<CardFanController>& fan) {
  // An empty fan handle ends the test before the frame is dereferenced. A fan with all its
  // kHandSize cards has no gap to fill.
  return fan && fan->Count() < kHandSize &&
         FrameOf(frame->GetNode()).OverlapsRectangle(card.ComputeFrame());
}

bool IsOverDiscardPile(const CardController& card, const Table& table) {
  return table.discardOverlay &&
         FrameOf(*table.discardOverlay).OverlapsRectangle(card.ComputeFrame());
}

void TableHighlights::OnStart() {
  // The margin is taken from the heights and reused for the widths: a frame 20 taller than the
  // hand ends up 20 wider than the cards.
  handPadding_ = table_.handHighlight->Height() - table_.seats[0].hand->GetNode().Size().y;
}

std::vector<CardHighlighter*> TableHighlights::All() const {
  std::vector all = {table_.deckHighlight.Get(),      table_.discardHighlight.Get(),
                     table_.widowHighlight.Get(),     table_.handHighlight.Get(),
                     table_.leftHandHighlight.Get(),  table_.leftHighlight.Get(),
                     table_.rightHandHighlight.Get(), table_.rightHighlight.Get()};
  std::erase(all, nullptr);
  return all;
}

void TableHighlights::HideHighlights() {
  // Comes first, so that a PresentHand still waiting out its delay cannot light the frame
  // afterwards.
  StopAllRoutines();
  handPresented_ = false;
  // All() holds no null, so nothing matches and every frame is cleared.
  ShowOnly(nullptr);
}

void TableHighlights::ShowOnly(const CardHighlighter* lit) const {
  for (CardHighlighter* highlight : All()) {
    if (highlight == lit) {
      highlight->Show();
    } else {
      highlight->Clear();
    }
  }
}

void TableHighlights::ShowSwitchHighlights() const {
  table_.leftHighlight->Present();
  table_.rightHighlight->Present();
}

Routine TableHighlights::PresentHand(float delay) {
  CardHighlighter& highlight = *table_.handHighlight;
  // Chosen before the wait, so the routine keeps to this hand even if the turn passes meanwhile.
  const CardFanController& hand = *table_.CurrentSeat().hand;
  highlight.Clear();
  co_await Seconds(delay);
  FitAround(highlight, hand);
  // Present runs once, until HideHighlights resets the flag; later calls just Show the frame.
  if (!std::exchange(handPresented_, true)) highlight.Present();
  highlight.Show();
}

Routine TableHighlights::PresentHandSelect(float delay) {
  const Seat& dealer = table_.CurrentSeat();
  table_.leftHandHighlight->Clear();
  table_.rightHandHighlight->Clear();
  co_await Seconds(delay);
  FitAround(*table_.leftHandHighlight, *dealer.leftDealHand);
  FitAround(*table_.rightHandHighlight, *dealer.rightDealHand);
  table_.leftHandHighlight->Present();
  table_.rightHandHighlight->Present();
}

void TableHighlights::ResizeHandHighlight() const {
  FitAround(*table_.handHighlight, *table_.CurrentSeat().hand);
}

void TableHighlights::FitAround(CardHighlighter& highlight, const CardFanController& fan) const {
  highlight.Resize(handPadding_ + SizeOf(fan.ComputeCardArea()).x, highlight.Height());
}

const CardHighlighter* TableHighlights::SourceOf(const CardController& card) const {
  const auto holds = [&card](const auto& fan) { return fan && fan->Contains(card); };
  if (holds(table_.leftFan)) return table_.leftHighlight.Get();
  if (holds(table_.rightFan)) return table_.rightHighlight.Get();
  if (holds(table_.deckFan)) return table_.deckHighlight.Get();
  if (holds(table_.discardFan)) return table_.discardHighlight.Get();
  // The widow is not asked whether it holds the card. That it has fewer than kHandSize cards is
  // taken as the sign that the card came from there.
  const bool widowIsOpen = table_.widowFan && table_.widowFan->Count() < kHandSize;
  return widowIsOpen ? table_.widowHighlight.Get() : nullptr;
}

void TableHighlights::UpdateDrawHighlights(const CardController& card) const {
  if (table_.CurrentSeat().hand->OverlapsCard(card)) {
    ShowOnly(table_.handHighlight.Get());
  } else if (const CardHighlighter* source = SourceOf(card)) {
    ShowOnly(source);
  } else if (table_.widowHighlight) {
    table_.widowHighlight->Clear();
  }
}

void TableHighlights::UpdateDiscardHighlights(const CardController& card) const {
  if (card.Selected()) return;
  // The hand is the fallback, lit when the card is over neither the pile nor a gap.
  const CardHighlighter* target = table_.handHighlight.Get();
  if (IsOverDiscardPile(card, table_)) {
    target = table_.discardHighlight.Get();
  } else if (IsOverGap(card, table_.widowHighlight, table_.widowFan)) {
    target = table_.widowHighlight.Get();
  } else if (IsOverGap(card, table_.leftHighlight, table_.leftFan)) {
    target = table_.leftHighlight.Get();
  } else if (IsOverGap(card, table_.rightHighlight, table_.rightFan)) {
    target = table_.rightHighlight.Get();
  }
  ShowOnly(target);
}

}  // namespace tarnwick
