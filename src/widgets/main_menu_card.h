// The tappable cards of which the menus and the store are made.
#pragma once

#include <vector>

#include <boost/describe/enum.hpp>
#include <sigc++/sigc++.h>

#include "platform/engine/ui/view.h"
#include "widgets/game_names.h"

namespace tarnwick {

enum class MenuCardType {
  GameMode,
  SpecialOffer,
  Locked,
  Promo,
  Dual,
  Difficulty,
  Coins,
  Video,
  Themes,
  Jokers,
  SlotMachine,
  Join,
  OnlineBet,
  Chips,
  LastMatch,
};
BOOST_DESCRIBE_ENUM(MenuCardType, GameMode, SpecialOffer, Locked, Promo, Dual, Difficulty, Coins,
                    Video, Themes, Jokers, SlotMachine, Join, OnlineBet, Chips, LastMatch)

// 420 x 680, and 420 x 325.
enum class CardSize { Big, Small };

Vec2 SizeOf(CardSize size);

// A card's coloured body with its inner line, and nothing on it.
View CardBody(CardSize size, Color color);

// The usual face: a picture, a name and a line under it. On a big card it leaves the lowest 250
// units free for a CardFooter.
View CardFace(CardSize size, const Presentation& shown);
// Centres a pie, a tag or a price in that room.
View CardFooter(View content);

class MainMenuCard : public Component {
 public:
  using MainMenuCardEventHandler = sigc::signal<void(MainMenuCard& sender)>;

  // A body that is a button, with a T on it. Its content is added with Holding, or by the T.
  template <class T = MainMenuCard, class... Args>
  static View Create(MenuCardType type, CardSize size, Color color, Args&&... args) {
    View view = CardBody(size, color).With<T>(std::forward<Args>(args)...);
    MainMenuCard& card = view.First<T>();
    card.type = type;
    return std::move(view).OnTap(card.On(&MainMenuCard::CardTapped));
  }

  // Plays the tap sound first.
  void CardTapped();
  void SetColor(Color color);
  // Takes the colour and the usual face, in place of the face that this gave it before.
  void ShowFace(CardSize size, const Presentation& shown);

  MenuCardType type = MenuCardType::GameMode;
  MainMenuCardEventHandler EventHandler;

 private:
  Handle<Node> face_;
};

// Connects the card in `card` to an action that has no use for the sender.
View WhenTapped(View card, Action action);

// Two small cards in the place of a big one.
class DualMenuCard final : public MainMenuCard {
 public:
  static View Create();

  // The first goes on top, every later one at the bottom.
  void AddCard(View card);
  std::size_t Count() const { return cards_.size(); }

 private:
  Handle<Node> topSection_;
  Handle<Node> bottomSection_;
  std::vector<Handle<Node>> cards_;
};

}  // namespace tarnwick
