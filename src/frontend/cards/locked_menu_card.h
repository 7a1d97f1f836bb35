// The small card of a variant that has yet to be unlocked.
#pragma once

#include "services/storage/unlock_type.h"
#include "widgets/main_menu_card.h"

namespace tarnwick {

// Regular needs none, and answers as Cut Throat does.
UnlockType UnlockFor(GameVariant variant);
bool IsVariantUnlocked(GameVariant variant);

class LockedMenuCard final : public MainMenuCard {
 public:
  static View Create(GameVariant variant);

  GameVariant Variant() const { return variant_; }
  void SetGameMode(GameVariant variant);

 private:
  GameVariant variant_ = GameVariant::CutThroat;
};

}  // namespace tarnwick
