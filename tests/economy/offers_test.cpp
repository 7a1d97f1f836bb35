/*
 * Checks what depends on the clock or the store: special offers, the daily bonus and the products
 * that can be bought. Time moves by skipping the game's clock, and each wait is tested just before
 * and at its end. The offer tests begin with the first offer due; it still has to be started
 * before its two days run, and the end of one offer begins the wait for the next.
 */
#include <chrono>

#include "economy/currency/currency_manager.h"
#include "economy/economy_game.h"
#include "economy/store/purchase_manager.h"
#include "services/account/player_manager.h"
#include "services/storage/statistics_access_layer.h"
#include "services/storage/storage_manager.h"

namespace tarnwick {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;

class Offers : public EconomyTest {
 protected:
  // A player of the category Initial, whose first offer is due.
  void SetUp() override {
    Start();
    CurrencyManager::SetCurrencyUnlocked(true);
    CurrencyManager::SetJokerUnlocked(true);
    for (const bool won : {true, false}) {
      StatisticsAccessLayer::UpdateGameStatistics(GameVariant::Regular, Difficulty::Easy, won);
    }
    ASSERT_FALSE(CurrencyManager::ShouldDisplaySpecialOffer());
    ExpectOfferAfter(days(2));
  }

  // Tests both sides of the limit, one minute early and exactly on time. The wait counts from the
  // moment of the call, so call it directly after whatever begins the wait.
  void ExpectOfferAfter(Ticks wait) {
    game->SkipTime(wait - 1min);
    EXPECT_FALSE(CurrencyManager::ShouldDisplaySpecialOffer());
    game->SkipTime(1min);
    EXPECT_TRUE(CurrencyManager::ShouldDisplaySpecialOffer());
  }

