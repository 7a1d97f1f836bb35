/*
 * Plays out the exchange between the progress on a device and a player's account on a scripted
 * backend, through sign-ins, restarts and failures. The tests earn games and coins on the device,
 * or change the account directly as another device would, then let the requests run with Settle
 * and compare both sides. Progress not yet confirmed by the backend is pending on one of two
 * channels, statistics or inventory, and each channel has a version that tells the device when it
 * has missed something. A fault has to be scripted before the step that sends the request it is
 * meant for.
 */
#include <limits>

#include <gmock/gmock.h>

#include "platform/core/text.h"
#include "services/account/play_fab_manager.h"
#include "services/account/player_manager.h"
#include "services/services_game.h"
#include "services/storage/statistics_access_layer.h"
#include "services/storage/storage_manager.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kMary = "mary@tarnwick.example";
constexpr const char* kTom = "tom@tarnwick.example";
constexpr const char* kGames = "Regular.GameCount.Easy";
constexpr const char* kPublishStatistics = "updatePlayerStatistics";
constexpr const char* kPublishItems = "updatePlayerItems";

class Synchronization : public ServicesTest {
 protected:
  void SetUp() override { Start(); }

  static void WinGames(int count) {
    for (int won = 0; won < count; ++won) {
      StatisticsAccessLayer::UpdateGameStatistics(GameVariant::Regular, Difficulty::Easy, true);
    }
  }

  // Passing true lets a signed-in player's coins go out during Settle. Tests that pass false to
  // AddCurrency keep them pending until something else publishes them.
  void Earn(int coins) {
    Purse().AddCurrency(coins, true);
    Settle();
  }

  void PublishAll() {
    PlayFabManager::PublishPendingEvents();
    Settle();
  }

  // What another device's publication does to the account.
  void EarnElsewhere(const std::string& email, int coins) {
    Account(email).inventory.currencies["CO"] += coins;
    // The version has to rise with the coins, because a gap in the versions is what makes a device
    // read the inventory again. A missing version counts as 0, so the first change makes it 1.
    std::string& version = Account(email).readOnlyData["Inventory.Version"];
    version = std::to_string(ParseInteger<int>(version).value_or(0) + 1);
  }

  std::int64_t ServerCoins(const std::string& email) {
    return Account(email).inventory.currencies["CO"];
  }
  static std::int64_t Coins() { return PlainWallet::Coins(); }
  static int Games() { return StatisticsAccessLayer::GetStatistic(kGames); }
  // Either channel is enough, so a false result means that both statistics and inventory are
  // settled.
  static bool HasPending() {
    return BackendCache::Current().HasPending(kStatisticsChannel) ||
           BackendCache::Current().HasPending(kInventoryChannel);
  }
};

TEST_F(Synchronization, ProgressFollowsThePlayerToAnotherDevice) {
  WinGames(3);
  Earn(50);
  Purse().UnlockPurchase(UnlockType::Banking, true);
  Register(kMary);
  StatisticsAccessLayer::RecordExperience(100);
  Settle();
  EXPECT_FALSE(HasPending());

  MoveToNewDevice();
  LogIn(kMary);
  EXPECT_EQ(Games(), 3);
  EXPECT_EQ(PlayerManager::GetCurrentLevel(), 2);
  // The 50 coins less 30 for the unlock leave 20, and the 100 experience add the coins for
  // reaching level 2.
  EXPECT_EQ(Coins(), 20 + PlayerManager::GetCoinsForLevel(2));
  EXPECT_TRUE(Purse().IsPurchaseUnlocked(UnlockType::Banking));
}

TEST_F(Synchronization, PublicationsHaveTheFormThatTheBackendExpects) {
  Register(kMary);
  WinGames(1);
  Purse().AddCurrency(40, false);
  Purse().UnlockPurchase(UnlockType::Expert, false);
  PlayFabManager::PublishItemUnlock(UnlockType::Expert, false);
  PublishAll();
  PublishAll();

  ASSERT_EQ(Server().Calls().size(), 2U);
  EXPECT_EQ(Server().Calls()[0].parameter,
            R"({"statistics":[{"name":"Regular.GameCount.Easy","value":1},)"
            R"({"name":"Regular.Victory.Easy","value":1}]})");
  // Pending coins are sent as one net amount: 40 earned less 30 for the unlock gives 10.
  EXPECT_EQ(Server().Calls()[1].parameter,
            R"({"items":["Expert"],"currencies":[{"name":"CO","value":10}]})");
  // The versions in the answers follow directly on those the device knows, so nothing has been
  // missed and no read is due.
  EXPECT_EQ(Server().Count("GetInventory") + Server().Count("GetStatistics"), 0);
}

