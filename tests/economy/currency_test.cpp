/*
 * Checks the balances of coins, chips and jokers and what they buy, from the local store through
 * the queue of changes for the backend to the merge with an account. Most tests call
 * CurrencyManager directly and look at both the balance held and the change still pending, which
 * can differ. The Accounts tests go through a real sign-in against the backend double, where
 * changes must be published and answered before the server is compared. A triple of balances is in
 * the order coins, chips, jokers throughout.
 */
#include <cstdint>
#include <limits>

#include <gmock/gmock.h>

#include "economy/currency/currency_manager.h"
#include "economy/economy_game.h"
#include "services/account/play_fab_manager.h"
#include "services/account/player_manager.h"
#include "services/storage/statistics_access_layer.h"
#include "services/storage/storage_manager.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Balances = std::array<std::int64_t, 3>;

Balances Held() {
  return {CurrencyManager::CurrentBalance(), CurrencyManager::CurrentChipsBalance(),
          CurrencyManager::CurrentJokerBalance()};
}

void Earn(const Balances& amounts) {
  CurrencyManager::AddCurrency(amounts[0], false);
  CurrencyManager::AddChips(amounts[1], false);
  CurrencyManager::AddJokers(amounts[2], false);
}

using Currency = EconomyTest;

TEST_F(Currency, ChangesAreAnnouncedQueuedAndSurviveARestart) {
  NotificationCounter balances("cmBalanceUpdated");
  NotificationCounter jokers("cmPowerupBalanceUpdated");
  Earn({99, 500, 2});
  EXPECT_EQ(CurrencyManager::SpendChips(500, false), 0);
  EXPECT_EQ(CurrencyManager::SpendJokers(1, false), 1);
  // Coins added, chips added and chips spent make three. The two joker changes are announced under
  // a name of their own.
  EXPECT_EQ(balances.Take(), 3);
  EXPECT_EQ(jokers.Take(), 2);

  // A price above the balance is refused as a whole: the balance comes back unchanged and nothing
  // is announced.
  EXPECT_EQ(CurrencyManager::SpendCurrency(100, false), 99);
  EXPECT_EQ(balances.Take(), 0);
  // Setting a balance queues nothing, unlike adding or spending. That is why 120 coins are held
  // below while only the 99 are pending.
  CurrencyManager::SetCurrency(120);

  Start();
  EXPECT_EQ(Held(), (Balances{120, 0, 1}));
  EXPECT_EQ((Balances{Pending("CO"), Pending("CH"), Pending("JK")}), (Balances{99, 0, 1}));
}

TEST_F(Currency, ADamagedBalanceNeitherThrowsNorWrapsRound) {
  // Text where a number belongs is read as 0, so adding 5 gives 5.
  StorageManager::SetLocalValue("coinBalance", "plenty");
  EXPECT_EQ(CurrencyManager::AddCurrency(5, false), 5);
  // With the largest value already held, adding 5 would overflow; the result has to stay positive.
  CurrencyManager::SetChips(std::numeric_limits<std::int64_t>::max());
  EXPECT_GT(CurrencyManager::AddChips(5, false), 0);
  EXPECT_EQ(CurrencyManager::SpendJokers(1, false), 0);
}

TEST_F(Currency, AChangeBeyondThirtyTwoBitsIsQueuedAsTheLargestThatTheBackendTakes) {
  constexpr std::int64_t kBeyond = std::int64_t{1} << 32;
  using Limits = std::numeric_limits<std::int32_t>;
  // One more than the largest 32-bit value, 2147483647.
  CurrencyManager::AddCurrency(std::int64_t{1} << 31, false);
  // Cut down to its low 32 bits this would be queued as 5, so the test can tell a limit from a
  // truncation.
  CurrencyManager::AddChips(kBeyond + 5, false);
  // Enough jokers for the spending that follows. As a set balance is not queued, only the
  // deduction reaches the lower limit.
  CurrencyManager::SetJokerBalance(2 * kBeyond);
  CurrencyManager::SpendJokers(kBeyond, false);
  EXPECT_EQ((Balances{Pending("CO"), Pending("CH"), Pending("JK")}),
            (Balances{Limits::max(), Limits::max(), Limits::min()}));
  // Only the queued change is limited; the balances held keep all their 64 bits.
  EXPECT_EQ(Held(), (Balances{std::int64_t{1} << 31, kBeyond + 5, kBeyond}));
}

