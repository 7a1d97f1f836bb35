/*
 * Follows the joker from its introduction to its use and to the store. One group of tests starts
 * with jokers available and checks what spending one does to the hand, the balance and the pile.
 * The other starts with the joker locked and checks when the introduction appears, what it grants
 * and which games it waits for.
 */
#include "economy/store/store_manager.h"
#include "services/account/player_manager.h"
#include "services/storage/statistics_access_layer.h"
#include "table/dialogs/table_alerts.h"
#include "table/table_test.h"

namespace tarnwick {
namespace {

using Jokers = TableTest;

class JokerIntroduction : public TableTest {
 protected:
  // Set before any table opens: a locked joker, none in stock and the experience of level 2 are
  // the state in which the introduction is due.
  JokerIntroduction() {
    CurrencyManager::SetJokerUnlocked(false);
    CurrencyManager::SetJokerBalance(0);
    StatisticsAccessLayer::RecordExperience(PlayerManager::ExperienceForLevel(2));
  }
};

TEST_F(Jokers, OneIsSpentWhenConfirmedAndWithNoneLeftTheButtonOpensTheStore) {
  CurrencyManager::SetJokerBalance(1);
  Open(Arrangement{});
  game_.Tap("Joker button");
  game_.Tap("Cancel joker");
  EXPECT_EQ(CurrencyManager::CurrentJokerBalance(), 1);
  player_.Make(*Board().CreateJokerMove());
  // The joker comes on top of the three cards, so the hand holds four until one is thrown away.
  EXPECT_EQ(Hand(), "2C,3D,9S,2J");
  EXPECT_TRUE(game_.Sees("Joker plus"));

  Open(Arrangement{});
  game_.Tap("Joker button");
  EXPECT_TRUE(game_.FindLive<StoreManager>());
  EXPECT_FALSE(game_.Sees("Confirm joker"));
}

TEST_F(Jokers, InSwitchTheCardThrownAwayCanBeSeenOnAPile) {
  Open(Arrangement{.variant = GameVariant::Switch});
  player_.Make(*Board().CreateJokerMove());
  player_.Wait();
  game_.TapAt(player_.PointOn("9S"));
  player_.Wait();
  EXPECT_EQ(Hand(), "2C,3D,2J");
  // Asserted, because the fan is dereferenced on the next line.
  ASSERT_TRUE(player_.GetTable().discardFan);
  const CardFanController& pile = *player_.GetTable().discardFan;
  ASSERT_EQ(pile.Count(), 1);
  EXPECT_EQ(pile.LastCard()->Card()->ToShortString(), "9S");
  EXPECT_EQ(pile.LastCard()->State(), CardState::FaceUp);
  EXPECT_TRUE(game_.Sees("Card 9S"));
}

TEST_F(JokerIntroduction, DealsAHandThatItsJokerMakesThirtyOneAndGrantsTwoOnce) {
  OpenTable(game_, GameVariant::Regular);
  EXPECT_FALSE(game_.Sees("Joker button"));
  game_.Tap("Play the joker");
  game_.FindLive<PowerupIntroDialog>()->PowerupSelectionDone();
  player_.Wait();

  EXPECT_EQ(Board().ScoreForPlayerId(0), 31);
  EXPECT_EQ(Board().HandForPlayerId(0).Count(), 4);
  // The joker that was just played does not come out of the two that are granted.
  EXPECT_EQ(CurrencyManager::CurrentJokerBalance(), 2);
  EXPECT_TRUE(game_.Sees("Joker button"));
  EXPECT_FALSE(game_.CanTap("Joker button"));
}

TEST_F(JokerIntroduction, WaitsForAVariantThatItsDealFits) {
  for (const GameVariant variant : {GameVariant::Banking, GameVariant::Switch}) {
    OpenTable(game_, variant);
    player_.PlayRound();
    EXPECT_FALSE(game_.Sees("Joker button"));
    // Still locked after a full round, so the introduction is put off and not used up.
    EXPECT_FALSE(CurrencyManager::IsJokerUnlocked());
  }
}

TEST_F(JokerIntroduction, WaitsForTheLocalPlayersTurn) {
  OpenTable(game_, Arrange({.current = 2}));
  game_.WaitFor("Play the joker");
  // The game was opened on seat 2, so the turn has to come round to the local player before the
  // offer appears.
  EXPECT_EQ(Board().CurrentPlayerId(), 0);
  game_.Tap("Play the joker");
  EXPECT_EQ(Hand(), "2C,3D,9S,2J");
}

TEST_F(JokerIntroduction, BeforeAnOnlineGameLeavesByItselfAndGrantsTwoOnce) {
  OpenTable(game_, GameVariant::Regular, GameType::Online);
  game_.Run(14.8f);
  EXPECT_FALSE(CurrencyManager::IsJokerUnlocked());
  // Brings the wait to 15.1 seconds, just past the moment when the alert leaves by itself.
  game_.Run(0.3f);
  // A tap that comes when the alert has already run out must not grant again: the balance has to
  // be 2, not 4.
  game_.FindLive<JokerIntroAlert>()->ContinueButtonTapped();
  game_.WaitFor("Joker button", 2);
  game_.Run(1);
  EXPECT_EQ(CurrencyManager::CurrentJokerBalance(), 2);
}

}  // namespace
}  // namespace tarnwick
