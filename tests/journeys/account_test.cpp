// The account dialog, with a backend that answers, fails or says nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "economy/currency/currency_manager.h"
#include "frontend/profile/form_field.h"
#include "frontend/profile/player_profile_alert.h"
#include "services/account/play_fab_manager.h"
#include "services/account/player_manager.h"
#include "services/build/system_info.h"
#include "services/storage/statistics_access_layer.h"
#include "support/game/menu_player.h"

namespace tarnwick {
namespace {

using AccountType = PlayerManager::AccountType;

constexpr const char* kEmail = "wren@example.org";
// Eight characters, within the 6 to 20 that registration accepts.
constexpr const char* kPassword = "lakeside";

class Account : public testing::Test {
 protected:
  // The game is a member with an initialiser, so it is already running when this body taps; each
  // test begins with the profile dialog open.
  Account() { game.Tap("Profile"); }

  MemoryBackend& GetBackend() const { return game.Outside().backend; }
  BackendAccounts& Accounts() const { return *game.Outside().world.accounts; }

  // From the field that has the focus.
  void FillIn(std::initializer_list<std::string> texts) {
    for (const std::string& text : texts) {
      game.Type(text);
      game.Press(Key::Tab);
    }
    // Tab has also followed the last text, so the form must accept Return after the focus has left
    // that field.
    game.Press(Key::Return);
  }

  void Register(const std::string& name, const std::string& email, const std::string& password,
                const std::string& again) {
    game.Tap("Continue with e-mail");
    game.Tap("Register");
    // The form's order differs from the parameters': the name comes last.
    FillIn({email, password, again, name});
  }

  void BeRegistered() {
    Register("Wren", kEmail, kPassword, kPassword);
    game.WaitFor("Signed in with e-mail");
  }

  // Returns right after the last tap without waiting for an answer, so that callers can look at a
  // deletion that is pending, refused or done. The password is typed without a tap on its field,
  // which therefore has to have the focus.
  void AskForDeletion() {
    game.Tap("Delete account");
    game.Type(kPassword);
    game.Tap("Continue");
    game.Tap("Delete for good");
  }

