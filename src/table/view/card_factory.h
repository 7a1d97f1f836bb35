// Makes the card views of a table, and keeps their backs to the theme. Each table scene has one.
#pragma once

#include <memory>

#include <sigc++/sigc++.h>

#include "cardgame/cards/playing_card.h"
#include "platform/engine/node.h"
#include "platform/engine/resources.h"

namespace tarnwick {

class CardController;

class CardFactory final : public Component {
 public:
  // A new view of the card, in front of the parent's other children.
  static CardController& ControllerForCard(const CardPtr& card, Node& parent);

  // A new face, or null for a card of no suit.
  static std::unique_ptr<Node> SpriteForPlayingCard(const PlayingCard& card);
  // A wild card keeps the shadow of what it was.
  static Sprite ShadowForCard(const PlayingCard& card);
  static Sprite SpriteForCardGroup(const PlayingCard& card);

  static Sprite SpriteForCardBack();
  static void UpdateCardBack(Sprite back);
  static void UpdateCurrentTheme();
  static sigc::signal<void()>& CardBackUpdated();

 private:
  void OnCreate() override;

  Sprite cardBackSprite_;
  sigc::signal<void()> cardBackUpdated_;
};

}  // namespace tarnwick
