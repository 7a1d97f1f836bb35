/*
 * Builds card views and hands out their sprites through static methods, with the card back kept in
 * one shared factory. OnCreate registers the instance, loads the theme's back and follows
 * ThemeUpdated; a theme change passes through UpdateCardBack, which tells the views by signal.
 * Apart from UpdateCurrentTheme, the methods for the back need that instance to exist.
 */
#include "table/view/card_factory.h"

#include <utility>

#include <fmt/format.h>

#include "economy/themes/theme_manager.h"
#include "platform/core/enums.h"
#include "platform/engine/ui/view.h"
#include "table/view/card_controller.h"

namespace tarnwick {
namespace {

Handle<CardFactory>& Shared() { return SharedInstance<CardFactory>(); }

}  // namespace

void CardFactory::OnCreate() {
  // Comes first, because UpdateCurrentTheme does nothing while no factory is registered.
  Shared() = *this;
  UpdateCurrentTheme();
  if (ThemeManager* themes = ThemeManager::Instance()) {
    themes->ThemeUpdated.connect(On([] { UpdateCurrentTheme(); }));
  }
}

CardController& CardFactory::ControllerForCard(const CardPtr& card, Node& parent) {
  auto& view = *parent.Add(CardController::Template()).Get<CardController>();
  // Before the face, which is made from the view's card.
  view.SetCard(card);
  view.UpdateCardFace();
  view.SetFaceShadow(ShadowForCard(*card));
  return view;
}

std::unique_ptr<Node> CardFactory::SpriteForPlayingCard(const PlayingCard& card) {
  if (card.suit == PlayingCardSuit::None) return nullptr;
  const std::string name =
      card.IsJoker() ? "Joker" : PlayingCard(card.rank, card.suit).ToShortString();
  return Picture("Cards/" + name).Size(kCardSize.x, kCardSize.y);
}

Sprite CardFactory::ShadowForCard(const PlayingCard& card) {
  // Goes back through the earlier states to the first one.
  if (const CardPtr before = card.PreviousState()) return ShadowForCard(*before);
  const auto suit = card.suit == PlayingCardSuit::None ? PlayingCardSuit::Hearts : card.suit;
  return LoadSprite("Cards/Shadows/" + Enums::Name(suit));
}

Sprite CardFactory::SpriteForCardGroup(const PlayingCard& card) {
  return card.group < 1 ? Sprite() : LoadSprite(fmt::format("Cards/Groups/{}", card.group));
}

Sprite CardFactory::SpriteForCardBack() { return Shared()->cardBackSprite_; }

void CardFactory::UpdateCardBack(Sprite back) {
  // Stored before the signal, since listeners fetch it with SpriteForCardBack.
  Shared()->cardBackSprite_ = std::move(back);
  CardBackUpdated()();
}

void CardFactory::UpdateCurrentTheme() {
  if (Shared()) UpdateCardBack(ThemeManager::GetSpriteForImage("cardBack"));
}

sigc::signal<void()>& CardFactory::CardBackUpdated() { return Shared()->cardBackUpdated_; }

}  // namespace tarnwick
