/*
 * Drives card lists, dialogs and a pie chart inside a headless game and checks what can be seen,
 * tapped or read from their nodes and meshes. The fixture holds the game and one card list for a
 * test; ShowCards fills that list and runs a frame, and Order then reads the scene's cards back as
 * a string. Dialogs are created in the scene or beneath another dialog's node, and run on the
 * game's clock, so tests let time pass before they look at the result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/headless/headless.h"
#include "widgets/card_list.h"
#include "widgets/dialog.h"
#include "widgets/pie_chart.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

// The name goes on the card's node, which is where Order reads it and what CanTap is asked for.
View Card(const std::string& name, CardSize size) {
  return MainMenuCard::Create(MenuCardType::Promo, size, kBlack).Named(name);
}

class Widgets : public testing::Test {
 protected:
  // Big cards are A, B, ...; small ones a, b, ...; promotions P and p.
  CardList& ShowCards(int big, int small, std::size_t firstDualIndex = 1) {
    CardList::Cards cards{.firstDualIndex = firstDualIndex,
                          .smallPromotion = [] { return Card("p", CardSize::Small); },
                          .bigPromotion = [] { return Card("P", CardSize::Big); }};
    // Names stay apart from the promotions' only up to 15 cards of a size: a sixteenth would be
    // 'A' + 15, which is P again.
    for (int i = 0; i < big; ++i) cards.big.push_back(Card({char('A' + i)}, CardSize::Big));
    for (int i = 0; i < small; ++i) cards.small.push_back(Card({char('a' + i)}, CardSize::Small));
    list->Show(std::move(cards));
    game.Frame();
    return *list;
  }

  // A dual card adds a "+" and the small cards it holds follow it, so "A+abB" is a big card, a
  // pair and another big card.
  std::string Order() const {
    std::string order;
    for (const auto* card : game.Scene().GetAll<MainMenuCard>()) {
      order += card->type == MenuCardType::Dual ? "+" : card->GetNode().Name();
    }
    return order;
  }

  Headless game;
  // Declared after the game because its initializer adds the list to the game's scene, and members
  // are initialized in this order.
  Handle<CardList> list =
      game.Scene().Add(CardList::Create(CardList::Snapping::ToEnds)).Get<CardList>();
};

TEST_F(Widgets, ACardListPairsSmallCardsAndFillsUpWithOnePromotion) {
  ShowCards(2, 4);
  EXPECT_EQ(Order(), "A+abB+cdP");
  // The odd small card e shares its dual card with the small promotion p, and then no big P is
  // added.
  ShowCards(2, 5);
  EXPECT_EQ(Order(), "A+abB+cd+ep");
  // The first pair is asked for at index 2, but with one big card it comes straight after A.
  ShowCards(1, 2, 2);
  EXPECT_EQ(Order(), "A+abP");
}

TEST_F(Widgets, EveryCardOfALongListCanBeTappedAtOneOfTheEndsThatItSnapsTo) {
  const ScrollView& scroll = ShowCards(7, 0).GetScrollView();
  std::set<std::string> reached;
  // The short drag is expected to fall back to the start (0) and the long one to settle at the far
  // end (1).
  for (const float distance : {-150.0f, -1200.0f}) {
    game.Drag({600, 0}, {600 + distance, 0}, 2);
    game.Run(2);
    EXPECT_EQ(scroll.NormalizedPosition(), distance < -500 ? 1 : 0);
    for (const char name : Order()) {
      if (game.CanTap({&name, 1})) reached.insert({name});
    }
  }
  // Seven big cards and one promotion. The set counts a card once even if it can be tapped at both
  // ends.
  EXPECT_EQ(reached.size(), 8);
}

TEST_F(Widgets, ADialogBlocksTheScreenTakesOneChoiceAndGoesAway) {
  ShowCards(4, 0);
  int choices = 0;
  int done = 0;
  // Held by a handle and not a reference, since the test asks at the end whether the dialog is
  // gone.
  const Handle<Dialog> dialog = Dialog::Create<Dialog>(game.Scene(), {.title = "Sure?"});
  const Action choose = [&] {
    ++choices;
    dialog->Close();
  };
  dialog->Fill(Column(Space(3000), PrimaryButton("Yes", choose)));
  dialog->SetBackAction(choose);
  dialog->AlertDone.connect([&] { ++done; });
  EXPECT_FALSE(game.CanTap("A"));

  game.Tap("Yes");
  // Find's result is dereferenced, so this relies on the closing dialog still being in the scene
  // right after the first tap. This tap and the Escape below must neither choose again nor play a
  // second sound.
  game.TapAt(CentreOf(*game.Scene().Find("Yes")));
  game.Press(Key::Escape);
  game.Run(1);
  EXPECT_EQ(choices, 1);
  EXPECT_EQ(done, 1);
  EXPECT_THAT(game.GetHost().playedSounds, ElementsAre("Sounds/ButtonTap"));
  EXPECT_FALSE(dialog);
  EXPECT_TRUE(game.CanTap("A"));
}

// A hand that presses wherever the button is, each frame, while the dialog slides in and just
// after.
TEST_F(Widgets, ADialogsButtonTakesNoPressUntilItHasBeenSeenWhereItStopped) {
  int choices = 0;
  auto& dialog = Dialog::Create<Dialog>(game.Scene(), {.title = "Sure?"});
  dialog.Fill(Column(PrimaryButton("Yes", [&] { ++choices; })));
  game.Frame();
  // Nothing else in the loop moves the engine's clock, so it ends only because TapAt lets game
  // time pass.
  for (double until = game.GetEngine().Time() + 0.6; game.GetEngine().Time() < until;) {
    const Node* yes = game.Find("Yes");
    game.TapAt(yes ? CentreOf(*yes) : Vec2(0));
  }
  EXPECT_EQ(choices, 0);
  game.Tap("Yes");
  EXPECT_EQ(choices, 1);
}

TEST_F(Widgets, ADialogIsOutOfSightWhileItHasAnotherOpen) {
  auto& lower = Dialog::Create<Dialog>(game.Scene(), {.title = "Lower"});
  // Created beneath the lower dialog's node and not the scene's, which makes it the one that the
  // lower dialog has open.
  auto& upper = Dialog::Create<Dialog>(lower.GetNode(), {.title = "Upper"});
  game.Run(1);
  EXPECT_TRUE(game.Sees("Upper"));
  EXPECT_FALSE(game.Sees("Lower"));

  upper.Close();
  game.Run(1);
  EXPECT_TRUE(game.Sees("Lower"));
}

TEST_F(Widgets, ADialogsConfettiFallsBehindItsPanelAndAboveTheBackdrop) {
  auto& dialog = Dialog::Create<Dialog>(game.Scene(), {.title = "Hooray"});
  dialog.Fill(PrimaryButton("Yes", [] {}));
  dialog.Celebrate();
  game.Run(1);
  std::vector<std::string> layers;
  for (const Node* layer : dialog.GetNode().Children()) {
    const Node* yes = game.Scene().Find("Yes");
    // The child that contains the button is listed as "Panel" whatever its own name is; the others
    // go by their names, in child order.
    layers.push_back(yes->IsInside(*layer) ? "Panel" : layer->Name());
  }
  EXPECT_THAT(layers, ElementsAre("Backdrop", "Confetti", "Panel"));
  EXPECT_TRUE(game.CanTap("Yes"));
}

TEST_F(Widgets, APieRunsClockwiseFromTheBottomAndSkipsSlivers) {
  auto& pie = *game.Scene().Add(Group().Size(400, 200).With<PieChart>()).Get<PieChart>();
  // The positive values add up to 100, so they read as per cents. The 4 and the -10 must leave no
  // vertices: the count below has room only for 10 pieces of the 50 and 9 of the 46, at 6 vertices
  // each.
  pie.SetData({{Palette::kMoss, 50}, {kWhite, 4}, {kBlack, -10}, {Palette::kEmber, 46}});
  const auto& vertices = pie.GetMesh().vertices;
  ASSERT_EQ(vertices.size(), (10 + 9) * 6);
  for (const auto& [position, color] : vertices) {
    // Clockwise from the bottom, the first half fills the left side and the 46 lies on the right.
    // The 0.01 leaves room for rounding on the middle line.
    EXPECT_EQ(color == Palette::kMoss ? position.x < 0.01f : position.x > -0.01f, true);
    // Dividing by half the size turns the ellipse into a unit circle, so (200, 0) and (0, 100)
    // both have radius 1. A vertex lies either at the centre or on the rim.
    const float radius = Length(position / Vec2(200, 100));
    EXPECT_TRUE(radius == 0 || std::abs(radius - 1) < 0.001f);
  }
}

}  // namespace
}  // namespace tarnwick
