/*
 * Maps a variant to the purchase that opens it, and builds the padlocked small card for a variant
 * still to be unlocked.
 */
#include "frontend/cards/locked_menu_card.h"

#include "economy/currency/currency_manager.h"
#include "widgets/elements.h"

namespace tarnwick {

UnlockType UnlockFor(GameVariant variant) {
  // The cast relies on the other variants having the same numeric values in both enums, so the two
  // must change together.
  return variant == GameVariant::Regular ? UnlockType::CutThroat : static_cast<UnlockType>(variant);
}

bool IsVariantUnlocked(GameVariant variant) {
  return variant == GameVariant::Regular || CurrencyManager::IsPurchaseUnlocked(UnlockFor(variant));
}

View LockedMenuCard::Create(GameVariant variant) {
  View card =
      MainMenuCard::Create<LockedMenuCard>(MenuCardType::Locked, CardSize::Small, Palette::kDeep);
  card.First<LockedMenuCard>().SetGameMode(variant);
  return std::move(card).Holding(Padlock().Pin(Anchor::kTopRight, -24, -22));
}

void LockedMenuCard::SetGameMode(GameVariant variant) {
  variant_ = variant;
  ShowFace(CardSize::Small, PresentationOf(variant));
}

}  // namespace tarnwick
