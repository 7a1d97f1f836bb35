// Lights the places where the local player may take a card or put one down.
#pragma once

#include <vector>

#include "table/view/table.h"

namespace tarnwick {

class TableHighlights final : public Component {
 public:
  explicit TableHighlights(const Table& table) : table_(table) {}

  void HideHighlights();

  // When a stage opens.
  void ShowDeckHighlight() const { table_.deckHighlight->Present(); }
  void ShowDiscardPileHighlight() const { table_.discardHighlight->Present(); }
  void ShowWidowHighlight() const { table_.widowHighlight->Present(); }
  void ShowSwitchHighlights() const;
  void PresentHandHighlight(float delay) { StartRoutine(PresentHand(delay)); }
  void PresentHandSelectHighlights(float delay) { StartRoutine(PresentHandSelect(delay)); }

  // While a card is dragged towards the hand, or away from it.
  void ResizeHandHighlight() const;
  void UpdateDrawHighlights(const CardController& card) const;
  void UpdateDiscardHighlights(const CardController& card) const;

 private:
  void OnStart() override;

  Routine PresentHand(float delay);
  Routine PresentHandSelect(float delay);
  void FitAround(CardHighlighter& highlight, const CardFanController& fan) const;
  void ShowOnly(const CardHighlighter* lit) const;
  const CardHighlighter* SourceOf(const CardController& card) const;
  std::vector<CardHighlighter*> All() const;

  const Table& table_;
  bool handPresented_ = false;
  float handPadding_ = 0;
};

// Whether the card touches the frame of a fan that is short of a card.
bool IsOverGap(const CardController& card, const Handle<CardHighlighter>& frame,
               const Handle<CardFanController>& fan);
bool IsOverDiscardPile(const CardController& card, const Table& table);

}  // namespace tarnwick