  Game game{ReturningPlayer()};
};

TEST_F(Account, IsRegisteredRenamedLeftAndEnteredAgain) {
  BeRegistered();
  game.Tap("Edit");
  // Typing after Edit appends to the name: "Wren" becomes "Wrenn", then "Wrenna". The first change
  // is saved with the button and the second with Return.
  game.Type("n");
  game.Tap("Save");
  game.Tap("Edit");
  game.Type("a");
  game.Press(Key::Return);
  // The backend's display name has something in front of a hyphen, so only its end is compared.
  game.RunUntil([&] { return Accounts().Find(kEmail)->displayName.ends_with("-Wrenna"); });

  game.Tap("Sign out");
  // The first tap brings up the question, the second one answers it.
  game.Tap("Sign out");
  EXPECT_EQ(PlayerManager::GetAccountType(), AccountType::Guest);

  game.Tap("Continue with e-mail");
  FillIn({kEmail, "not the password"});
  game.Tap("Back");
  game.Tap("Continue with e-mail");
  // The tap selects the wrong password left in the field, so what is typed next replaces it.
  game.Tap("Password");
  game.Type(kPassword);
  EXPECT_FALSE(game.Sees(kPassword));
  game.Press(Key::Return);
  game.WaitFor("Signed in with e-mail");
  EXPECT_EQ(PlayerManager::GetPlayerName(), "Wrenna");
}

// The question comes where its first button was, under the second click of a double click.
TEST_F(Account, ADoubleClickOnSignOutAsksTheQuestionAndLeavesItOpen) {
  BeRegistered();
  game.DoubleClick("Sign out", 0.12f);
  // Gives a wrongly accepted second click the time to sign the player out before the checks.
  game.Run(1);
  EXPECT_TRUE(game.Sees("Sign out?"));
  EXPECT_EQ(PlayerManager::GetAccountType(), AccountType::Email);
  game.Tap("Sign out");
  EXPECT_EQ(PlayerManager::GetAccountType(), AccountType::Guest);
}

TEST_F(Account, AFieldFilledBeforeSigningOutIsReplacedByWhatIsTypedAfterATap) {
  BeRegistered();
  game.Tap("Sign out");
  game.Tap("Sign out");
  game.Tap("Continue with e-mail");
  FillIn({kEmail, kPassword});
  game.WaitFor("Signed in with e-mail");
  game.Tap("Sign out");
  game.Tap("Sign out");

  game.Tap("Continue with e-mail");
  // The form still holds the address of the last sign-in.
  EXPECT_TRUE(game.Sees(kEmail));
  game.Tap("E-mail address");
  game.Type("newcomer@example.org");
  EXPECT_TRUE(game.Sees("newcomer@example.org"));
  game.Press(Key::SelectAll);
  game.Press(Key::Cut);
  EXPECT_EQ(game.GetHost().clipboard, "newcomer@example.org");
  // An emptied field shows its label again.
  EXPECT_TRUE(game.Sees("E-mail address"));
}

TEST_F(Account, RegistrationNamesTheFirstMistakeAndSendsNothing) {
  // One character more than the limit of 20.
  const std::string tooLong(21, 'x');
  // Each row holds name, e-mail, password, repeated password and the expected complaint. The first
  // four rows are wrong in the later fields too, which proves the order of the checks: name,
  // e-mail, password length, then whether the passwords match. U+2800 and U+3164 look blank
  // without being spaces, and U+202E reverses the direction of the text after it.
  const std::string cases[][5] = {
      {"  ", "wren", "x", "y", "enter a name"},
      {"shit", "wren", "x", "y", "friendlier name"},
      {"\u2800\u3164", "wren", "x", "y", "enter a name"},
      {"Wren\u202E", "wren", "x", "y", "hide or reorder"},
      {"Wren", "wren@example", "x", "y", "valid e-mail"},
      {"Wren", std::string(50'000, 'a') + "@", "x", "y", "valid e-mail"},
      {"Зоя 三枚", kEmail, "12345", "12345", "6 to 20"},
      {"Wren", kEmail, tooLong, tooLong, "6 to 20"},
      {"Wren", kEmail, "123456", "123457", "differ"},
  };
  for (const auto& [name, email, password, again, complaint] : cases) {
    Register(name, email, password, again);
    EXPECT_TRUE(game.SeesTextWith(complaint)) << complaint;
    // Any edit withdraws the complaint, even one that leaves the text as it was.
    game.Type("!");
    game.Press(Key::Backspace);
    EXPECT_FALSE(game.SeesTextWith(complaint)) << complaint;
    game.Tap("Back");
  }
  EXPECT_EQ(GetBackend().Count("Register"), 0);

  // Twenty letters take 40 bytes in UTF-8, so this passes only if the limit counts characters. The
  // spaces around the address must not matter either.
  const std::string twentyLetters = "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ";
  Register("Wren", " wren@10.0.0.1 ", twentyLetters, twentyLetters);
  game.WaitFor("Signed in with e-mail");
}

TEST_F(Account, RegisteringKeepsWhatWasTypedToSignIn) {
  game.Tap("Continue with e-mail");
  game.Type(kEmail);
  game.Press(Key::Tab);
  game.Type(kPassword);
  game.Tap("Register");
  EXPECT_TRUE(game.Sees(kEmail));
  // The address and password are carried over and the focus is on the repeated password, so just
  // that and the name are left to fill in.
  FillIn({kPassword, "Wren"});
  game.WaitFor("Signed in with e-mail");
  EXPECT_TRUE(Accounts().Find(kEmail));
}

TEST(EmailAddress, IsAnyMailboxAtADomainOrAnIpAddress) {
  for (const char* valid : {"wren+cards@example.org", "w.o'brien@tarnwick.example", "7@1.example",
                            "wren@post.xn--p1ai", "wren@10.0.0.255"}) {
    EXPECT_TRUE(IsValidEmail(valid)) << valid;
  }
  // The last two sit at the limits: 256 is one more than a part of an IP address can be, and
  // nothing may follow the domain, not even a line break.
  for (const char* invalid : {"", "wren@example", "wren.@example.org", "a b@example.org",
                              "wren@example..org", "wren@10.0.0.256", "wren@example.org\nBcc"}) {
    EXPECT_FALSE(IsValidEmail(invalid)) << invalid;
  }
}

TEST_F(Account, ANameThatTheBackendRefusesIsShownInTheEditorWithTheReason) {
  BeRegistered();
  game.Tap("Edit");
  game.Press(Key::SelectAll);
  game.Type("\u2800");
  // The editor's own check stops this name before it is saved.
  game.Tap("Save");
  EXPECT_TRUE(game.SeesTextWith("enter a name"));
  game.Tap("Cancel");

  // As a name that came from elsewhere would be.
  PlayerManager::UpdatePlayerName("Wren\u2066");
  // Sends the name directly, past the editor's check, so that the refusal comes from the backend.
  // The editor then has to open by itself with the reason, while the account keeps its old name.
  PlayFabManager::UpdatePlayerName();
  game.RunUntil([&] { return game.SeesTextWith("hide or reorder"); });
  EXPECT_TRUE(game.CanTap("Save"));
  EXPECT_THAT(Accounts().Find(kEmail)->displayName, testing::EndsWith("-Wren"));
}

TEST_F(Account, ASynchronisationDoesNotInterruptARenaming) {
  BeRegistered();
  game.Tap("Edit");
  game.Type("na");
  // The first call returns the signal and the second pair of parentheses emits it, as a finished
  // synchronisation would. The letters typed so far must survive.
  PlayFabManager::PlayFabManagerSynchronized()();
  game.Tap("Save");
  EXPECT_EQ(PlayerManager::GetPlayerName(), "Wrenna");
}

TEST_F(Account, RecoveryReportsItsOutcomeAndLeadsBack) {
  Accounts().Add(kEmail, kPassword);
  // Only the first request is refused. The second, made with the address still in the form, goes
  // through, which is why exactly one recovery e-mail is recorded at the end.
  GetBackend().FailNext("SendRecoveryEmail", Scripted::Refusal("No post today"));
  game.Tap("Continue with e-mail");
  game.Type(kEmail);
  game.Tap("Forgot your password?");
  game.WaitFor("Error: No post today");

  game.Tap("Back");
  game.Tap("Continue with e-mail");
  game.Tap("Forgot your password?");
  game.Tap("Back");
  EXPECT_THAT(Accounts().recoveryEmails, testing::ElementsAre(kEmail));
}

TEST_F(Account, ASilentBackendLeavesTheDialogClosableAndItsLateAnswerCounts) {
  GetBackend().HoldNext("Register");
  Register("Wren", kEmail, kPassword, kPassword);
  game.Run(5);
  EXPECT_TRUE(game.Sees("One moment, please."));
  game.Tap("Close");
  game.WaitUntilGone("Dialog");
  // The answer arrives with the dialog gone, so signing in must not depend on it being open.
  GetBackend().Release();
  game.WaitFor("Wren");
  EXPECT_EQ(PlayerManager::GetAccountType(), AccountType::Email);
}

TEST_F(Account, DeletionNeedsThePasswordAndAFailureKeepsThePlayerSignedIn) {
  BeRegistered();
  game.Tap("Delete account");
  game.Type("a guess");
  game.Tap("Continue");
  game.WaitFor("That password could not be confirmed.");
  game.Tap("Cancel");

  // Fails one request, so the same steps succeed when they are repeated below.
  GetBackend().FailNext("deleteUser", Scripted::Refusal("Try later"));
  AskForDeletion();
  game.WaitFor("Error: Try later");
  game.Tap("Back");
  EXPECT_TRUE(game.Sees("Signed in with e-mail"));

  AskForDeletion();
  // This is the text a guest sees, so it shows that the player has been signed out.
  game.WaitFor("Save your progress");
  EXPECT_FALSE(Accounts().Find(kEmail));
}

TEST_F(Account, DeletionSignsOutOnlyOnceItIsDoneEvenWithTheDialogClosed) {
  BeRegistered();
  GetBackend().HoldNext("deleteUser");
  AskForDeletion();
  game.Run(2);
  EXPECT_TRUE(game.Sees("One moment, please."));
  game.Tap("Close");
  game.WaitUntilGone("Dialog");
  // Closing the dialog neither cancels the deletion nor signs the player out early.
  EXPECT_EQ(PlayerManager::GetAccountType(), AccountType::Email);

  GetBackend().Release();
  game.Run(1);
  EXPECT_EQ(PlayerManager::GetAccountType(), AccountType::Guest);
}

TEST_F(Account, ServicesThatAreNotThereSaySoAndLeaveAGuest) {
  EXPECT_FALSE(game.Sees("Apple"));
  // The dialog is closed and opened again afterwards so that it is built for the new platform.
  SystemInfoManager::RunAs(PlatformType::iOS);
  game.Tap("Close");
  game.Tap("Profile");
  for (const char* service : {"Continue with Facebook", "Apple"}) {
    game.Tap(service);
    game.RunUntil([&] { return game.SeesTextWith("is not available"); });
    game.Tap("Back");
    // A refused service must not leave the state at Loading.
    EXPECT_EQ(PlayerManager::GetCurrentState(), PlayerManager::State::Guest);
  }
}

TEST_F(Account, FacebookIsOfferedOnlyWhereThePlatformHasIt) {
  game.Tap("Close");
  for (const bool present : {true, false}) {
    SCOPED_TRACE(present ? "present" : "absent");
    game.Outside().social.present = present;
    // The previous dialog may still be on its way out, and its buttons would be mistaken for those
    // of the next one.
    game.WaitUntilGone("Dialog");
    PlayerProfileAlert::Open(game.Scene()).UpdateCurrency(true);
    game.Run(1);
    EXPECT_EQ(game.Sees("Continue with Facebook"), present);
    EXPECT_EQ(game.Sees("Connect Facebook for 5 coins"), present);
    EXPECT_TRUE(game.CanTap("Continue with e-mail"));
    game.Tap("Close");
  }
}

TEST_F(Account, ALoginThatCompletesBehindTheDialogLeavesNothingToWaitFor) {
  game.Outside().social.user = {"7", "Ann", "Ann Lee"};
  // The login finishes without the dialog taking part, so the dialog still offers Facebook when it
  // is tapped.
  game.Outside().social.loggedIn = true;
  game.WaitFor("Ann");
  game.Tap("Continue with Facebook");
  game.WaitFor("Signed in with Facebook");
}

TEST_F(Account, FacebookPaysOnlyWhereItWasPromisedAndIsDeletedWithoutAPassword) {
  game.Outside().social.user = {"7", "Ann", "Ann Lee"};
  const auto before = CurrencyManager::CurrentBalance();
  game.Tap("Continue with Facebook");
  game.WaitFor("Signed in with Facebook");
  game.Run(1);
  // This dialog was opened without an offer of coins, so nothing is paid. The one opened below
  // with UpdateCurrency(true) pays 5.
  EXPECT_EQ(CurrencyManager::CurrentBalance(), before);
  for (const char* button : {"Delete account", "Continue", "Delete for good"}) game.Tap(button);
  game.WaitFor("Save your progress");

  PlayerProfileAlert::Open(game.Scene()).UpdateCurrency(true);
  game.Tap("Continue with Facebook");
  game.WaitFor("Signed in with Facebook");
  game.Run(1);
  EXPECT_EQ(CurrencyManager::CurrentBalance(), before + 5);
}

// Without a keyring, or with one that cannot be read, a restart has no password: the player plays
// as a guest for that run, is told so, and may sign in again.
TEST(AccountWithoutItsPassword, IsNotSignedInAndPublishesNothingUntilSignedInAgain) {
  for (const bool storeFails : {false, true}) {
    auto game = std::make_unique<Game>(ReturningPlayer());
    PlayerManager::RegisterEmailAccount("Wren", kEmail, kPassword);
    game->RunUntil([] { return PlayFabManager::IsLoggedIn(); });
    // Taken while the first game still exists, because it describes the state that the next launch
    // starts from.
    Game::Setup next = game->NextLaunch();
    if (storeFails) {
      // The failure has to be in place before the start, which is when the stored password is
      // read.
      next.beforeStart = [](Game& launch) { launch.Outside().credentials.FailNext("Read"); };
    } else {
      next.world.keyring->clear();
    }
    game.reset();
    game = std::make_unique<Game>(next);
    MemoryBackend& backend = game->Outside().backend;
    // Drops the requests made so far, so the check below covers what the signed-out player causes.
    backend.ClearRequests();

    game->RunUntil(
        [] { return PlayerManager::GetCurrentState() != PlayerManager::State::Loading; });
    EXPECT_TRUE(game->Sees("Not signed in")) << storeFails;
    EXPECT_FALSE(game->Sees("Wren"));
    // Experience and coins would normally be published; without a sign-in they must cause no
    // request.
    StatisticsAccessLayer::RecordExperience(10);
    CurrencyManager::AddCurrency(5, true);
    game->Run(2);
    EXPECT_THAT(backend.Requests(), testing::IsEmpty());

    game->Tap("Profile");
    game->RunUntil([&] { return game->SeesTextWith("You are not signed in"); });
    game->Tap("Continue with e-mail");
    game->Tap("E-mail address");
    game->Type(kEmail);
    game->Tap("Password");
    game->Type(kPassword);
    game->Press(Key::Return);
    game->WaitFor("Signed in with e-mail");
    game->Tap("Close");
    game->RunUntil([&] { return game->Sees("Wren"); });
    EXPECT_FALSE(game->Sees("Not signed in"));
  }
}

}  // namespace
}  // namespace tarnwick
