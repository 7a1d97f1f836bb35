/*
 * Builds the menu card around one game, picked when the card is created and then kept, so that the
 * face shown and the page a tap opens belong to the same game.
 */
#include "economy/promo/promo_menu_card.h"

#include "widgets/elements.h"

namespace tarnwick {
namespace {

View SmallFace(const PromoAppInfo& app) {
  return Group(Picture(app.icon).Size(150).At(0, 58), Picture(app.label).Size(320, 80).At(0, -62),
               Text("Also by Dunmere", Type::kNote.Sized(25)).At(0, -114));
}

View BigFace(const PromoAppInfo& app) {
  return Group(Picture(app.icon).Size(230).At(0, 172), Picture(app.label).Size(368, 92).At(0, -6),
               Text("Also by Dunmere", Type::kNote).At(0, -72),
               CardFooter(Tag("Take a look", Palette::kLake)));
}

View Face(CardSize size, const PromoAppInfo* app) {
  // The faces take a reference, so the case of no game has to end here.
  if (!app) return Picture("Brand/Logo").Width(350);
  return size == CardSize::Big ? BigFace(*app) : SmallFace(*app);
}

}  // namespace

View PromoMenuCard::Create(CardSize size) {
  const PromoAppInfo* app = PromoManager::GetRandomPromoApp();
  View view = MainMenuCard::Create<PromoMenuCard>(MenuCardType::Promo, size, Palette::kDeep)
                  .Named("PromoCard")
                  .Holding(Face(size, app));
  auto& card = view.First<PromoMenuCard>();
  card.appInfo_ = app;
  // Without a game the button is disabled; PromoTapped still checks for null, as it is public and
  // can be called without the button.
  view.First<Button>().SetEnabled(app != nullptr);
  return WhenTapped(std::move(view), card.On(&PromoMenuCard::PromoTapped));
}

void PromoMenuCard::PromoTapped() const {
  if (appInfo_) appInfo_->OpenStorePage();
}

}  // namespace tarnwick
