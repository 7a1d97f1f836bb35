// Whose progress the device holds when one account signs out and another signs in.
#include <gmock/gmock.h>

#include "platform/core/enums.h"
#include "services/account/play_fab_manager.h"
#include "services/account/player_manager.h"
#include "services/services_game.h"
#include "services/storage/statistics_access_layer.h"

namespace tarnwick {
namespace {

using testing::IsEmpty;

// The count that MakeProgress raises by playing one easy game of the regular variant.
constexpr const char* kGames = "Regular.GameCount.Easy";

enum class Kind { Guest, Email, Facebook, Apple };
// Boost.Describe knows just the enumerators listed here, so a new kind has to be added on both
// lines.
BOOST_DESCRIBE_ENUM(Kind, Guest, Email, Facebook, Apple)

struct Person {
  std::string email;
  ScriptedSocialNetwork::User social;
  std::string appleToken;
};

class AccountSwitch : public ServicesTest {
 protected:
  void SetUp() override { Start(); }

  // The game goes first, before the device and the world that it runs on are replaced.
  void StartAfresh() {
    game.reset();
    device = {};
    world = {};
    Start();
  }

  void SignIn(Kind kind, const Person& person) {
    switch (kind) {
      case Kind::Guest:
        return;
      case Kind::Email:
        // Added at the first sign-in only, so that coming back later finds the same account with
        // what it holds.
        if (!world.accounts->Find(person.email)) AddAccount(person.email);
        return LogIn(person.email);
      case Kind::Facebook:
        Outside().social.user = person.social;
        game->Run(1.5f);
        PlayerManager::LoginWithFacebook({});
        return Settle();
      case Kind::Apple:
        Outside().apple.identity = {.token = person.appleToken, .displayName = "Someone"};
        PlayerManager::LoginWithAppleSignIn({});
        return Settle();
    }
  }

  // Each kind files its account under another key: a token made from the social user, the Apple
  // token or the address. A guest has none, so this must not be asked for Kind::Guest.
  BackendAccounts::Account& AccountOf(Kind kind, const Person& person) {
    if (kind == Kind::Facebook) return Account(ScriptedSocialNetwork::TokenOf(person.social));
    return Account(kind == Kind::Apple ? person.appleToken : person.email);
  }

  // Leaves one trace of each sort: a game, a level, coins and an unlock. Publishing and settling
  // bring them to the account before the caller signs out.
  void MakeProgress() {
    StatisticsAccessLayer::UpdateGameStatistics(GameVariant::Regular, Difficulty::Easy, true);
    StatisticsAccessLayer::RecordExperience(100);
    Purse().AddCurrency(50, true);
    Purse().UnlockPurchase(UnlockType::Banking, true);
    PlayFabManager::PublishPendingEvents();
    Settle();
  }

  // Level 2 pays coins of its own.
  static std::int64_t CoinsOfProgress() { return 20 + PlayerManager::GetCoinsForLevel(2); }

  // Holding nothing means level 1, not 0, because that is where a new player starts.
  void ExpectProgress(bool held) {
    EXPECT_EQ(StatisticsAccessLayer::GetStatistic(kGames), held ? 1 : 0);
    EXPECT_EQ(PlayerManager::GetCurrentLevel(), held ? 2 : 1);
    EXPECT_EQ(PlainWallet::Coins(), held ? CoinsOfProgress() : 0);
    EXPECT_EQ(Purse().IsPurchaseUnlocked(UnlockType::Banking), held);
  }

  void ExpectProgressOn(BackendAccounts::Account& account, bool held) {
    EXPECT_EQ(account.statistics[kGames], held ? 1 : 0);
    EXPECT_EQ(account.inventory.currencies["CO"], held ? CoinsOfProgress() : 0);
    // Counted rather than looked for, so that an unlock granted twice would fail too.
    EXPECT_EQ(std::ranges::count(account.inventory.items, "Banking"), held ? 1 : 0);
  }

  // The two differ in address, social id and token, so no kind of sign-in can take one for the
  // other.
  const Person mary{"mary@tarnwick.example", {"11", "Mary", "Mary Smith"}, "apple-mary"};
  const Person ann{"ann@tarnwick.example", {"22", "Ann", "Ann Lee"}, "apple-ann"};
};

// A guest's progress goes to the first account that signs in; an account's stays with it.
TEST_F(AccountSwitch, CarriesNoAccountsProgressIntoAnotherOfAnyKind) {
  for (const Kind before : Enums::Values<Kind>()) {
    // Guest is not among these, since SignIn does nothing for it. That leaves four kinds before
    // and three after, twelve pairs.
    for (const Kind after : {Kind::Email, Kind::Facebook, Kind::Apple}) {
      SCOPED_TRACE(Enums::Name(before) + " then " + Enums::Name(after));
      StartAfresh();
      SignIn(before, mary);
      MakeProgress();
      PlayerManager::Logout();

      SignIn(after, ann);
      // Anything wrongly kept on the device would be sent to the second account here, before the
      // checks look at it.
      PlayFabManager::PublishPendingEvents();
      Settle();
      const bool isGuestsProgress = before == Kind::Guest;
      ExpectProgress(isGuestsProgress);
      ExpectProgressOn(AccountOf(after, ann), isGuestsProgress);
      if (isGuestsProgress) continue;

      // The first account gets everything back on its return, although the device held another's
      // state in between. A guest has no account to return to and was skipped above.
      PlayerManager::Logout();
      SignIn(before, mary);
      ExpectProgress(true);
      ExpectProgressOn(AccountOf(before, mary), true);
    }
  }
}

TEST_F(AccountSwitch, IsSeenInAnAccountDeletedAndMadeAgainWithTheSameAddressElsewhere) {
  SignIn(Kind::Email, mary);
  MakeProgress();

  // On another device.
  world.accounts->Remove(Account(mary.email).playerId);
  BackendAccounts::Account& remade = AddAccount(mary.email);

  // There is no logout before this start, so the device still holds the old account's progress and
  // has to notice that the player behind the address is another.
  Start();
  // Fatal on purpose: unless the game is signed in to the new account, the checks below would
  // prove nothing.
  ASSERT_EQ(PlayFabManager::PlayFabIdentifier(), remade.playerId);
  ExpectProgress(false);
  ExpectProgressOn(remade, false);
  EXPECT_THAT(remade.inventory.items, IsEmpty());
}

}  // namespace
}  // namespace tarnwick
