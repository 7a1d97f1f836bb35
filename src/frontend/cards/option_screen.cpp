/*
 * Keeps a screen's card list in step with the special offer, and lays out the introduction panel.
 * RebuildList asks the subclass for its cards, and a subclass that wants the offer calls
 * IncludeSpecialOffer while it gathers them. That call records whether the card went in, which
 * OnUpdate checks to rebuild the list once the offer has ended.
 */
#include "frontend/cards/option_screen.h"

#include "economy/currency/currency_manager.h"
#include "economy/promo/promo_menu_card.h"
#include "economy/store/offer_menu_card.h"
#include "widgets/buttons.h"

namespace tarnwick {
namespace {

View Step(IntroductionStep step) {
  return Column(Group(std::move(step.picture)).Height(226),
                Text(std::move(step.title), Type::kTitle.Sized(44).Colored(Palette::kGold)),
                Text(std::move(step.text), Type::kBody.Sized(30).Wrapped()).Width(470))
      .Gap(6)
      .Size(530, 456)
      .Padding({.top = 14})
      .Justified(Align::Start)
      .Backed(Surface::kWell);
}

}  // namespace

void OptionScreen::DisableButtons() const { SetButtonsInteractable(GetNode(), false); }

void OptionScreen::EnableButtons() const { SetButtonsInteractable(GetNode(), true); }

View OptionScreen::List(CardList::Snapping snapping) {
  return CardList::Create(snapping).As(list_);
}

void OptionScreen::RebuildList() {
  // The handle is empty on a screen that never called List, and MenuCards is then not called
  // either.
  if (list_) list_->Show(MenuCards());
}

void OptionScreen::IncludeSpecialOffer(CardList::Cards& cards) {
  // Written on each build, also when there is no offer, so that the rebuild after an offer's end
  // clears it and OnUpdate does not rebuild again every frame.
  specialOfferIncluded_ = CurrencyManager::IsSpecialOfferAvailable();
  if (!specialOfferIncluded_) return;
  cards.small.push_back(
      WhenTapped(SpecialOfferMenuCard::Create(), DisplaySpecialOffer.make_slot()));
}

CardList::Cards OptionScreen::CardsWithPromotions(std::size_t firstDualIndex) {
  // The promotions are passed as functions, so a card is created only when one of them is called.
  return {.firstDualIndex = firstDualIndex,
          .smallPromotion = [] { return PromoMenuCard::Create(CardSize::Small); },
          .bigPromotion = [] { return PromoMenuCard::Create(CardSize::Big); }};
}

void OptionScreen::OnUpdate(float /*seconds*/) {
  if (specialOfferIncluded_ && !CurrencyManager::IsSpecialOfferAvailable()) RebuildList();
}

View Introduction(std::string title, IntroductionStep first, IntroductionStep second,
                  IntroductionStep third, View buttons) {
  return Column(Text(std::move(title), Type::kTitle.Sized(60)),
                Row(Step(std::move(first)), Step(std::move(second)), Step(std::move(third))),
                std::move(buttons))
      .Gap(22)
      .Padding({44, 22, 44, 40})
      .Backed(Surface::kPanel);
}

}  // namespace tarnwick
