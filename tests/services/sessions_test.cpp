// One login at a time, each for its own account, and a session that ends when the player goes.
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "services/account/play_fab_manager.h"
#include "services/account/player_manager.h"
#include "services/services_game.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

constexpr const char* kMary = "mary@tarnwick.example";
constexpr const char* kTom = "tom@tarnwick.example";

class Sessions : public ServicesTest {
 protected:
  // Each test begins as a guest with nothing on its way.
  void SetUp() override { Start(); }

  // Hears what the account dialog would.
  void Listen() {
    PlayFabManager::PlayFabManagerSynchronized().connect(
        [this] { heard.emplace_back("synchronized"); });
    PlayFabManager::PlayFabManagerLoginError().connect(
        [this](const std::string& message) { heard.push_back(message); });
  }

  std::vector<std::string> heard;
};

TEST_F(Sessions, ALoginQueuedBehindAnotherRunsForItsOwnAccountAndItsCallerHearsHowItWent) {
  // The balances differ so that the 4 expected below can only be Tom's.
  AddAccount(kMary).inventory.currencies["CO"] = 9;
  AddAccount(kTom).inventory.currencies["CO"] = 4;
  Listen();
  struct Case {
    std::optional<std::string> firstFails;
    std::vector<std::string> heard;
  };
  // Each pass queues Mary's login and then Tom's. In the first both synchronise; in the second
  // Mary's refusal is heard, and Tom's login must still run.
  for (const Case& test : {Case{std::nullopt, {"synchronized", "synchronized"}},
                           Case{"no such account", {"no such account", "synchronized"}}}) {
    SCOPED_TRACE(test.firstFails.value_or("first succeeds"));
    if (test.firstFails) Server().FailNext("LoginWithEmail", Scripted::Refusal(*test.firstFails));
    // There is no Settle here, so Tom's login is asked for while this one is unanswered.
    PlayFabManager::LoginEmailAccount(kMary, kPassword, true);
    LogIn(kTom);
    EXPECT_EQ(heard, test.heard);
    EXPECT_EQ(PlayFabManager::PlayFabIdentifier(), Account(kTom).playerId);
    EXPECT_EQ(PlainWallet::Coins(), 4);
    PlayerManager::Logout();
    // The listeners stay connected, so the next pass would otherwise begin with the old entries.
    heard.clear();
  }

  Server().FailNext("LoginWithEmail", Scripted::Refusal("wrong password"));
  PlayFabManager::LoginEmailAccount(kMary, kPassword, true);
  // The queued login is of another kind and creates its account, so the refusal is the only thing
  // heard.
  PlayFabManager::LoginWithApple("apple-ann");
  Settle();
  EXPECT_THAT(heard, ElementsAre("wrong password")) << "a new account is not synchronised";
  EXPECT_EQ(PlayFabManager::PlayFabIdentifier(), Account("apple-ann").playerId);
}

// A copy of the token must open nothing once the player has gone, whatever became of the request.
TEST_F(Sessions, SigningOutOrInAsAnotherEndsTheSessionWhateverTheServerAnswers) {
  AddAccount(kMary);
  AddAccount(kTom);
  const auto isSignedIn = [this] {
    bool answered = false;
    // This asks the backend directly, past the manager, so success depends on whether the session
    // is still accepted. The callback writes to a local, hence the Settle before returning.
    Server().GetStatistics([&](const Result<Backend::Amounts>& result) { answered = !!result; });
    Settle();
    return answered;
  };
  for (const ServiceError& failure : {Scripted::Refusal(), Scripted::TimeOut()}) {
    LogIn(kMary);
    Server().FailNext("Logout", failure);
    PlayerManager::Logout();
    EXPECT_FALSE(isSignedIn());

    PlayFabManager::LoginEmailAccount(kMary, kPassword, false);
    // This failure meets the logout that Tom's login causes for Mary, not a call to Logout.
    Server().FailNext("Logout", failure);
    LogIn(kTom);
    PlayerManager::Logout();
    EXPECT_FALSE(isSignedIn());
  }
  // Each of the two passes makes three: Mary's logout, the change from Mary to Tom, and Tom's
  // logout.
  EXPECT_EQ(Server().Count("Logout"), 6);
}

}  // namespace
}  // namespace tarnwick
