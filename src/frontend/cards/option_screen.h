// What the option screens share: a card list that may hold the special offer, or an introduction
// in its place. A screen only raises events, and its owner decides what follows.
#pragma once

#include <string>

#include <sigc++/sigc++.h>

#include "widgets/card_list.h"

namespace tarnwick {

class OptionScreen : public Component {
 public:
  void DisableButtons() const;
  void EnableButtons() const;

  sigc::signal<void()> DisplaySpecialOffer;

 protected:
  // The card list, filled from MenuCards when the screen starts.
  View List(CardList::Snapping snapping);
  virtual CardList::Cards MenuCards() = 0;
  // Keeps the scroll position. A screen without a list stays as it is.
  void RebuildList();
  // Adds the offer's card while there is an offer. The list is rebuilt when that ends.
  void IncludeSpecialOffer(CardList::Cards& cards);
  // Cards that end with, or are evened out by, a promotion.
  static CardList::Cards CardsWithPromotions(std::size_t firstDualIndex);

  void OnStart() override { RebuildList(); }

 private:
  void OnUpdate(float seconds) override;

  Handle<CardList> list_;
  bool specialOfferIncluded_ = false;
};

struct IntroductionStep {
  View picture;
  std::string title;
  std::string text;
};

// A panel with three steps side by side under a title, and the screen's buttons below them.
View Introduction(std::string title, IntroductionStep first, IntroductionStep second,
                  IntroductionStep third, View buttons);

}  // namespace tarnwick