TEST_F(Currency, NeitherDamageNorADeductionLeavesADebt) {
  // A stored balance below zero counts as 0, so the 5 chips are not swallowed by it.
  StorageManager::SetLocalValue("chipsBalance", -900);
  EXPECT_EQ(CurrencyManager::AddChips(5, false), 5);

  Earn({10, 0, 0});
  // The award takes 25 from a player with 10 coins, and the balance stops at 0 instead of -15.
  world.accounts->Add("mary@tarnwick.example", "s3cret").userData["COINS_AWARD"] = "-25";
  PlayFabManager::LoginEmailAccount("mary@tarnwick.example", "s3cret", false);
  Settle();
  EXPECT_EQ(CurrencyManager::CurrentBalance(), 0);
}

TEST_F(Currency, JokersWaitForCoinsAndAreIntroducedFromLevelTwo) {
  // The flag alone does not unlock jokers: it has no effect until the new level below has brought
  // coins.
  CurrencyManager::SetJokerUnlocked(true);
  EXPECT_FALSE(CurrencyManager::IsJokerUnlocked());
  EXPECT_FALSE(CurrencyManager::ShouldPresentJokerTutorial());

  StatisticsAccessLayer::RecordExperience(PlayerManager::ExperienceForLevel(2));
  EXPECT_EQ(CurrencyManager::CurrentBalance(), PlayerManager::GetCoinsForLevel(2));
  EXPECT_TRUE(CurrencyManager::IsJokerUnlocked());
  CurrencyManager::SetJokerUnlocked(false);
  EXPECT_TRUE(CurrencyManager::ShouldPresentJokerTutorial());
}

TEST_F(Currency, StakesStopAtBothEndsOfTheirTable) {
  // Below the table there is no stake at all, not the lowest one of 200.
  EXPECT_EQ(CurrencyManager::ChipsBetForLevel(-1), 0);
  EXPECT_EQ(CurrencyManager::ChipsBetForLevel(0), 200);
  EXPECT_EQ(CurrencyManager::ChipsBetForLevel(9), 5000);
  EXPECT_EQ(CurrencyManager::ChipsWinningsForLevel(3), 4750);
}

using Unlocks = EconomyTest;

TEST_F(Unlocks, AreBoughtOnlyWithEnoughCoins) {
  NotificationCounter unlocked("cmGameModeUnlocked");
  const int cost = CurrencyManager::CostForPurchase(UnlockType::Banking);
  CurrencyManager::SetCurrency(cost - 1);
  EXPECT_FALSE(CurrencyManager::UnlockPurchase(UnlockType::Banking, false));
  CurrencyManager::SetCurrency(cost);
  EXPECT_TRUE(CurrencyManager::UnlockPurchase(UnlockType::Banking, false));
  EXPECT_EQ(unlocked.Take(), 1);

  Start();
  EXPECT_TRUE(CurrencyManager::IsPurchaseUnlocked(UnlockType::Banking));
  EXPECT_EQ(CurrencyManager::CurrentBalance(), 0);
  // The purchase is queued as a deduction. The coins set by hand never were, so the cost stands
  // alone and below zero.
  EXPECT_EQ(Pending("CO"), -cost);
  EXPECT_THAT(BackendCache::Current().Items(), ElementsAre("Banking"));
  CurrencyManager::LockPurchase(UnlockType::Banking);
  EXPECT_FALSE(CurrencyManager::IsPurchaseUnlocked(UnlockType::Banking));
}

TEST_F(Unlocks, TheFirstComesWithTheThirdLevel) {
  // Adds up the coins of each level from the given one down to level 1.
  const auto coinsBy = [](int level) {
    int coins = 0;
    for (; level > 0; --level) coins += PlayerManager::GetCoinsForLevel(level);
    return coins;
  };
  // Ties two tables together: the coins of levels 1 and 2 must fall short of the price and those
  // of level 3 must close the gap. Changing either table can break this.
  EXPECT_LT(coinsBy(2), CurrencyManager::CostForPurchase(UnlockType::CutThroat));
  EXPECT_GE(coinsBy(3), CurrencyManager::CostForPurchase(UnlockType::CutThroat));
}