TEST_F(Synchronization, FirstMergeComparesWithTheBackendsOwnValues) {
  AddAccount(kMary).statistics = {{kGames, 5}, {"Regular.Loss.Easy", 4}};
  EarnElsewhere(kMary, 100);
  WinGames(7);
  Earn(120);

  LogIn(kMary);
  PublishAll();
  // The first merge takes the larger value and not the sum: 7 here against 5 there gives 7, while
  // the 4 losses known only to the account are kept. Coins go the same way, 120 against 100.
  EXPECT_EQ(Games(), 7);
  EXPECT_EQ(StatisticsAccessLayer::GetStatistic("Regular.Loss.Easy"), 4);
  EXPECT_EQ(Account(kMary).statistics[kGames], 7);
  EXPECT_EQ(Coins(), 120);
  EXPECT_EQ(ServerCoins(kMary), 120);
}

TEST_F(Synchronization, LaterReadsAddWhatIsStillPending) {
  Earn(80);
  Register(kMary);
  PlayerManager::Logout();
  WinGames(2);
  Earn(-50);
  // This account has been merged before, so the 2 games won while signed out are added to its 10
  // and make 12 on both sides.
  Account(kMary).statistics[kGames] = 10;
  // The 80 coins published at registration less 50 leave 30 on the account, while another 50 to be
  // taken off are pending on the device.
  EarnElsewhere(kMary, -50);

  LogIn(kMary);
  EXPECT_EQ(Games(), 12);
  EXPECT_EQ(Account(kMary).statistics[kGames], 12);
  EXPECT_EQ(Coins(), 0) << "30 less 50 stops at nothing";
}

TEST_F(Synchronization, WhatIsEarnedDuringAPublicationFollowsIt) {
  Register(kMary);
  Server().HoldNext(kPublishItems);
  Earn(5);
  Earn(7);
  // The 7 coins wait while the answer for the 5 is held back. They follow in a publication of
  // their own after the release, which brings the account to 12.
  EXPECT_EQ(Server().Count(kPublishItems), 1);
  Server().Release();
  Settle();
  EXPECT_EQ(ServerCoins(kMary), 12);
  EXPECT_FALSE(HasPending());
}

TEST_F(Synchronization, ASkippedVersionIsReadEvenAfterAFailedReadAndARestart) {
  Register(kMary);
  EarnElsewhere(kMary, 100);
  Server().FailNext("GetInventory");
  // The account is at version 1 already, so this publication returns 2. The device sees that it
  // has missed one and asks for the inventory, but that read fails and it keeps its own 5 coins.
  Earn(5);
  EXPECT_EQ(Coins(), 5);
  EXPECT_TRUE(Logged("Error error retrieving the player's inventory."));

  Start();
  // The read that is still owed outlasts the restart and brings in the 100 coins: 100 + 5 = 105.
  EXPECT_EQ(Coins(), 105);
}

TEST_F(Synchronization, AnUnansweredPublicationIsRepeatedUnchangedAndCountsOnce) {
  Register(kMary);
  Server().LoseNextAnswer(kPublishItems);
  Earn(5);
  Earn(7);

  const auto& calls = Server().Calls();
  // Call 0 is the publication whose answer got lost, call 1 is its repeat, and call 2 carries the
  // 7 coins under a new key.
  ASSERT_EQ(calls.size(), 3U);
  // The repeated key lets the backend recognise a publication that it has already counted. With a
  // new one the 5 coins would be added twice, giving 17 and not 12.
  EXPECT_EQ(calls[1].idempotencyKey, calls[0].idempotencyKey);
  EXPECT_EQ(calls[1].parameter, calls[0].parameter);
  EXPECT_NE(calls[2].idempotencyKey, calls[0].idempotencyKey);
  EXPECT_EQ(ServerCoins(kMary), 12);
  EXPECT_FALSE(HasPending());
}

TEST_F(Synchronization, APublicationCutOffByQuittingIsSettledBeforeAnyRead) {
  Register(kMary);
  Server().HoldNext(kPublishItems);
  Earn(5);
  EarnElsewhere(kMary, 100);

  Launch();
  // The time-outs are scripted between Launch and Settle, so that they meet the repeats of the
  // publication that was cut off.
  Server().FailNext(kPublishItems, Scripted::TimeOut());
  Server().FailNext(kPublishItems, Scripted::TimeOut());
  Settle();
  // While it is unknown whether the 5 coins were counted, a read could not be interpreted: they
  // might be in its total already, and adding them again would double them.
  EXPECT_EQ(Server().Count("GetInventory"), 0);
  EXPECT_EQ(Coins(), 5);

  Start();
  EXPECT_EQ(Coins(), 105);
  EXPECT_EQ(ServerCoins(kMary), 105);
}

