/*
 * Follows the player through guest, e-mail, Apple and Facebook sign-ins, and the game services,
 * against scripted doubles. Most tests script an answer, make a call, settle, and then compare the
 * state of PlayerManager and PlayFabManager with what was heard. All callbacks and signals write
 * into one list, so its order and length show which answers came and that no others did. The
 * doubles are new after each launch, so scripted users and request counts do not carry over, while
 * preferences, keyring and accounts do.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/core/text.h"
#include "services/account/facebook_manager.h"
#include "services/account/game_center_manager.h"
#include "services/account/play_fab_manager.h"
#include "services/account/player_manager.h"
#include "services/services_game.h"
#include "services/storage/statistics_access_layer.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using AccountType = PlayerManager::AccountType;
using PlayerState = PlayerManager::State;

constexpr const char* kMary = "mary@tarnwick.example";

// Starts each test as a settled guest. Signals are heard only in the tests that call Listen, and a
// restart needs a new call if they are to be heard again.
class SignIn : public ServicesTest {
 protected:
  void SetUp() override { Start(); }

  // Hears what the account dialog would.
  void Listen() {
    PlayFabManager::PlayFabManagerSynchronized().connect(
        [this] { heard.emplace_back("synchronized"); });
    PlayFabManager::PlayFabManagerRecoverySent().connect(
        [this] { heard.emplace_back("recovery"); });
    PlayFabManager::PlayFabManagerLoginError().connect(
        [this](const std::string& message) { heard.push_back(message); });
  }

  SignInHandler Note() {
    // An error without a value means success, so each call of the handler leaves exactly one
    // entry.
    return [this](const SignInError& error) { heard.push_back(error.value_or("signed in")); };
  }

  void ConnectFacebook(const ScriptedSocialNetwork::User& user) {
    Outside().social.user = user;
    // Gives the Facebook SDK time to start, so that the login does not have to wait for it. The
    // test that signs in right after the launch covers the other case.
    game->Run(1.5f);
    PlayerManager::LoginWithFacebook(Note());
    Settle();
  }

  std::vector<std::string> heard;
  // The two differ in every field, so anything left over from one shows up in the other's session.
  const ScriptedSocialNetwork::User ann{"11", "Ann", "Ann Lee"};
  const ScriptedSocialNetwork::User bob{"22", "Bob", "Bob Ray"};
};

TEST_F(SignIn, AGuestKeepsTheirName) {
  const std::string name = PlayerManager::GetPlayerName();
  // Five digits from 10000 to 29999 follow the word. They must survive the restart below, so the
  // name has to be stored and not drawn again.
  EXPECT_THAT(name, MatchesRegex("Guest[12][0-9]{4}"));
  Start();
  EXPECT_EQ(PlayerManager::GetPlayerName(), name);
  EXPECT_EQ(PlayerManager::GetCurrentState(), PlayerState::Guest);
  EXPECT_EQ(PlayerManager::GetPlayerImage()->path, "Player/DefaultCameo");
  // A guest who has only started the game costs the backend nothing.
  EXPECT_THAT(Server().Requests(), IsEmpty());
}

TEST_F(SignIn, AnEmailAccountIsLoadingUntilTheCredentialStoreHasAnswered) {
  Listen();
  Register(kMary);
  EXPECT_THAT(heard, ElementsAre("synchronized"));
  EXPECT_EQ(Outside().cloud.EventCount("User_Signup"), 1);
  // Registering must leave the password in neither the log nor the preferences.
  EXPECT_FALSE(Leaked(kPassword));

  // Launch and not Start, since settling would let the credential store answer and the loading
  // state would be over before it could be seen.
  Launch();
  EXPECT_EQ(PlayerManager::GetCurrentState(), PlayerState::Loading);
  EXPECT_EQ(PlayerManager::GetPlayerImage()->path, "Player/LoadingCameo");
  Settle();
  EXPECT_EQ(PlayerManager::GetCurrentState(), PlayerState::SignedIn);
  EXPECT_EQ(PlayFabManager::PlayFabIdentifier(), Account(kMary).playerId);
  // The count began again with the launch, so 0 shows that resuming an account is not reported as
  // a new signup.
  EXPECT_EQ(Outside().cloud.EventCount("User_Signup"), 0);
}

TEST_F(SignIn, WithoutItsPasswordAnAccountStartsSignedOutForThatRunOnly) {
  Purse().AddCurrency(12, false);
  Register(kMary);
  // Empties the keyring in place and keeps its content. The account type stays in the preferences,
  // so the next start finds an account without a password.
  const auto secrets = std::exchange(*world.keyring, {});
  Start();
  EXPECT_EQ(PlayerManager::GetAccountType(), AccountType::Guest);
  EXPECT_EQ(PlayerManager::GetCurrentState(), PlayerState::Guest);
  EXPECT_EQ(PlainWallet::Coins(), 12);
  EXPECT_THAT(Server().Requests(), IsEmpty());

  *world.keyring = secrets;
  // With the secrets back the account resumes, which shows that the run as a guest did not
  // overwrite the stored account type.
  Start();
  EXPECT_TRUE(PlayFabManager::IsLoggedIn());
}

TEST_F(SignIn, SecretsFoundInThePreferencesMoveToTheCredentialStore) {
  AddAccount(kMary);
  // The e-mail address is needed by the first pass only; the Apple pass gets by with its token.
  Stored().SetString("Player.PlayerEmail", kMary);
  for (const auto& [type, key, secret] :
       {std::tuple(AccountType::Email, "Player.PlayerPassword", kPassword),
        std::tuple(AccountType::Apple, "Player.PlayerToken", "apple-token")}) {
    Stored().SetInt("Player.AccountType", static_cast<int>(type));
    Stored().SetString(key, secret);
    Start();
    EXPECT_TRUE(PlayFabManager::IsLoggedIn());
    // The secret keeps its key when it changes stores, and the next line checks that the
    // preferences no longer hold it.
    EXPECT_EQ(world.keyring->at(key), secret);
    EXPECT_FALSE(Leaked(secret));
  }
}

TEST_F(SignIn, WithAppleKeepsTheTokenOnlyUntilSigningOut) {
  PlayerManager::LoginWithAppleSignIn(Note());
  Settle();
  Outside().apple.identity = {.token = "apple-token", .displayName = "Ann"};
  PlayerManager::LoginWithAppleSignIn(Note());
  Settle();
  SystemInfoManager::RunAs(PlatformType::Samsung);
  PlayerManager::LoginWithAppleSignIn(Note());
  Settle();
  // Three calls leave two entries, so one of them ended without a word to its handler.
  EXPECT_THAT(heard, ElementsAre("Apple sign-in is not available on this device", "signed in"));
  EXPECT_TRUE(PlayFabManager::IsLoggedIn());
  EXPECT_FALSE(Leaked("apple-token"));

  PlayerManager::Logout();
  // Signing out must leave no secret behind at all, not just drop the Apple token.
  EXPECT_THAT(*world.keyring, IsEmpty());
}

TEST_F(SignIn, EveryFailureReachesTheDialog) {
  AddAccount(kMary);
  Listen();
  for (const char* request : {"LoginWithEmail", "GetProfile", "GetReadOnlyData"}) {
    // The request's own name serves as the message, so the list below tells which step failed.
    Server().FailNext(request, Scripted::Refusal(request));
    LogIn(kMary);
    // Without this the next pass would not begin from a signed-out state.
    PlayerManager::Logout();
  }
  // Mary has had an account since the first line, so this registration is refused.
  Register(kMary);
  Server().FailNext("SendRecoveryEmail", Scripted::Refusal("no mail"));
  PlayFabManager::SendEmailRecovery(kMary);
  // The second request is made before the first is answered. The first takes the scripted refusal,
  // and the second must still go out.
  PlayFabManager::SendEmailRecovery(kMary);
  Settle();
  EXPECT_THAT(heard,
              ElementsAre("LoginWithEmail", "GetProfile", "GetReadOnlyData",
                          "That e-mail address already has an account", "no mail", "recovery"));
}

TEST_F(SignIn, NoAnswerSignsThePlayerBackIn) {
  AddAccount(kMary);
  for (const char* request :
       {"LoginWithEmail", "GetProfile", "GetReadOnlyData", "GetStatistics", "GetInventory"}) {
    SCOPED_TRACE(request);
    // Held back, the answer arrives only at Release, after the player has signed out. The five
    // requests cover the stages of a login, and at none of them may the late answer revive the
    // session.
    Server().HoldNext(request);
    LogIn(kMary);
    PlayerManager::Logout();
    Server().Release();
    Settle();
    EXPECT_EQ(PlayFabManager::CurrentState(), PlayFabManager::State::Initial);
    EXPECT_EQ(PlayerManager::GetCurrentState(), PlayerState::Guest);
  }
}

TEST_F(SignIn, ThePasswordCheckAsksTheBackend) {
  std::vector<bool> matches;
  const auto check = [&](const std::string& password) {
    PlayerManager::CheckEmailPassword(password, [&](bool matched) { matches.push_back(matched); });
    Settle();
  };
  // Even the right password does not match while the player has no account.
  check(kPassword);
  Register(kMary);
  check("wrong");
  check(kPassword);
  EXPECT_THAT(matches, ElementsAre(false, false, true));
  // A wrong guess must not end the session of the player who is signed in.
  EXPECT_EQ(PlayFabManager::CurrentState(), PlayFabManager::State::Ready);
}

TEST_F(SignIn, TheNameIsReadOutOfTheDisplayName) {
  AddAccount(kMary);
  // An empty name falls back on the part of the address before the @. Otherwise the number before
  // the first hyphen is dropped and the name ends at the next one, so 7-Anne-Marie K gives Anne. A
  // name without a hyphen is taken whole.
  for (const auto& [displayName, name] : {std::pair("", "mary"),
                                          {"412-Mary S", "Mary S"},
                                          {"7-Anne-Marie K", "Anne"},
                                          {"Plain", "Plain"}}) {
    Account(kMary).displayName = displayName;
    LogIn(kMary);
    EXPECT_EQ(PlayerManager::GetPlayerName(), name);
    PlayerManager::Logout();
  }
}

TEST_F(SignIn, TheDisplayNameIsANumberTheFirstNameAndAnInitial) {
  Register(kMary);
  // The initial is a whole character and not a byte, which matters for Å with its two bytes in
  // UTF-8. Two blanks in a row leave the second word empty, so no initial follows.
  for (const auto& [name, pattern] : {std::pair("Mary", "[0-9]+-Mary"),
                                      {"Christopher Alexander", "[0-9]+-Christopher A"},
                                      {"Zoë Ångström", "[0-9]+-Zoë Å"},
                                      {"Two  Blanks", "[0-9]+-Two"}}) {
    PlayerManager::UpdatePlayerName(name);
    PlayFabManager::UpdatePlayerName();
    Settle();
    EXPECT_THAT(Account(kMary).displayName, MatchesRegex(pattern));
  }

  PlayerManager::UpdatePlayerName(EncodeUtf8(std::u32string(40, U'é')));
  // The first attempt is turned down as not available, so the name checked below can only come
  // from another attempt.
  Server().FailNext("UpdateDisplayName", {.code = Backend::kNameNotAvailable});
  Server().SetLatency(3);
  // Started just before the name update, so that with slow answers the two requests overlap.
  Purse().AddCurrency(1, true);
  PlayFabManager::UpdatePlayerName();
  Settle();
  // The limit of 25 counts characters and includes the number and its hyphen. Cutting by bytes
  // could split an é and fail the next check.
  EXPECT_EQ(CharacterCount(Account(kMary).displayName), 25U);
  EXPECT_TRUE(Account(kMary).displayName.ends_with("é"));
}

TEST_F(SignIn, WithFacebookBringsNamePictureAndAccount) {
  ConnectFacebook(ann);
  EXPECT_THAT(heard, ElementsAre("signed in"));
  EXPECT_EQ(PlayerManager::GetAccountType(), AccountType::Facebook);
  EXPECT_EQ(PlayerManager::GetPlayerName(), "Ann");
  EXPECT_FALSE(PlayerManager::GetPlayerImage()->encoded.empty());
  EXPECT_TRUE(PlayFabManager::IsLoggedIn());
  EXPECT_EQ(Outside().social.paths.back(), "/me/picture?g&width=128&height=128&redirect=false");

  // The picture is already there, so asking again must not add a request to the one counted.
  SharedInstance<FacebookManager>()->LoadPicture(FacebookManager::CurrentUser(), {});
  EXPECT_EQ(Outside().social.Count("/me/picture"), 1);
}

TEST_F(SignIn, WithFacebookResumesByItself) {
  ConnectFacebook(ann);
  // Each pass looks 0.2 seconds before the expected moment and 0.8 after it. A remembered login is
  // back between 1.8 and 2.8 seconds after the launch, a forgotten one between 12.8 and 13.8.
  for (const auto& [remembered, seconds] : {std::pair(true, 2.0f), {false, 13.0f}}) {
    Launch();
    // The launch brought a new social network double, so its user has to be set again.
    Outside().social.user = ann;
    Outside().social.loggedIn = remembered;
    game->Run(seconds - 0.2f);
    EXPECT_EQ(PlayerManager::GetCurrentState(), PlayerState::Loading);
    game->Run(1);
    EXPECT_EQ(PlayerManager::GetCurrentState(), PlayerState::SignedIn);
  }
}

TEST_F(SignIn, WithFacebookRightAfterTheLaunchWaitsForTheSdk) {
  Outside().social.user = ann;
  PlayerManager::LoginWithFacebook(Note());
  // Coming back to the foreground starts the SDK once more.
  game->Run(0.5f);
  // Pausing and resuming while the login is still waiting must neither lose it nor answer it
  // twice.
  game->GetEngine().SetPaused(true);
  game->GetEngine().SetPaused(false);
  game->RunUntil([&] { return !heard.empty(); });
  EXPECT_THAT(heard, ElementsAre("signed in"));
  EXPECT_EQ(Outside().social.Requests().front(), "Initialize");
  // Looks at every frame of the next three seconds, since a second start of the SDK could switch
  // Facebook off for a moment only.
  game->FrameEnded.connect([] { ASSERT_TRUE(FacebookManager::IsFacebookEnabled()); });
  game->Run(3);
}

TEST_F(SignIn, WithFacebookCanBeCancelledOrFail) {
  game->Run(1.5f);
  Outside().social.user = ann;
  Outside().social.cancels = true;
  PlayerManager::LoginWithFacebook(Note());
  // This call joins the login under way, and its handler must be answered as well.
  PlayerManager::LoginWithFacebook(Note());
  Settle();
  EXPECT_THAT(heard, ElementsAre("Cancelled", "Cancelled")) << "also for the one who only waited";
  EXPECT_EQ(PlayerManager::GetCurrentState(), PlayerState::Guest);

  Outside().social.cancels = false;
  // The login itself succeeds this time and only the profile fails, which must still leave a guest
  // behind.
  Outside().social.FailNext("/me", Scripted::Refusal("no profile"));
  ConnectFacebook(ann);
  EXPECT_EQ(heard.back(), "no profile");
  EXPECT_EQ(PlayerManager::GetCurrentState(), PlayerState::Guest);
  EXPECT_EQ(PlayerManager::GetAccountType(), AccountType::Guest);

  // For an account that is already a Facebook one, the same lack of a user gives Offline and not
  // Guest.
  PlayerManager::UpdateAccountType(AccountType::Facebook);
  Outside().social.LogOut();
  Outside().social.user.reset();
  PlayerManager::LoginWithFacebook(Note());
  Settle();
  EXPECT_EQ(PlayerManager::GetCurrentState(), PlayerState::Offline);
}

// A passing failure must not turn the account into a guest's.
TEST_F(SignIn, WithFacebookWaitingOnAFailedSignInKeepsTheAccount) {
  ConnectFacebook(ann);
  Start();
  game->Run(1.5f);
  Outside().social.user = ann;
  // Only the first login takes this timeout. The one waiting behind it tries again and succeeds,
  // so the two handlers hear different things.
  Outside().social.FailNext("LogIn", Scripted::TimeOut());
  heard.clear();
  PlayerManager::LoginWithFacebook(Note());
  PlayerManager::LoginWithFacebook(Note());
  Settle();
  EXPECT_THAT(heard, ElementsAre("The server did not answer", "signed in"));
  EXPECT_EQ(PlayerManager::GetAccountType(), AccountType::Facebook);
  EXPECT_EQ(PlayerManager::GetCurrentState(), PlayerState::Loading);
  Start();
  EXPECT_EQ(PlayerManager::GetAccountType(), AccountType::Facebook);
}

TEST_F(SignIn, WithFacebookFinishesAfterItsDialogHasGone) {
  game->Run(1.5f);
  Outside().social.user = ann;
  auto dialog = std::make_unique<sigc::trackable>();
  // The slot is tied to the dialog, so destroying the dialog disconnects it. The sign-in goes on,
  // and its result finds nobody to call.
  FacebookManager::Signin(sigc::track_object(Note(), *dialog));
  dialog.reset();
  Settle();
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_TRUE(FacebookManager::IsFacebookEnabled());
}

TEST_F(SignIn, AnotherFacebookUserGetsNothingOfTheLast) {
  ConnectFacebook(ann);
  // Gives Ann something that would show if it were carried over to Bob.
  StatisticsAccessLayer::RecordExperience(100);
  Settle();
  PlayerManager::Logout();
  ConnectFacebook(bob);
  EXPECT_EQ(PlayerManager::GetPlayerName(), "Bob");
  EXPECT_EQ(PlayerManager::GetExperience(), 0);
  EXPECT_EQ(PlainWallet::Coins(), 0);
}

TEST_F(SignIn, TheAccessTokenStaysOutOfTheDebugLog) {
  // With the manager of the start still there, the debug one would be the surplus one. Now it
  // takes over, and the second one causes the warning.
  SharedInstance<FacebookManager>()->GetNode().Destroy();
  game->Scene().AddChild("Debug").AddComponent<FacebookManager>(true);
  game->Scene().AddChild("Second").AddComponent<FacebookManager>();
  ConnectFacebook(ann);
  EXPECT_TRUE(Logged("Facebook manager is being initialized more than once"));
  EXPECT_TRUE(Logged("SigningIn -> SignedIn"));
  EXPECT_FALSE(Leaked(ScriptedSocialNetwork::TokenOf(ann)));
}

TEST_F(SignIn, SharingAsksForItsPermissionFirst) {
  ConnectFacebook(ann);
  bool shared = false;
  FacebookManager::ShareScreenShot("31!", "jpeg", [&](bool succeeded) { shared = succeeded; });
  Settle();
  EXPECT_TRUE(shared);
  // One login is the sign-in, the other asks for the permission to share.
  EXPECT_EQ(Outside().social.Count("LogIn"), 2);
  // The format is given as jpeg, but the file name ends in jpg.
  EXPECT_THAT(Outside().social.lastForm.at(0).fileName, MatchesRegex("Halcyra[0-9]+\\.jpg"));
}

TEST_F(SignIn, ToTheGameServicesHappensAtTheStart) {
  EXPECT_TRUE(Logged("GameCenterManager, failed to authenticate with Game Center."));

  // The manager of the start has already failed for want of a user, so a new one has to make the
  // attempt.
  SharedInstance<GameCenterManager>()->GetNode().Destroy();
  Outside().gameServices.user = {.id = "g1", .name = "Ann"};
  Outside().gameServices.achievements = {{"first"}, {"second"}};
  Outside().gameServices.scores["wins"] = 4;
  game->Scene().AddChild("Again").AddComponent<GameCenterManager>();
  // Reported before the sign-in has been answered, so the score has to wait. It is added to the
  // one on the server: 4 and 3 make 7.
  GameCenterManager::ReportLeaderboardScore("wins", 3, true);
  Settle();
  EXPECT_TRUE(Logged("GameCenterManager, received 2 achievements"));
  EXPECT_EQ(GameCenterManager::UserName(), "Ann");
  EXPECT_EQ(Outside().gameServices.scores["wins"], 7);
}

}  // namespace
}  // namespace tarnwick