TEST_F(Unlocks, NothingIsFreeWhenTheCostsAreMissing) {
  // Takes the table away. A missing price must refuse the purchase, not count as 0, which any
  // player could pay.
  UseTable("Data/Purchases", std::nullopt);
  EXPECT_FALSE(CurrencyManager::UnlockPurchase(UnlockType::Switch, false));
  EXPECT_TRUE(Logged("Data/Purchases"));
}

TEST_F(Unlocks, AThemeIsPaidInItsOwnCurrency) {
  // One chip short of the 2000 that Winter costs. The 9000 coins must not make up for it.
  Earn({9000, 1999, 0});
  EXPECT_FALSE(CurrencyManager::UnlockTheme("Winter", false));
  EXPECT_FALSE(CurrencyManager::UnlockTheme("Nowhere", false));
  Earn({0, 1, 0});
  EXPECT_TRUE(CurrencyManager::UnlockTheme("Winter", false));
  EXPECT_TRUE(CurrencyManager::UnlockTheme("Autumn", false));
  // Winter took all 2000 chips and no coins, Autumn 40 coins and no chips.
  EXPECT_EQ(Held(), (Balances{8960, 0, 0}));
  EXPECT_TRUE(CurrencyManager::IsThemeUnlocked("Winter"));
  EXPECT_THAT(BackendCache::Current().Items(), ElementsAre("theme.winter", "theme.autumn"));
}

TEST_F(Unlocks, AMergeGivesEachSideWhatItLacksAndWhatWasPlayed) {
  NotificationCounter unlocked("cmGameModeUnlocked");
  StorageManager::EditUnlocks()->Set("Switch", true);
  StorageManager::EditUnlocks()->Set("Reef", true);
  StatisticsAccessLayer::UpdateGameStatistics(GameVariant::Regular, Difficulty::Expert, true);
  // The backend lacks Switch and Reef, which are queued for it, and the device lacks CutThroat and
  // Glade, which it gains with a single announcement. JokerPack1 is not taken over as an unlock.
  // The Expert game recorded above is not queued by this merge.
  CurrencyManager::UnlocksSynchronized({"CutThroat", "theme.glade", "JokerPack1"});
  EXPECT_TRUE(CurrencyManager::IsPurchaseUnlocked(UnlockType::CutThroat));
  EXPECT_TRUE(CurrencyManager::IsThemeUnlocked("Glade"));
  EXPECT_FALSE(CurrencyManager::IsPurchaseUnlocked(UnlockType::JokerPack1));
  EXPECT_THAT(BackendCache::Current().Items(), ElementsAre("Switch", "theme.reef"));
  EXPECT_EQ(unlocked.Take(), 1);

  const std::vector<std::string> all{"CutThroat", "Switch", "theme.glade", "theme.reef"};
  // Both sides now own the same, so there is nothing to announce, and the queue keeps one entry
  // for each item.
  CurrencyManager::UnlocksSynchronized(all);
  EXPECT_EQ(unlocked.Take(), 0);
  StatisticsAccessLayer::UpdateGameStatistics(GameVariant::Banking, Difficulty::Expert, false);
  CurrencyManager::UnlocksSynchronized(all);
  // After a game of Banking at Expert, the merge adds both to the queue, although neither was
  // bought.
  EXPECT_THAT(BackendCache::Current().Items(),
              ElementsAre("Switch", "theme.reef", "Expert", "Banking"));
}

TEST_F(Currency, AfterTheFirstMergeTheBackendHoldsButForChipsOfNone) {
  Earn({120, 300, 4});
  CurrencyManager::CurrencySynchronized({{"CO", 100}, {"JK", 9}});
  EXPECT_EQ(Held(), (Balances{120, 300, 9}));
  // The first merge keeps the larger balance and queues only the difference: 120 against 100
  // leaves 20 coins pending. The backend named no chips, so all 300 are pending, and its 9 jokers
  // beat the 4 held, so none are.
  EXPECT_EQ((Balances{Pending("CO"), Pending("CH"), Pending("JK")}), (Balances{20, 300, 0}));
  EXPECT_TRUE(CurrencyManager::IsJokerUnlocked());

  CurrencyManager::CurrencySynchronized({{"CO", 100}, {"CH", 0}, {"JK", 0}});
  // From the second merge on the backend's figure replaces the local one, even when it is lower.
  // Chips are the exception: a 0 from the backend does not wipe out the 300 held.
  EXPECT_EQ(Held(), (Balances{100, 300, 0}));
  EXPECT_FALSE(CurrencyManager::IsChipsCurrencyUnlocked());
}