TEST_F(Synchronization, ARefusedPublicationStaysPendingAndHoldsNothingUp) {
  Register(kMary);
  Server().FailNext(kPublishItems);
  Earn(5);
  EXPECT_TRUE(Logged("Error publishing the player's inventory."));
  Earn(7);
  // The refused 5 coins are not sent again on their own. They go along with the 7, so two
  // publications are enough to reach 12.
  EXPECT_EQ(Server().Count(kPublishItems), 2);
  EXPECT_EQ(ServerCoins(kMary), 12);
}

TEST_F(Synchronization, ARefusedRepeatIsSettledAsRefusedAndTheReadsGoOn) {
  Register(kMary);
  Server().FailNext(kPublishItems, Scripted::TimeOut());
  Earn(5);
  EarnElsewhere(kMary, 100);

  Launch();
  Server().FailNext(kPublishItems);
  Server().FailNext(kPublishItems);
  Settle();
  // A refusal is an answer too: the 5 coins were not counted, so the read may go ahead and they
  // are added to its 100.
  EXPECT_EQ(Coins(), 105);
  PublishAll();
  PublishAll();
  EXPECT_EQ(ServerCoins(kMary), 105);
  EXPECT_FALSE(HasPending());
}

TEST_F(Synchronization, AResultWithoutAUsableVersionCountsAndQueuesARead) {
  Register(kMary);
  int coins = 0;
  // These are an empty object, a version in a list, a number too large for a 64-bit integer and
  // the lowest 64-bit integer as text. Each is still an object, so the publication counts as
  // confirmed, but the version has to be found out by a read.
  for (const char* result : {"{}", R"({"Inventory.Version":[1]})", R"({"Inventory.Version":1e99})",
                             R"({"Inventory.Version":"-9223372036854775808"})"}) {
    SCOPED_TRACE(result);
    Server().ClearRequests();
    Server().ReplaceNextResult(kPublishItems, result);
    Earn(1);
    EXPECT_THAT(Server().Requests(), ElementsAre(kPublishItems, "GetInventory"));
    EXPECT_EQ(Coins(), ++coins);
    EXPECT_FALSE(HasPending());
  }
}

TEST_F(Synchronization, AResultThatIsNoObjectConfirmsNothing) {
  Register(kMary);
  int coins = 0;
  // Nothing at all, a web page and a run of opening brackets, which would drive a parser into very
  // deep nesting.
  for (const std::string& result : {std::string(), std::string("<html>"), std::string(9999, '[')}) {
    Server().ReplaceNextResult(kPublishItems, result);
    Earn(1);
    EXPECT_TRUE(HasPending());
    PublishAll();
    // The backend had counted the coin before its result was replaced, so publishing again must
    // not add it a second time.
    EXPECT_EQ(ServerCoins(kMary), ++coins);
  }
}

TEST_F(Synchronization, HugeNumbersFromTheBackendStayInRange) {
  constexpr auto kHuge = std::numeric_limits<std::int64_t>::max();
  AddAccount(kMary).statistics = {{"Experience", kHuge}, {kGames, -kHuge}};
  Account(kMary).inventory.currencies["CO"] = -kHuge;
  LogIn(kMary);
  StatisticsAccessLayer::RecordExperience(50);
  // The sum of the largest 64-bit value and 50 is held at the largest int, and the negative values
  // below are raised to 0.
  EXPECT_EQ(PlayerManager::GetExperience(), std::numeric_limits<int>::max());
  EXPECT_EQ(Games(), 0);
  EXPECT_EQ(Coins(), 0);
}

TEST_F(Synchronization, EachUserKeepsTheirOwnProgressAcrossASwitch) {
  AddAccount(kTom);
  EarnElsewhere(kTom, 8);
  Register(kMary);
  // Three publications take Mary's inventory to version 3 while Tom's is at 1, so comparing
  // versions across the switch would wrongly suggest that there is nothing to read for him.
  for (int publication = 0; publication < 3; ++publication) Earn(20);
  PlayerManager::Logout();
  WinGames(2);
  Purse().UnlockPurchase(UnlockType::Switch, true);

  LogIn(kTom);
  PublishAll();
  EXPECT_EQ(Coins(), 8) << "read although Mary's version was the higher";
  EXPECT_EQ(Games(), 0);
  EXPECT_FALSE(Purse().IsPurchaseUnlocked(UnlockType::Switch));
  EXPECT_EQ(ServerCoins(kTom), 8);
  EXPECT_THAT(Account(kTom).statistics, IsEmpty());

  // The restart comes while Tom is signed in, so what was set aside for Mary has to survive on the
  // device.
  Start();
  PlayerManager::Logout();
  LogIn(kMary);
  // Mary's 60 coins less 30 for the unlock she made while signed out.
  EXPECT_EQ(Coins(), 30);
  EXPECT_EQ(Games(), 2);
  EXPECT_TRUE(Purse().IsPurchaseUnlocked(UnlockType::Switch));
  EXPECT_EQ(ServerCoins(kMary), 30);
}

