// Turns the local player's taps and drags on the table into moves. It never changes the board.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include <sigc++/sigc++.h>

#include "platform/engine/input.h"
#include "table/view/table.h"
#include "table/view/table_highlights.h"

namespace tarnwick {

class TableTouch final : public Component {
 public:
  // A gesture with a shorter path is a tap.
  static constexpr float kDragThreshold = 20;

  // Whether the table takes a move at this moment.
  using Accepts = std::function<bool(const Move&)>;

  TableTouch(const Table& table, const TableHighlights& highlights, Accepts accepts)
      : table_(table), highlights_(highlights), accepts_(std::move(accepts)) {}

  bool TouchEnabled() const { return touchEnabled_; }
  // Switching it off sends a dragged card back.
  void SetTouchEnabled(bool enabled);

  void OnBeginDrag(const PointerEvent& event);
  void OnDrag(const PointerEvent& event);
  void OnEndDrag(const PointerEvent& event);
  void OnClick(const PointerEvent& event);

  bool powerupModeEnabled = false;

  // Only moves that the table accepts, raised with touch already off. A refused card goes back.
  sigc::signal<void(MovePtr)> MoveMade;
  sigc::signal<void()> RoundEndTapped;
  sigc::signal<void()> CardReturned;

 private:
  struct Drag {
    int pointerId;
    Vec2 prevLocation;
    float moveDelta = 0;
    Handle<CardController> card;
    Vec2 cardStart{0};
  };

  void OnCreate() override;

  Vec2 Locate(const PointerEvent& event) const;
  CardController* CardToDrag(const PointerEvent& event) const;
  CardController* CardToPick(const PointerEvent& event) const;
  void UpdateHighlights(const CardController& card) const;
  void ReturnCard(const Drag& drag);
  bool Raise(const MovePtr& move);

  MovePtr MoveForTap(const PointerEvent& event) const;
  MovePtr MoveForDrop(const CardController& card) const;
  MovePtr PickCard(const CardController& card) const;
  MovePtr DiscardCard(const CardController& card, DiscardDestination destination) const;
  MovePtr DiscardWhereDropped(const CardController& card) const;
  MovePtr SelectHandAt(Vec2 point) const;

  const Table& table_;
  const TableHighlights& highlights_;
  Accepts accepts_;
  bool touchEnabled_ = false;
  std::optional<Drag> drag_;
};

}  // namespace tarnwick
