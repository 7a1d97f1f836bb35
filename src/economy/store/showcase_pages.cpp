/*
 * Builds two store pages, one that grants the special offer and one that sells an unlock for
 * coins. The offer page takes its content from CurrencyManager on start and leaves the granting to
 * GrantingPage. The unlock page tries the purchase itself, and reports through signals whether it
 * is done or the player should be sent to the coin page.
 */
#include "economy/store/showcase_pages.h"

#include "economy/currency/currency_manager.h"
#include "economy/store/product_looks.h"
#include "platform/core/log.h"
#include "widgets/buttons.h"
#include "widgets/effects.h"
#include "widgets/elements.h"
#include "widgets/main_menu_card.h"

namespace tarnwick {
namespace {

// Only Expert and the four variants have a text. Any other unlock shows none, so a new variant
// needs a case here as well as a presentation.
const char* Description(UnlockType unlock) {
  switch (unlock) {
    case UnlockType::Expert:
      return "The toughest opponents there are, in every variant that you own. Each game that you "
             "finish against them earns the most experience.";
    case UnlockType::CutThroat:
      return "Three cards of one rank count 30.5, which only a Mornel beats. And there is no last "
             "chance: lose your final token and you are out.";
    case UnlockType::NoElimination:
      return "Nobody is knocked out. Every hand scores points, a Mornel most of all, and the "
             "highest total after five hands wins.";
    case UnlockType::Banking:
      return "Everyone antes a token, and the best hand takes the pot. Three widow cards lie on "
             "the table, and you may trade for any of them.";
    case UnlockType::Switch:
      return "Two spare hands lie on the table. Take a card from one, swap your whole hand for "
             "one, "
             "or refresh one from the deck.";
    default:
      return "";
  }
}

// Always returns a view, hidden when there is no claim, so the caller can place it without a
// check. The label "75%\nOFF" has its own line break, and the line height of 1 keeps the two lines
// close.
View Discount(std::string_view label) {
  return Panel(Surface::Raised(Palette::kEmber, kRound))
      .Size(170)
      .Rotation(-10)
      .Visible(!label.empty())
      .Holding(Text(std::string(label), Type::kTitle.Sized(50).With(&TextStyle::lineHeight, 1.0f)));
}

}  // namespace

void SpecialOfferDialog::OnStart() {
  Log::Info("Initializing Special Offer");
  // Must come before the offer is fetched, so that a countdown started here can supply it. The
  // null check below is still needed for when no offer results.
  if (!CurrencyManager::IsSpecialOfferAvailable()) CurrencyManager::StartSpecialOfferCountDown();
  const InAppPurchase* offer = CurrencyManager::GetCurrentSpecialOffer();
  if (!offer) {
    GetNode().Add(Paragraph("There is no offer just now."));
    return;
  }
  GetNode().Add(
      Column(Group(Halo(520), Picture("Store/Offer"), Discount(offer->DiscountLabel()).At(290, 50))
                 .Size(400, 290),
             Text(offer->name, Type::kTitle),
             Row(OfferContents(*offer)).Padding(Insets::Symmetric(56, 24)).Backed(Surface::kWell),
             Space(0),
             PrimaryButton("Take it", On(&GrantingPage::SpecialOfferSelected))
                 .With<Pulse>()
                 .As(takeButton_))
          .Gap(20)
          .Width(1200)
          .Padding({.top = 40, .bottom = 60})
          .Backed(Surface::kPanel)
          .At(0, -70));
}

// Runs while the page is open, so the button goes dead when the offer expires. It stays null if
// OnStart found no offer, hence the check. Grant looks the offer up again after the tap.
void SpecialOfferDialog::OnUpdate(float) {
  if (takeButton_) takeButton_->SetInteractable(CurrencyManager::IsSpecialOfferAvailable());
}

// The name, picture, text and price all derive from `type_`. The price is written once, when the
// page starts, while the cost is settled later in UnlockPurchase.
void UnlockStoreDialog::OnStart() {
  const Presentation unlock = PresentationOf(type_);
  const TextStyle body = Type::kBody.Sized(36).Wrapped().Aligned(Align::Start);
  GetNode().Add(
      Row(CardBody(CardSize::Big, unlock.color)
              .Holding(CardFace(CardSize::Big, unlock), CardFooter(Padlock().Scale(1.5f))),
          Column(
              Text(unlock.name, Type::kTitle.Sized(76)), Text(Description(type_), body).Width(720),
              Space(0),
              Row(PrimaryButton("Unlock now", On(&UnlockStoreDialog::BuyNowTapped)).With<Pulse>(),
                  Amount("Currency/Coin", std::to_string(CurrencyManager::CostForPurchase(type_)),
                         "Coins"))
                  .Gap(56))
              .Aligned(Align::Start)
              .Gap(28)
              .Padding(Insets::All(64))
              .Backed(Surface::kPanel))
          .Gap(48)
          .At(0, -6));
}

// The order of the two checks matters: an unlock that is already owned ends the first one, so
// UnlockPurchase is not called and no coins are spent on it again. PurchaseDone is raised in both
// cases.
void UnlockStoreDialog::BuyNowTapped() {
  // An offer taken on the way to the coins may already have brought it.
  if (CurrencyManager::IsPurchaseUnlocked(type_) || CurrencyManager::UnlockPurchase(type_, true)) {
    PurchaseDone(type_);
  } else {
    // UnlockPurchase answered false, so the player is sent to get coins instead.
    DisplayStore(StorePageType::Coins);
  }
}

}  // namespace tarnwick