TEST_F(Synchronization, ASecondUserWhoRegistersStartsFromNothing) {
  Earn(40);
  Register(kMary);
  PlayerManager::Logout();
  // After Mary has signed out, what is earned here is still hers, so neither these 5 coins nor the
  // earlier 40 may pass to the account that Tom opens.
  Earn(5);
  Register(kTom);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(ServerCoins(kTom), 0);
}

TEST_F(Synchronization, TheSameEmailInOtherCapitalsIsNoSwitch) {
  Register(kMary);
  PlayerManager::Logout();
  StatisticsAccessLayer::UpdateOnlineGameStatistics(GameVariant::Regular, true);
  Earn(5);
  LogIn("Mary@Tarnwick.example");
  // Had the other spelling counted as another user, the victory and the coins earned while signed
  // out would have been set aside and both would read 0.
  EXPECT_EQ(StatisticsAccessLayer::GetStatistic("Victory.Online"), 1);
  EXPECT_EQ(Coins(), 5);
}

TEST_F(Synchronization, AnAnswerAfterSigningOutOnlySettlesThePublication) {
  Register(kMary);
  Server().HoldNext(kPublishItems);
  Earn(5);
  PlayerManager::Logout();
  Server().Release();
  Settle();
  EXPECT_FALSE(PlayFabManager::IsLoggedIn());
  EXPECT_FALSE(HasPending());
  // The late answer still records its version, 1 for the first inventory publication, although
  // nobody is signed in any more.
  EXPECT_EQ(BackendCache::Current().Version(kInventoryChannel), 1);
}

TEST_F(Synchronization, LateAnswersForOneUserLeaveTheNextAlone) {
  AddAccount(kTom);
  Register(kMary);
  Account(kMary).userData["COINS_AWARD"] = "25";
  Launch();
  Server().HoldNext("RemoveUserData");
  Settle();
  Server().HoldNext(kPublishItems);
  Earn(5);
  PlayerManager::Logout();
  LogIn(kTom);
  Purse().AddCurrency(9, false);

  // Both held answers, for the removal of the award and for the 5 coins, arrive while Tom is
  // signed in. They belong to Mary and must leave his 9 coins as they are.
  Server().Release();
  Settle();
  PublishAll();
  EXPECT_EQ(Coins(), 9);
  EXPECT_EQ(ServerCoins(kTom), 9);

  PlayerManager::Logout();
  LogIn(kMary);
  // The award of 25 and the 5 coins have been kept for Mary.
  EXPECT_EQ(Coins(), 30);
}

TEST_F(Synchronization, AnAwardIsCreditedOnceAndOnlyAfterItsRemoval) {
  Register(kMary);
  Account(kMary).userData["COINS_AWARD"] = "25";
  Launch();
  Server().FailNext("RemoveUserData");
  Settle();
  // Crediting before the removal is confirmed would pay the award again at the next start, since
  // it is still on the account.
  EXPECT_EQ(Coins(), 0);

  Start();
  // The first start removes and credits the award, and the second shows that it is not paid twice.
  Start();
  EXPECT_EQ(Coins(), 25);
  EXPECT_EQ(ServerCoins(kMary), 25);

  // An award that is not a number changes no coins and leaves a line in the log that names its
  // key.
  Account(kMary).userData["COINS_AWARD"] = "lots";
  Start();
  EXPECT_EQ(Coins(), 25);
  EXPECT_TRUE(Logged("COINS_AWARD"));
}

TEST_F(Synchronization, ThePaidFlagTravelsBothWays) {
  StorageManager::SetLocalFlag(kPaidUserFlag, true);
  AddAccount(kMary);
  LogIn(kMary);
  MoveToNewDevice();
  LogIn(kMary);
  EXPECT_TRUE(StorageManager::LocalFlag(kPaidUserFlag));
  // A device that learned of the flag from the account does not send it back.
  EXPECT_EQ(Server().Count("setPaidStatus"), 0);
}

