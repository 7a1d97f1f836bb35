// Two whole games that share one account on a real server.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "economy/currency/currency_manager.h"
#include "platform/net/server_backend.h"
#include "services/account/play_fab_manager.h"
#include "services/storage/statistics_access_layer.h"
#include "support/game/menu_player.h"
#include "support/network/real_server.h"
#include "support/network/waiting.h"

namespace tarnwick {
namespace {

constexpr const char* kEmail = "wren@example.org";
constexpr const char* kPassword = "lakeside";

// Of the game that is current.
std::string Progress() {
  const auto count = [](StatisticType type) {
    return StatisticsAccessLayer::GetStatistic(GameVariant::Banking, type, Difficulty::Hard);
  };
  // Everything goes into one string, so a single comparison covers all eight values and a mismatch
  // prints both sides in full.
  return fmt::format("won {} of {}, {} XP, {} coins, {} chips, {} jokers, Banking {}, Switch {}",
                     count(StatisticType::Victory), count(StatisticType::GameCount),
                     StatisticsAccessLayer::GetExperience(), CurrencyManager::CurrentBalance(),
                     CurrencyManager::CurrentChipsBalance(), CurrencyManager::CurrentJokerBalance(),
                     CurrencyManager::IsPurchaseUnlocked(UnlockType::Banking),
                     CurrencyManager::IsPurchaseUnlocked(UnlockType::Switch));
}

class TwoDevices : public testing::Test {
 protected:
  std::unique_ptr<Game> Launch(Game::Setup setup) const {
    // The setup is a copy, so replacing its beforeStart leaves the caller's setup as it was. The
    // callback captures the fixture, which outlives the games because they are locals of the test
    // body.
    setup.beforeStart = [this](Game& game) {
      const auto backend = std::make_shared<ServerBackend>(server.Url());
      Runtime::Current().Provide<Backend>(backend);
      // The slot refers to the backend without owning it, so the backend has to live as long as
      // this signal can fire.
      game.GetEngine().Polled.connect(sigc::mem_fun(*backend, &ServerBackend::Poll));
    };
    return std::make_unique<Game>(setup);
  }

  // The server answers in real time, which the game's own patience does not measure.
  static bool Reaches(Game& game, const std::function<bool()>& state) {
    // A frame runs before each look at the state, which could not change if the game stood still.
    return WaitUntil([&] {
      game.Frame();
      return state();
    });
  }

  // Fields are typed in the order in which Tab walks the form. A Tab also follows the last one, so
  // Return is pressed when the focus has already moved on from it.
  static bool Submit(Game& game, std::initializer_list<const char*> buttons,
                     std::initializer_list<const char*> fields) {
    for (const char* button : buttons) game.Tap(button);
    for (const char* text : fields) {
      game.Type(text);
      game.Press(Key::Tab);
    }
    game.Press(Key::Return);
    return Reaches(game, [&] { return game.Sees("Signed in with e-mail"); });
  }

  // CurrentState takes no game, so the game passed in must be the current one. A state that is
  // Ready already counts too.
  static bool Synchronises(Game& game) {
    return Reaches(game,
                   [] { return PlayFabManager::CurrentState() == PlayFabManager::State::Ready; });
  }

  RealServer server;
};

// The desk earns progress as a guest and registers, the laptop signs in and plays on, and the desk
// then has to show what the laptop did.
TEST_F(TwoDevices, ProgressFollowsTheAccountThereAndBack) {
  const Game::Setup first = ReturningPlayer({}, [] {
    StatisticsAccessLayer::UpdateGameStatistics(GameVariant::Banking, Difficulty::Hard, true);
    CurrencyManager::AddCurrency(200, false);
    CurrencyManager::AddJokers(7, false);
    CurrencyManager::UnlockPurchase(UnlockType::Banking, false);
  });
  // No progress is prepared here, so whatever the laptop shows later has come from the account.
  const Game::Setup second = ReturningPlayer({.device = {.seed = 2}});

  auto desk = Launch(first);
  const std::string asGuest = Progress();
  ASSERT_TRUE(Submit(*desk, {"Profile", "Continue with e-mail", "Register"},
                     {kEmail, kPassword, kPassword, "Wren"}));
  ASSERT_TRUE(Synchronises(*desk));
  // The laptop is expected to show this name, so the row must be on the server before it signs in.
  ASSERT_TRUE(
      Reaches(*desk, [&] { return !server.Query("SELECT name FROM display_names").empty(); }));
  EXPECT_EQ(Progress(), asGuest);
  // Taken before the laptop plays, so the desk can learn of that play only through the server.
  const Game::Setup deskAgain = desk->NextLaunch();

  const auto laptop = Launch(second);
  ASSERT_TRUE(Submit(*laptop, {"Profile", "Continue with e-mail"}, {kEmail, kPassword}));
  ASSERT_TRUE(Synchronises(*laptop));
  EXPECT_EQ(Progress(), asGuest);
  EXPECT_TRUE(laptop->Sees("Wren"));

  // These changes make the laptop's progress differ from the guest's, so a desk that merely kept
  // its old values would fail the last comparison.
  StatisticsAccessLayer::UpdateGameStatistics(GameVariant::Banking, Difficulty::Hard, false);
  StatisticsAccessLayer::RecordExperience(40);
  CurrencyManager::SpendChips(150, false);
  ASSERT_TRUE(CurrencyManager::UnlockPurchase(UnlockType::Switch, true));
  ASSERT_TRUE(Synchronises(*laptop));
  const std::string onLaptop = Progress();

  // Without the reset the new game would be built while the old one still lived, since an
  // assignment destroys the old object last.
  desk.reset();
  desk = Launch(deskAgain);
  ASSERT_TRUE(Synchronises(*desk));
  EXPECT_EQ(Progress(), onLaptop);
}

}  // namespace
}  // namespace tarnwick
