// The running special offer with its countdown, as a card of the menus and the store.
#pragma once

#include "widgets/main_menu_card.h"

namespace tarnwick {

class SpecialOfferMenuCard final : public MainMenuCard {
 public:
  static View Create(CardSize size = CardSize::Small);

  explicit SpecialOfferMenuCard(CardSize size) : size_(size) {}

 private:
  void OnStart() override;

  CardSize size_;
};

}  // namespace tarnwick
