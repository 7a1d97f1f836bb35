/*
 * Builds the special offer's card once, on start, from the offer that CurrencyManager names at
 * that moment. If there is none, nothing is added to the card. The small card stacks its parts in
 * a column, while other sizes use the shared face and footer; both show the same rewards and
 * countdown.
 */
#include "economy/store/offer_menu_card.h"

#include "economy/currency/currency_manager.h"
#include "economy/store/product_looks.h"
#include "widgets/elements.h"

namespace tarnwick {
namespace {

constexpr Color kOfferColor = Color::Hex(0xB03A6B);

// Coins and jokers appear even when the offer has none, as 0, while the unlock's picture is added
// only for a "mode" reward.
View Rewards(const InAppPurchase& offer) {
  std::vector<View> parts;
  for (const auto& [type, picture] :
       {std::pair{RewardType::kCoins, "Currency/Coin"}, {RewardType::kJokers, "Currency/Joker"}}) {
    const PurchaseReward* reward = offer.LastReward(type);
    parts.push_back(Row(Picture(picture).Size(46),
                        Text(std::to_string(reward ? reward->amount : 0), Type::kStrong))
                        .Gap(8));
  }
  if (offer.LastReward(RewardType::kMode)) {
    parts.push_back(
        Picture(PresentationOf(CurrencyManager::GetSpecialOfferUnlock()).picture).Height(60));
  }
  return Row(std::move(parts)).Gap(22).Height(52);
}

}  // namespace

// The size is given twice: once for the card itself, and once for the constructor, so that OnStart
// can choose the layout.
View SpecialOfferMenuCard::Create(CardSize size) {
  return MainMenuCard::Create<SpecialOfferMenuCard>(MenuCardType::SpecialOffer, size, kOfferColor,
                                                    size);
}

void SpecialOfferMenuCard::OnStart() {
  const InAppPurchase* offer = CurrencyManager::GetCurrentSpecialOffer();
  if (!offer) return;
  // Built ahead of the branches because both need it; just one of them runs, so it is moved from
  // once.
  View expiry =
      Row(Icon("Clock", 32),
          LiveText(CurrencyManager::TimeLeftForSpecialOffer, Type::kBody.Sized(28)).Width(130))
          .Gap(6);
  if (size_ == CardSize::Small) {
    GetNode().Add(Column(Picture("Store/Offer").Height(126),
                         Text("Special offer", Type::kTitle.Sized(44)), Rewards(*offer),
                         std::move(expiry))
                      .Gap(3));
  } else {
    GetNode().Add(CardFace(size_, {"Special offer", offer->name, kOfferColor, "Store/Offer"}));
    GetNode().Add(CardFooter(
        Column(Rewards(*offer), std::move(expiry), Tag("Take it", Palette::kGold)).Gap(16)));
  }
}

}  // namespace tarnwick