TEST_F(Synchronization, AResetGoesAheadOfTheDeltas) {
  WinGames(9);
  Register(kMary);
  WinGames(1);
  Server().ClearRequests();
  PlayFabManager::PublishStatisticsReset(kGames, 2, true);
  Settle();
  EXPECT_THAT(Server().Requests(),
              ElementsAre("resetPlayerStatistics", kPublishStatistics, "GetStatistics"));
  // The reset sets the count to 2 and the pending game then makes it 3. In the other order the
  // reset would wipe out that game and leave 2.
  EXPECT_EQ(Account(kMary).statistics[kGames], 3);
}

TEST_F(Synchronization, ThePeriodicCheckWaitsFiveMinutes) {
  AddAccount(kMary);
  LogIn(kMary);
  EarnElsewhere(kMary, 4);
  // The checks come 3 and 6 minutes after the sign-in: the first is too early and reads nothing,
  // the second finds the 4 coins.
  for (const int expected : {0, 4}) {
    game->SkipTime(std::chrono::minutes(3));
    PlayFabManager::CheckForUpdates();
    Settle();
    EXPECT_EQ(Coins(), expected);
  }
}

TEST_F(Synchronization, ADeletedAccountCanBeRegisteredAgainFromWhatTheDeviceHolds) {
  WinGames(2);
  Earn(40);
  Register(kMary);
  Purse().AddCurrency(3, false);
  std::vector<bool> outcomes;
  const auto note = [&](const Result<>& result) { outcomes.push_back(static_cast<bool>(result)); };

  // The first attempt is refused and must change nothing: the player stays signed in and the 3
  // coins stay pending.
  Server().FailNext("deleteUser");
  PlayFabManager::DeletePlayerAccount(note);
  Settle();
  EXPECT_TRUE(PlayFabManager::IsLoggedIn());
  EXPECT_TRUE(HasPending());

  PlayFabManager::DeletePlayerAccount(note);
  Settle();
  EXPECT_THAT(outcomes, ElementsAre(false, true));
  EXPECT_EQ(PlayerManager::GetCurrentState(), PlayerManager::State::Guest);
  EXPECT_FALSE(PlayFabManager::IsLoggedIn());
  EXPECT_THAT(*world.keyring, IsEmpty());
  EXPECT_FALSE(Leaked(kMary));
  EXPECT_FALSE(HasPending());

  Register(kTom);
  // With the account deleted, the progress on the device belongs to a guest again and goes to
  // whoever registers next: 40 + 3 coins and both games. After a mere sign-out it would have been
  // kept for Mary.
  EXPECT_EQ(ServerCoins(kTom), 43);
  EXPECT_EQ(Account(kTom).statistics[kGames], 2);
}

// The point of it all: whatever the network does, the account ends up with what was earned.
TEST_F(Synchronization, NoRunOfMishapsLosesOrDoublesACoin) {
  Register(kMary);
  Random dice(7);
  int earned = 0;
  for (int step = 0; step < 300; ++step) {
    switch (dice.Range(0, 12)) {
      case 0:
        Server().LoseNextAnswer(kPublishItems);
        break;
      case 1:
        Server().FailNext(dice.Range(0, 2) == 0 ? kPublishItems : "GetInventory");
        break;
      case 2:
        Server().HoldNext(dice.Range(0, 2) == 0 ? kPublishItems : "GetInventory");
        break;
      case 3:
        Server().Release();
        break;
      case 4:
        if (step % 4 == 0) Launch();
        break;
      case 5:
        PlayerManager::Logout();
        // There is no Settle after the sign-in, so the following mishaps can fall in the middle of
        // it.
        PlayFabManager::LoginEmailAccount(kMary, kPassword, false);
        break;
      case 6:
        EarnElsewhere(kMary, 1000);
        // Coins from another device are counted as well, because the total is compared with the
        // account and not with this device's share.
        earned += 1000;
        break;
      default:
        Purse().AddCurrency(step, dice.Range(0, 3) > 0);
        earned += step;
    }
    // Only a few steps run between mishaps, so requests are often still under way when the next
    // one strikes.
    game->RunFixedSteps(dice.Range(1, 8));
  }
  // A restart, a sign-in and a last publication bring out whatever is still pending before the
  // totals are compared.
  Start();
  LogIn(kMary);
  PublishAll();
  EXPECT_EQ(ServerCoins(kMary), earned);
  EXPECT_EQ(Coins(), earned);
}

}  // namespace
}  // namespace tarnwick
