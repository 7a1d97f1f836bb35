// The menu card that shows another of the maker's games and opens its store page.
#pragma once

#include "economy/promo/promo_manager.h"
#include "widgets/main_menu_card.h"

namespace tarnwick {

// With nothing to promote it shows the game's own logo, and a tap does nothing.
class PromoMenuCard final : public MainMenuCard {
 public:
  static View Create(CardSize size);

  void PromoTapped() const;

 private:
  const PromoAppInfo* appInfo_ = nullptr;
};

}  // namespace tarnwick
