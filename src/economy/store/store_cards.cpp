/*
 * Fills the cards of the coin, chip, joker and video offers. Each Create makes a card without
 * content, and a later load call gathers its amount, picture and price and hands them to
 * StoreCard::Show. Coin and chip packs go through ShowPack, which adds the product's name and
 * praise from the catalogue. Loading again replaces the face and leaves the card itself in place.
 */
#include "economy/store/store_cards.h"

#include <array>

#include "economy/currency/currency_manager.h"
#include "economy/store/product_looks.h"
#include "economy/store/purchase_manager.h"
#include "platform/core/enums.h"
#include "widgets/elements.h"

namespace tarnwick {
namespace {

// By a pack's index on its page.
constexpr std::array kCoinPictures{"Store/Coins5", "Store/Coins2", "Store/Coins4", "Store/Coins1",
                                   "Store/Coins6"};
constexpr std::array kChipPictures{"Store/Chips2", "Store/Chips4", "Store/Chips6"};

}  // namespace

// The content hangs under one node, `face_`, so that destroying it clears the earlier content in
// one go. That lets a card be loaded more than once.
void StoreCard::Show(const Presentation& shown, View price, const std::string& ribbon) {
  if (face_) face_->Destroy();
  face_ = GetNode().Add(Group().Fill());
  GetNode().SetName(shown.blurb);
  if (size_ == CardSize::Big) {
    face_->Add(CardFace(size_, shown));
    face_->Add(CardFooter(std::move(price)));
  } else {
    face_->Add(Group(
        Picture(shown.picture).Size(250, 170).At(0, 62),
        Text(shown.blurb, Type::kBody.Sized(25)).Width(368).At(0, -40),
        Row(Text(shown.name, Type::kTitle.Sized(52)).MaxWidth(190), std::move(price)).At(0, -104)));
  }
  if (!ribbon.empty()) face_->Add(Tag(ribbon).Scale(0.8f).Pin(Anchor::kTopRight, 10, 10));
}

// An id missing from the catalogue still gives a card, with the amount and picture but no name or
// ribbon.
void StoreCard::ShowPack(std::string_view iapId, int quantity, std::string picture) {
  const InAppPurchase* product = PurchaseManager::GetIAP(iapId);
  Show({.name = GroupedNumber(quantity),
        .blurb = product ? product->name : "",
        .picture = std::move(picture)},
       Tag("Get", Palette::kMoss), product ? product->promo : "");
}

View CoinMenuCard::Create(CardSize size) {
  return MainMenuCard::Create<CoinMenuCard>(MenuCardType::Coins, size, Palette::kLake, size);
}

void CoinMenuCard::LoadIAP(std::string_view iapId, int index) {
  index_ = index;
  coins_ = CurrencyManager::CoinQuantityForIAP(iapId);
  // `at` throws for an index outside the five pictures, 0 to 4, so a sixth pack on the page needs
  // a sixth picture.
  ShowPack(iapId, coins_, kCoinPictures.at(index));
}

View ChipMenuCard::Create(CardSize size) {
  return MainMenuCard::Create<ChipMenuCard>(MenuCardType::Chips, size, Palette::kSky, size);
}

void ChipMenuCard::LoadIAP(std::string_view iapId, int index) {
  chips_ = CurrencyManager::ChipsQuantityForIAP(iapId);
  // Here the limit is three packs, with index 0 to 2.
  ShowPack(iapId, chips_, kChipPictures.at(index));
}

View PowerupMenuCard::Create(CardSize size) {
  return MainMenuCard::Create<PowerupMenuCard>(MenuCardType::Jokers, size, Palette::kPlum, size);
}

// Anything but the first two packs counts as 20, so a fourth pack would need its own case here and
// in LoadPurchase.
int PowerupMenuCard::JokersIn(UnlockType pack) {
  return pack == UnlockType::JokerPack1 ? 5 : pack == UnlockType::JokerPack2 ? 10 : 20;
}

void PowerupMenuCard::LoadPurchase(UnlockType pack) {
  Presentation shown{
      .name = std::to_string(JokersIn(pack)), .blurb = "Box of Jokers", .picture = "Store/Jokers4"};
  // The amount is copied into the new value before `shown` is overwritten, so it survives. The
  // empty braces stand for the colour, which is left at its default.
  if (pack == UnlockType::JokerPack1) shown = {shown.name, "Hand of Jokers", {}, "Store/Jokers2"};
  if (pack == UnlockType::JokerPack2) shown = {shown.name, "Pack of Jokers", {}, "Store/Jokers3"};
  Show(shown, PriceTag(CurrencyManager::CostForPurchase(pack)));
}

View VideoMenuCard::Create() {
  return MainMenuCard::Create<VideoMenuCard>(MenuCardType::Video, CardSize::Big, Palette::kLake,
                                             CardSize::Big);
}

// The enum's own name is shown to the player after "Free", so renaming a MenuCardType value
// changes this text.
void VideoMenuCard::UpdateRewardType(MenuCardType reward) {
  Show({.name = "Free " + Enums::Name(reward),
        .blurb = "For watching a short video",
        .picture = "Modes/Video"},
       Tag("Watch", Palette::kMoss));
}

}  // namespace tarnwick
