// A hand, a pile or a deck: an ordered list of card views, and the rule that lays them out in the
// fan's rectangle. The cards are the fan's siblings, so that they can travel from fan to fan.
#pragma once

#include <string>
#include <vector>

#include "cardgame/cards/card_collection.h"
#include "cardgame/cards/rectangle.h"
#include "platform/engine/input.h"
#include "table/view/card_controller.h"

namespace tarnwick {

enum class CardOrientation { Straight, UpsideDown, Left, Right };
enum class CardAlignment { Left, Center, Right, Top, Bottom, Arc, Deck };

struct CardFanSettings {
  CardOrientation orientation = CardOrientation::Straight;
  CardAlignment alignment = CardAlignment::Center;
  Vec2 deckSpacing{-4, 6};
  float spacing = 40;
  // Of a deck, how many cards are offset; along an edge, how many slots there are.
  int maxCardCount = -1;
  float cardScale = 1;
  bool compactToFit = false;
  // Keeps the fan's own picture, if it has one.
  bool debugModeEnabled = false;
  float duration = 0.5f;
  float arcDistance = 0;
  float arcAngle = 40;
};

class CardFanController : public Component {
 public:
  using CardViews = std::vector<Handle<CardController>>;

  explicit CardFanController(const CardFanSettings& fan = {}) : settings(fan) {}

  // The last is on top.
  const CardViews& Cards() const { return cards_; }
  int Count() const { return static_cast<int>(cards_.size()); }
  bool Contains(const CardController& card) const;
  CardController* FirstCard() const { return cards_.empty() ? nullptr : cards_.front().Get(); }
  CardController* LastCard() const { return cards_.empty() ? nullptr : cards_.back().Get(); }

  void Add(CardController& card);
  void Insert(CardController& card, int index);
  void AddInPlace(CardController& card);
  // Sorts the cards from left to right, and returns where this one came to be.
  int InsertCardAtLocation(CardController& card);
  void SortFromCollection(const CardCollection& order, bool animated);
  // These two leave the views alive.
  void Remove(CardController& card);
  CardViews RemoveAllCards();
  void Clear();

  void RevealCards();
  void SetCardsActive(bool active);

  // The view of this very card, or else the first of the same rank and suit.
  virtual CardController* ControllerForCard(const PlayingCard& card) const;
  // These two find the topmost.
  CardController* ControllerForLocation(Vec2 point) const;
  CardController* ControllerForEvent(const PointerEvent& event) const;

  Rectangle ComputeFrame() const;
  bool ContainsPoint(Vec2 point) const { return ComputeFrame().ContainsPoint(point.x, point.y); }
  Rectangle ComputeCardArea() const;
  bool OverlapsCard(const CardController& card) const;
  // By at least this share of the card's area.
  bool OverlapsCard(const CardController& card, double threshold) const;

  virtual Vec2 PositionForCardAtIndex(int index) const;
  virtual float RotationForCardAtIndex(int index) const;
  void RearrangeCards(bool animated);

  virtual std::string ToString() const;

  CardFanSettings settings;

 private:
  void OnStart() override;
  void OnLayout() override;

  Vec2 PositionAlongEdge(int index) const;
  Vec2 PositionAboutCentre(int index) const;
  int MainAxis() const;

  CardViews cards_;
};

}  // namespace tarnwick
