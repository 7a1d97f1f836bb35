/*
 * Fills the coin, chip and joker pages with cards and handles taps on them. In OnStart a page
 * builds one big card and several small ones, and ShowCards puts them in a list, to which an offer
 * or a video card may be appended. Coin and chip packs go through the Grant routine, while jokers
 * are paid from the player's balance right here.
 */
#include "economy/store/strip_pages.h"

#include <array>

#include "economy/ads/advertising_manager.h"
#include "economy/currency/currency_manager.h"
#include "economy/store/offer_menu_card.h"
#include "economy/store/store_cards.h"
#include "services/analytics/analytics_manager.h"
#include "widgets/buttons.h"

namespace tarnwick {
namespace {

// The last entry, here index 4, becomes the big card, and the others follow as small cards in this
// order.
constexpr std::array kCoinPacks{"iap.coins.large", "iap.coins.small", "iap.coins.medium",
                                "iap.coins.tiny", "iap.coins.jumbo"};
constexpr std::array kChipPacks{"iap.chips.tiny", "iap.chips.small", "iap.chips.medium"};
constexpr int kFreeChips = 50;

}  // namespace

CardList& StripPage::ShowCards(CardList::Cards cards) {
  auto& list = *GetNode().Add(CardList::Create(CardList::Snapping::None).At(0, -6)).Get<CardList>();
  list.Show(std::move(cards));
  return list;
}

void StripPage::AppendOffer(CardList& list) {
  if (!CurrencyManager::IsSpecialOfferAvailable()) return;
  list.Append(WhenTapped(SpecialOfferMenuCard::Create(CardSize::Big).As(offerCard_),
                         On(&GrantingPage::SpecialOfferSelected)));
}

void StripPage::OnUpdate(float) {
  // The offer can end while the page is open. The handle is empty on a page that appended no
  // offer, such as the chip page.
  if (offerCard_ && !CurrencyManager::IsSpecialOfferAvailable()) offerCard_->Destroy();
}

void CurrencyStoreDialog::OnStart() {
  const int jumbo = kCoinPacks.size() - 1;
  CardList::Cards cards;
  cards.big.push_back(Pack(jumbo, CardSize::Big));
  for (int index = 0; index < jumbo; ++index) cards.small.push_back(Pack(index, CardSize::Small));
  AppendOffer(ShowCards(std::move(cards)));
}

View CurrencyStoreDialog::Pack(int index, CardSize size) {
  View view = CoinMenuCard::Create(size);
  auto& card = view.First<CoinMenuCard>();
  card.LoadIAP(kCoinPacks.at(index), index);
  return WhenTapped(
      std::move(view), On([this, index, coins = card.Coins()] {
        StartRoutine(Grant(kCoinPacks.at(index), fmt::format("Coins Purchased: {}", coins)));
      }));
}

void ChipsStoreDialog::OnStart() {
  CardList::Cards cards;
  cards.big.push_back(Pack(2, CardSize::Big));
  // Index 2 is the big card above, so the small ones run down: 1, then 0.
  for (const int index : {1, 0}) cards.small.push_back(Pack(index, CardSize::Small));
  View video = VideoMenuCard::Create();
  video.First<VideoMenuCard>().UpdateRewardType(MenuCardType::Chips);
  ShowCards(std::move(cards))
      .Append(WhenTapped(std::move(video), On(&ChipsStoreDialog::VideoSelected)));
}

View ChipsStoreDialog::Pack(int index, CardSize size) {
  View view = ChipMenuCard::Create(size);
  auto& card = view.First<ChipMenuCard>();
  card.LoadIAP(kChipPacks.at(index), index);
  return WhenTapped(
      std::move(view), On([this, index, chips = card.Chips()] {
        StartRoutine(Grant(kChipPacks.at(index), fmt::format("Chips Purchased: {}", chips)));
      }));
}

void ChipsStoreDialog::VideoSelected() {
  if (!AdvertisingManager::HasIncentivizedVideo()) return DisplayNoVideos();
  // The buttons stay off while the video runs; VideoEnded turns them on again before its early
  // return, whether or not the video was watched.
  SetButtonsInteractable(GetNode(), false);
  AdvertisingManager::ShowIncentivizedVideo(On(&ChipsStoreDialog::VideoEnded));
}

void ChipsStoreDialog::VideoEnded(bool watched) {
  SetButtonsInteractable(GetNode(), true);
  if (!watched) return;
  // The same constant is added and announced, so the alert shows what was granted.
  CurrencyManager::AddChips(kFreeChips, true);
  ChipsAwarded(kFreeChips);
}

void PowerupStoreDialog::OnStart() {
  CardList::Cards cards;
  cards.big.push_back(Pack(UnlockType::JokerPack3, 3, CardSize::Big));
  cards.small.push_back(Pack(UnlockType::JokerPack2, 2, CardSize::Small));
  cards.small.push_back(Pack(UnlockType::JokerPack1, 1, CardSize::Small));
  AppendOffer(ShowCards(std::move(cards)));
}

View PowerupStoreDialog::Pack(UnlockType pack, int index, CardSize size) {
  View view = PowerupMenuCard::Create(size);
  view.First<PowerupMenuCard>().LoadPurchase(pack);
  return WhenTapped(std::move(view), On(&PowerupStoreDialog::PowerupSelected, pack, index));
}

void PowerupStoreDialog::PowerupSelected(UnlockType pack, int index) {
  // A pack that is too dear leaves the balance alone and asks for the coin page. Otherwise the
  // coins go, the jokers come, and PurchaseSucceeded is emitted last, when the purchase is already
  // booked.
  if (!CurrencyManager::CanAfford(pack)) return DisplayCoinStore();
  const int cost = CurrencyManager::CostForPurchase(pack);
  const int jokers = PowerupMenuCard::JokersIn(pack);
  CurrencyManager::SpendCurrency(cost, false);
  CurrencyManager::AddJokers(jokers, true);
  AnalyticsManager::LogSpentCredits(fmt::format("Jokers.Pack{}", index), cost, "Jokers");
  AnalyticsManager::LogStorePowerUpEvent(true, jokers);
  PurchaseSucceeded(jokers);
}

// The store calls this when the player closes it with the joker page up. False and 0 stand against
// the true and the count logged for a purchase.
void PowerupStoreDialog::BackButtonTapped() const {
  AnalyticsManager::LogStorePowerUpEvent(false, 0);
}

}  // namespace tarnwick