  // An offer must be due, as the pointer to the current one is dereferenced; it is null once an
  // offer has run out.
  static std::string StartOffer() {
    CurrencyManager::StartSpecialOfferCountDown();
    return CurrencyManager::GetCurrentSpecialOffer()->id;
  }
};

TEST_F(Offers, RunTwoDaysAcrossRestartsAndThenPauseForSeven) {
  NotificationCounter started("cmSpecialOfferStarted");
  EXPECT_EQ(StartOffer(), "iap.special.initial");
  // One millisecond off 48 hours reads as 47:59:59. If the second start below began the countdown
  // afresh, it would read 48:00:00.
  game->SkipTime(1ms);
  CurrencyManager::StartSpecialOfferCountDown();
  EXPECT_EQ(started.Take(), 1);
  EXPECT_EQ(CurrencyManager::TimeLeftForSpecialOffer(), "47:59:59");

  Start();
  EXPECT_TRUE(CurrencyManager::IsSpecialOfferAvailable());
  // A running offer is available but no longer due to be presented, even after a restart.
  EXPECT_FALSE(CurrencyManager::ShouldDisplaySpecialOffer());
  game->SkipTime(days(2));
  EXPECT_EQ(CurrencyManager::TimeLeftForSpecialOffer(), "00:00:00");
  EXPECT_EQ(CurrencyManager::GetCurrentSpecialOffer(), nullptr);
  ExpectOfferAfter(days(7));
  // Reported once, however often the offer was asked for after its end.
  EXPECT_EQ(Events("Special_Offer_Expired"), 1);
}

TEST_F(Offers, EveryThirdIsTheSmallOneAndOnlyTheFirstBringsExpert) {
  const std::pair<const char*, UnlockType> expected[] = {
      {"iap.special.initial", UnlockType::Expert},
      {"iap.special.initial", UnlockType::Banking},
      {"iap.special.small", UnlockType::Banking},
      {"iap.special.initial", UnlockType::Banking}};
  for (const auto& [id, unlock] : expected) {
    EXPECT_EQ(StartOffer(), id);
    EXPECT_EQ(CurrencyManager::GetSpecialOfferUnlock(), unlock);
    // Cancelling begins the same pause of seven days as running out does, so the loop need not
    // wait for the two days to pass.
    CurrencyManager::CancelSpecialOffer();
    ExpectOfferAfter(days(7));
  }
}

TEST_F(Offers, FollowWhatThePlayerHasBoughtAndEndWithAnyPurchase) {
  StartOffer();
  CurrencyManager::SetCurrency(1000);
  CurrencyManager::UnlockPurchase(UnlockType::CutThroat, false);
  ExpectOfferAfter(days(7));
  EXPECT_EQ(StartOffer(), "iap.special.small");
  // Bought with coins, this leaves the offer running; the purchase from the store below ends it.
  CurrencyManager::UnlockPurchase(UnlockType::Switch, false);
  EXPECT_TRUE(CurrencyManager::IsSpecialOfferAvailable());

  PurchaseManager::PurchaseItem("iap.coins.jumbo", {});
  // Had the offer run its two days first, the next would be due after nine days instead of seven.
  ExpectOfferAfter(days(7));
  EXPECT_EQ(StartOffer(), "iap.special.large");

  PurchaseManager::PurchaseItem("iap.coins.jumbo", {});
  // Well past the usual seven days, to show that a VIP gets no further offer.
  game->SkipTime(days(30));
  EXPECT_EQ(PlayerManager::GetPlayerCategory(), PlayerManager::Category::VIP);
  EXPECT_FALSE(CurrencyManager::ShouldDisplaySpecialOffer());
}

TEST_F(Offers, AGrantedOfferBringsItsUnlockAtNoCost) {
  const std::string id = StartOffer();
  PurchaseManager::PurchaseItem(id, {});
  EXPECT_TRUE(CurrencyManager::IsPurchaseUnlocked(UnlockType::Expert));
  // The balance is exactly the coins of the offer, so nothing was charged for the unlock.
  EXPECT_EQ(CurrencyManager::CurrentBalance(), CurrencyManager::CoinQuantityForIAP(id));
  EXPECT_EQ(Pending("CO"), CurrencyManager::CurrentBalance());
  EXPECT_EQ(Events("Special_Offer_Purchased"), 1);
  EXPECT_FALSE(CurrencyManager::IsSpecialOfferAvailable());
}

using DailyBonus = EconomyTest;

TEST_F(DailyBonus, IsAlwaysDueUntilIntroducedAndThenEvery22Hours) {
  // Has no effect before the bonus is introduced: no time is left to wait, and the bonus is still
  // due after the two flags below are set.
  CurrencyManager::StartDailyBonusCountDown();
  EXPECT_EQ(CurrencyManager::TimeLeftForDailyBonus(), "00:00:00");
  EXPECT_TRUE(CurrencyManager::ShouldDisplayDailyBonus());

  CurrencyManager::SetChipsCurrencyUnlocked(true);
  StorageManager::SetLocalFlag("MainMenu.DisplayedSlotFTUE", true);
  EXPECT_TRUE(CurrencyManager::ShouldDisplayDailyBonus());
  CurrencyManager::StartDailyBonusCountDown();
  game->SkipTime(1h);
  EXPECT_EQ(CurrencyManager::TimeLeftForDailyBonus(), "21:00:00");
  EXPECT_FALSE(CurrencyManager::ShouldDisplayDailyBonus());
  // 1 hour and 21 hours make up the 22 of the wait.
  game->SkipTime(21h);
  EXPECT_TRUE(CurrencyManager::ShouldDisplayDailyBonus());
}

using Products = EconomyTest;

TEST_F(Products, EveryPackThatTheStoreAsksForIsInTheCatalogue) {
  int smaller = 0;
  for (const std::string size : {"tiny", "small", "medium", "large", "jumbo"}) {
    const int coins = CurrencyManager::CoinQuantityForIAP("iap.coins." + size);
    // The exchange hands back the coins of the previous pack and keeps those of this one, so each
    // pack must hold more than the one before it, and the first more than 0.
    EXPECT_GT(coins, std::exchange(smaller, coins)) << size;
  }
  for (const std::string size : {"tiny", "small", "medium"}) {
    // 200 chips is the stake at level 0, so even the smallest pack covers one.
    EXPECT_GE(CurrencyManager::ChipsQuantityForIAP("iap.chips." + size), 200) << size;
  }
}

TEST_F(Products, AGrantCreditsEveryKnownRewardAndMarksThePlayer) {
  // Coins appear twice and must add up to 150. The gems are an unknown reward, which is passed
  // over without failing the grant.
  UseTable("Data/Store", R"([{"id": "mix", "rewards": [
      {"type": "coins", "amount": 100}, {"type": "gems", "amount": 1},
      {"type": "jokers", "amount": 5}, {"type": "coins", "amount": 50}]}])");
  NotificationCounter completed("purchaseCompleted");
  std::vector<std::pair<bool, std::string>> outcomes;
  const auto note = [&](bool granted, const std::string& error) {
    outcomes.emplace_back(granted, error);
  };

  // Identifiers are case-sensitive. The refusal must neither mark the player as paying nor
  // announce a purchase, which is why one announcement is expected for two calls.
  PurchaseManager::PurchaseItem("MIX", note);
  EXPECT_FALSE(StorageManager::LocalFlag(kPaidUserFlag));
  PurchaseManager::PurchaseItem("mix", note);
  EXPECT_EQ(outcomes, (decltype(outcomes){{false, "InvalidIdentifier"}, {true, ""}}));
  EXPECT_EQ(CurrencyManager::CurrentBalance(), 150);
  EXPECT_EQ(CurrencyManager::CoinQuantityForIAP("mix"), 150);
  EXPECT_EQ(Pending("JK"), 5);
  EXPECT_TRUE(StorageManager::LocalFlag(kPaidUserFlag));
  EXPECT_EQ(completed.Take(), 1);
}

}  // namespace
}  // namespace tarnwick
