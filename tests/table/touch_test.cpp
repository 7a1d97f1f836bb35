/*
 * Drives an open table with single pointer phases and whole gestures, then reads the outcome from
 * the board, the hands and the places of the cards. Touch covers how a press, a path and a release
 * turn into a tap, a move or a card put back. LocalMove covers moves that come at the wrong
 * moment, partly by calling the handlers of the view and the script directly. Both names are
 * aliases of one fixture, so they differ in suite name alone. A test that loops over cases opens
 * the table again to start from a known board.
 */
#include "services/build/system_info.h"
#include "services/storage/settings_access_layer.h"
#include "table/table_test.h"

namespace tarnwick {
namespace {

using Phase = PointerInput::Phase;
using Touch = TableTest;
using LocalMove = TableTest;

// The limit between a tap and a drag lies between 19 and 21 units. A path of 21 that ends on no
// target leaves the hand alone and returns the card to its exact point, while one of 19 plays the
// card.
TEST_F(Touch, AShortDragIsATapAndALongerOneThatEndsNowhereGoesBack) {
  Open(Arrangement{});
  game_.Tap("Deck");
  player_.Wait();
  const Vec2 point = player_.PointOn("3D");
  game_.Drag(point, point + Vec2(21, 0));
  player_.Wait();
  EXPECT_EQ(Hand(), "2C,3D,9S,6H");
  EXPECT_EQ(player_.PointOn("3D"), point);

  // There is no wait before the check: the board has taken the discard once the gesture is over,
  // whatever is still being shown.
  game_.Drag(point, point + Vec2(19, 0));
  EXPECT_EQ(Hand(), "2C,9S,6H");
}

// The path is 16 units, short enough for a tap by the limit in the test above, but it starts 8
// inside the pile's right edge and ends 8 outside. The release off the card is what turns it into
// a put-back instead of a pick.
TEST_F(Touch, AShortDragThatSlipsOffItsCardPutsTheCardBack) {
  Open(Arrangement{});
  const Vec2 pile = At("Card 5H");
  const Vec2 edge = At("Pile") + Vec2(game_.Find("Pile")->Size().x / 2, 0);
  game_.Send(Phase::Down, edge - Vec2(8, 0));
  game_.Send(Phase::Move, edge + Vec2(8, 0));
  game_.Frame();
  // Proves that the card did follow the finger. Without this, the last check would also pass for a
  // card that had not moved at all.
  EXPECT_NE(At("Card 5H"), pile);
  game_.Send(Phase::Up, edge + Vec2(8, 0));
  game_.Run(1);
  EXPECT_EQ(Board().Stage(), GameStage::Pick);
  EXPECT_EQ(At("Card 5H"), pile);
}

TEST_F(Touch, ADrawnCardMustReachTheHandAndBeClearOfThePile) {
  Open(Arrangement{});
  const Vec2 deck = At("Card 6H");
  // The second drop shares the pile's x, so it tests a card let go straight in line with the pile.
  // Neither drop may change the stage, which lets the second gesture start from the same board.
  for (const Vec2 drop : {Vec2(-600, 300), Vec2(At("Pile").x, -150)}) {
    game_.Drag(deck, drop);
    game_.Run(1);
    EXPECT_EQ(Board().Stage(), GameStage::Pick);
    EXPECT_EQ(At("Card 6H"), deck);
    EXPECT_GT(player_.GetTable().discardHighlight->Alpha(), 0) << "both piles are offered again";
  }
}

// The last argument of Send names the finger. Finger 1 holds the deck's card over the hand while
// the default finger tries to tap and then drag the pile.
TEST_F(Touch, ASecondFingerDoesNothingDuringADrag) {
  Open(Arrangement{});
  game_.Send(Phase::Down, At("Deck"), 1);
  game_.Send(Phase::Move, At("Bottom seat hand"), 1);
  game_.TapAt(At("Pile"));
  game_.Drag(At("Pile"), At("Bottom seat hand"));
  EXPECT_EQ(Board().Stage(), GameStage::Pick);
  // The hand is still lit as a target, so the first drag has survived the second finger.
  EXPECT_GT(player_.GetTable().handHighlight->Alpha(), 0);

  // Finger 1's release completes its own pick: the fourth card is the deck's 6H and not the pile's
  // 5H.
  game_.Send(Phase::Up, At("Bottom seat hand"), 1);
  game_.Frame();
  EXPECT_EQ(Hand(), "2C,3D,9S,6H");
}

// Taking the 3H leaves 2H and 4H on the left, so the discard has to fill that hand. Dragging the
// 9S to the right hand is refused and the stage stays at Discard; a plain tap needs no target and
// sends the card to the left.
TEST_F(Touch, ASwitchDiscardGoesOnlyToTheHandThatIsShort) {
  Open(Arrangement{.variant = GameVariant::Switch});
  game_.TapAt(player_.PointOn("3H"));
  player_.Wait();
  game_.Drag(player_.PointOn("9S"), At("Right hand"));
  player_.Wait();
  EXPECT_EQ(Board().Stage(), GameStage::Discard);
  game_.TapAt(player_.PointOn("9S"));
  EXPECT_EQ(Board().LeftHand().ToShortString(), "2H,4H,9S");
}

TEST_F(Touch, TheCardsFollowAResizedWindowAndTheChosenSpeed) {
  Open(Arrangement{.variant = GameVariant::Banking});
  game_.GetEngine().SetScreenSize({1024, 768});
  EXPECT_NEAR(At("Card 3D").y, At("Bottom seat hand").y, 30);

  // The table is already open when the speed changes, so the fans have to take the new durations
  // from the setting while in use, not just when they are built.
  SettingsAccessLayer::UpdateGameSpeed(GameSpeed::Zippy);
  EXPECT_EQ(player_.GetTable().deckFan->settings.duration, 0.3f);
  EXPECT_EQ(player_.GetTable().widowFan->settings.duration, 0.5f);
}

TEST_F(Touch, TheEditorsHintBouncesTheCardToDiscard) {
  SystemInfoManager::RunAs(PlatformType::Editor);
  Open(Arrangement{.difficulty = Difficulty::Easy,
                   .hands = {"9H,3D,KH", "4C,5D,10S", "6C,7D,JS", "8C,2D,QS"}});
  game_.Tap("Deck");
  player_.Wait();
  // The resting height is read after the draw has settled, since the hand makes room for the
  // fourth card and the bounce is measured from here.
  const float rest = At("Card 3D").y;
  game_.Tap("Hint");
  game_.Run(0.4f);
  EXPECT_GT(At("Card 3D").y, rest + 50);
  EXPECT_EQ(Board().Configuration().Difficulty(), Difficulty::Easy);
}

// Each first move hands the turn to seat 1. The controls that follow must then leave the presented
// move, that seat's cards and the joker balance as they were.
TEST_F(LocalMove, NoControlMovesForAComputerSeatAfterAKnockASwapOrARefresh) {
  for (const MoveType first : {MoveType::Knock, MoveType::Swap, MoveType::Refresh}) {
    Open(Arrangement{.variant = GameVariant::Switch});
    if (first == MoveType::Knock) player_.Make(*Board().CreateKnockMove());
    if (first == MoveType::Swap) player_.Make(*Board().CreateSwapMove(HandSelectSource::Left));
    if (first == MoveType::Refresh) {
      player_.Make(*Board().CreateRefreshMove(HandSelectSource::Left, true));
    }
    const MovePtr presented = player_.GetView().PresentedMove();

    player_.GetView().KnockButtonClicked();
    player_.Script().RightSwapButtonTapped();
    player_.Script().RightRefreshButtonTapped();
    player_.Script().ConfirmJokerTapped();
    game_.TapAt(player_.PointOn("8H"));

    // Compares pointers, so even a second move of the same type would be noticed.
    EXPECT_EQ(player_.GetView().PresentedMove(), presented);
    EXPECT_EQ(Board().CurrentPlayerId(), 1);
    EXPECT_EQ(Hand(1), "4C,5D,10S");
    EXPECT_EQ(CurrencyManager::CurrentJokerBalance(), 2);
  }
}

TEST_F(LocalMove, AJokerCannotBeConfirmedAfterThePick) {
  Open(Arrangement{});
  game_.Tap("Joker button");
  game_.Tap("Deck");
  EXPECT_FALSE(game_.Sees("Confirm joker"));
  player_.Wait();
  // The button is gone by now, so the handler is called directly, to show that the refusal does
  // not rest on hiding the button.
  player_.Script().ConfirmJokerTapped();
  EXPECT_EQ(Hand(), "2C,3D,9S,6H");
  EXPECT_EQ(CurrencyManager::CurrentJokerBalance(), 2);
}

TEST_F(LocalMove, ACardWhoseMoveTheBoardRefusesGoesBack) {
  Open(Arrangement{.variant = GameVariant::Banking});
  player_.Make(*Board().CreatePickMoveFromWidow(Board().Widow()[0]));
  player_.Wait();
  // Connected after the first widow pick, so the count starts with the move that the board is
  // going to refuse.
  int raised = 0;
  player_.GetView().MoveHandler.connect([&](const void*, const MovePtr&) { ++raised; });
  const Vec2 point = player_.PointOn("3H");
  game_.Send(Phase::Down, point);
  game_.Send(Phase::Move, At("Bottom seat hand"));
  game_.Frame();
  // Closes the widow while its 3H is in the air: the move was allowed at the press and is no
  // longer allowed at the release.
  Board().EndWidowPicks();
  game_.Send(Phase::Up, At("Bottom seat hand"));
  game_.Run(1);

  EXPECT_EQ(Hand(), "2C,3D,9S,2H");
  EXPECT_EQ(player_.PointOn("3H"), point);
  EXPECT_EQ(raised, 0) << "a refused move is not raised";
  game_.TapAt(player_.PointOn("2C"));
  EXPECT_EQ(Hand(), "3D,9S,2H") << "the turn goes on";
  EXPECT_EQ(raised, 1);
}

// Finger 1 carries the pile's card while another finger knocks. The knock wins, so the later
// release over the hand must not add a fourth card.
TEST_F(LocalMove, ACardInTheAirGoesBackWhenAnotherFingerKnocks) {
  Open(Arrangement{});
  const Vec2 pile = At("Card 5H");
  game_.Send(Phase::Down, pile, 1);
  game_.Send(Phase::Move, At("Bottom seat hand"), 1);
  game_.Tap("Knock button");
  game_.Send(Phase::Up, At("Bottom seat hand"), 1);
  game_.Frame();
  EXPECT_EQ(Hand(), "2C,3D,9S");
  EXPECT_EQ(At("Card 5H"), pile);
}

TEST_F(LocalMove, DealsJokersAndWidowExchangesArePresentedAlone) {
  const auto pesterWhilePresenting = [this] {
    const MovePtr move = player_.GetView().PresentedMove();
    // Without a move under way the loop below could end at once and prove nothing.
    ASSERT_TRUE(move);
    while (player_.GetView().PresentedMove() == move) {
      ASSERT_TRUE(player_.Script().MoveInProgress());
      // Read anew for each frame, because the check is that the calls below change nothing, not
      // that the hand stays the same throughout the presentation.
      const std::string hand = Hand();
      player_.GetView().KnockButtonClicked();
      player_.GetView().ApplyEndRoundTap();
      player_.Script().ConfirmJokerTapped();
      player_.GetView().MoveHandler(nullptr, Board().PossibleMoves().front());
      ASSERT_EQ(player_.GetView().PresentedMove(), move);
      ASSERT_EQ(Hand(), hand);
      game_.Frame();
    }
  };
  // Opened by variant and without the fixture's wait, so that the deal itself is still being
  // presented.
  OpenTable(game_, GameVariant::Regular);
  pesterWhilePresenting();

  Open(Arrangement{});
  player_.Make(*Board().CreateJokerMove());
  pesterWhilePresenting();
  // One joker is spent for the one move, although a confirmation was tried in every frame of its
  // presentation.
  EXPECT_EQ(CurrencyManager::CurrentJokerBalance(), 1);

  Open(Arrangement{.variant = GameVariant::Banking});
  for (int pick = 0; pick < 2; ++pick) {
    player_.Make(*Board().CreatePickMoveFromWidow(Board().Widow()[0]));
    pesterWhilePresenting();
  }
  player_.Make(*Board().DiscardMoveWithCard(*Board().HandForPlayerId(0)[0]));
  pesterWhilePresenting();
  // Two picks turn three cards into five, so after one discard there are four and another is still
  // due.
  EXPECT_EQ(Board().Stage(), GameStage::WidowDiscard);
}

}  // namespace
}  // namespace tarnwick
