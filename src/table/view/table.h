// What lies on a table and the board that it shows, with the small steps that the view, its
// presentations and its touch input have in common.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/rules/game_board.h"
#include "platform/engine/ui/label.h"
#include "table/view/card_fan_controller.h"
#include "table/view/card_highlighter.h"
#include "table/view/knock_button.h"
#include "table/view/score_view.h"
#include "table/view/token_fan_controller.h"

namespace tarnwick {

struct Seat {
  Handle<ScoreView> panel;
  Handle<CardFanController> hand;
  // Switch: the two hands between which this seat chooses when it deals. The right one is its own.
  Handle<CardFanController> leftDealHand;
  Handle<CardFanController> rightDealHand;
  // Where the cards come from that this seat deals.
  Handle<Node> dealLocation;
};

// An element that the layout lacks is an empty handle.
struct Table {
  GameVariant Variant() const { return board->Variant(); }
  int SeatCount() const { return board->State().SeatCount(); }
  bool IsLocal(int seat) const { return seat == board->MyPlayerId(); }
  const Seat& CurrentSeat() const { return seats.at(board->CurrentPlayerId()); }

  CardFanController* Fan(PickMoveSource source) const;
  CardFanController* Fan(DiscardDestination destination) const;
  CardFanController& Fan(HandSelectSource side) const;
  std::vector<CardFanController*> Fans() const;

  // A new view at `from`, showing the side that the card says.
  CardController& AddCard(CardFanController& fan, const CardPtr& card, Vec2 from) const;
  CardController& AddCard(CardFanController& fan, const CardPtr& card, Vec2 from,
                          CardState side) const;
  // A seat's cards are face up for the local player only.
  void TurnForSeat(CardController& card, int seat) const;

  void UpdateCurrentPlayer(int player) const;
  // Does nothing for another seat than the local player's.
  void UpdateLocalScore(int player) const;
  void UpdateRoundCounter() const;
  void UpdatePotLabel() const;
  void ShowMessage(std::string text) const;
  void HideTurnButtons() const;

  std::shared_ptr<GameBoard> board;

  // By player id. As laid out, they run clockwise from the bottom.
  std::array<Seat, kOfflinePlayerCount> seats;
  // The parent of the cards, the fans and the hit areas.
  Handle<Node> playSurface;
  Handle<CardHighlighter> handHighlight;
  Handle<KnockButton> knockButton;
  Handle<Node> hintButton;
  Handle<Node> mornelWarning;
  Handle<Node> messagePanel;
  // Which of a Switch dealer's two hands was dealt, and which came from the table.
  Handle<Node> handChoiceMarks;
  Handle<Label> messageLabel;
  Handle<Node> roundPanel;
  Handle<Label> currentRoundLabel;

  // All but Switch.
  Handle<CardFanController> deckFan;
  Handle<CardFanController> discardFan;
  Handle<Node> deckOverlay;
  Handle<Node> discardOverlay;
  Handle<CardHighlighter> deckHighlight;
  Handle<CardHighlighter> discardHighlight;

  // Banking.
  Handle<CardFanController> widowFan;
  Handle<CardHighlighter> widowHighlight;
  Handle<Node> potPanel;
  Handle<TokenFanController> tokenFan;
  Handle<Label> potLabel;
  Handle<Node> bonusRoundPanel;
  Handle<Label> bonusRoundLabel;

  // Switch.
  Handle<CardFanController> leftFan;
  Handle<CardFanController> rightFan;
  Handle<CardHighlighter> leftHighlight;
  Handle<CardHighlighter> rightHighlight;
  Handle<CardHighlighter> leftHandHighlight;
  Handle<CardHighlighter> rightHandHighlight;
  Handle<Node> switchButtons;
  Handle<Node> refreshLeftButtons;
  Handle<Node> refreshRightButtons;
};

}  // namespace tarnwick