class Accounts : public EconomyTest {
 protected:
  static constexpr const char* kMary = "mary@tarnwick.example";
  static constexpr const char* kTom = "tom@tarnwick.example";
  static constexpr const char* kPassword = "s3cret-word";

  void AddAccount(const std::string& email, const Balances& held) {
    world.accounts->Add(email, kPassword).inventory.currencies = {
        {"CO", held[0]}, {"CH", held[1]}, {"JK", held[2]}};
  }

  void SignIn(const std::string& email) {
    // Signs out first, so that the login starts without the previous player. The first Settle lets
    // the login and its merge finish, as the merge is what queues the differences; publishing then
    // sends them, and the second Settle waits for the answers.
    PlayerManager::Logout();
    PlayFabManager::LoginEmailAccount(email, kPassword, true);
    Settle();
    PlayFabManager::PublishPendingEvents();
    Settle();
  }

  // The account must have been added or registered before, since the result of Find is
  // dereferenced.
  Backend::Inventory& InventoryOf(const std::string& email) {
    return world.accounts->Find(email)->inventory;
  }

  Balances OnServer(const std::string& email) {
    auto& currencies = InventoryOf(email).currencies;
    return {currencies["CO"], currencies["CH"], currencies["JK"]};
  }
};

TEST_F(Accounts, AtTheFirstSignInBothSidesEndWithTheLargerOfEachBalance) {
  AddAccount(kMary, {100, 900, 0});
  Earn({120, 200, 3});
  SignIn(kMary);
  // The larger of each pair: 120 coins from the guest, 900 chips from the account, 3 jokers from
  // the guest.
  EXPECT_EQ(Held(), (Balances{120, 900, 3}));
  EXPECT_EQ(OnServer(kMary), Held());

  // The new device holds nothing of its own, so these balances can only come from the backend.
  MoveToNewDevice();
  SignIn(kMary);
  EXPECT_EQ(Held(), (Balances{120, 900, 3}));
}

TEST_F(Accounts, ARegistrationTakesTheGuestsBelongingsAlong) {
  Earn({100, 400, 2});
  CurrencyManager::UnlockPurchase(UnlockType::CutThroat, true);
  CurrencyManager::UnlockTheme("Autumn", true);
  // Read after both purchases, so their cost is already taken off and must not be charged again by
  // the registration.
  const Balances before = Held();
  PlayerManager::RegisterEmailAccount("Mary", kMary, kPassword);
  Settle();
  PlayFabManager::PublishPendingEvents();
  Settle();
  EXPECT_EQ(Held(), before);
  EXPECT_EQ(OnServer(kMary), before);
  EXPECT_THAT(InventoryOf(kMary).items, UnorderedElementsAre("CutThroat", "theme.autumn"));
}

TEST_F(Accounts, TwoPlayersOfOneDeviceKeepTheirOwnBalances) {
  AddAccount(kMary, {100, 900, 5});
  AddAccount(kTom, {7, 0, 0});
  SignIn(kMary);
  Earn({10, 50, 1});
  CurrencyManager::UnlockPurchase(UnlockType::CutThroat, false);
  const Balances marys = Held();

  SignIn(kTom);
  // If Mary's balances were merged like those of a guest, Tom would end up with her larger ones.
  EXPECT_EQ(Held(), (Balances{7, 0, 0}));
  EXPECT_EQ(OnServer(kTom), Held());
  EXPECT_FALSE(CurrencyManager::IsPurchaseUnlocked(UnlockType::CutThroat));

  // The address in other capitals must lead to the same account and to the same balances.
  SignIn("MARY@tarnwick.example");
  EXPECT_EQ(Held(), marys);
  EXPECT_EQ(OnServer(kMary), marys);
  EXPECT_TRUE(CurrencyManager::IsPurchaseUnlocked(UnlockType::CutThroat));
}

}  // namespace
}  // namespace tarnwick
