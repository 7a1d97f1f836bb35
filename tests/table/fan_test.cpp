/*
 * Checks the pieces on the table on their own, in a headless scene without a game: card fans,
 * token rows, single cards and highlights. The fixture puts a card factory in the scene and builds
 * cards and fans from short texts. Layouts are read at once because fans are arranged without
 * animation, while flips, bounces and highlights are sampled after a set time or number of fixed
 * steps.
 */
#include <vector>

#include "table/table_test.h"
#include "table/view/card_factory.h"

namespace tarnwick {
namespace {

// Layouts are computed in floats, so points match when they are less than 0.01 apart.
MATCHER_P(IsNear, point, "") { return Length(arg - point) < 0.01f; }

class Pieces : public testing::Test {
 protected:
  // Comes before any card is made, since cards are asked of the factory through this scene. game_
  // is a member, so it is already built when this body runs.
  Pieces() { game_.Scene().AddComponent<CardFactory>(); }

  CardController& Card(std::string_view text = "AH") {
    return CardFactory::ControllerForCard(std::make_shared<PlayingCard>(text), game_.Scene());
  }

  // 400 by 480, at (100, 50).
  CardFanController& Fan(const CardFanSettings& settings, std::string_view cards = "AH,2H,3H") {
    Node& node = game_.Scene().Add(Group().Size(400, 480).At(100, 50));
    auto& fan = node.AddComponent<CardFanController>(settings);
    for (const CardPtr& card : Cards(cards)) fan.Add(Card(card->ToShortString()));
    // Without animation, so the cards are in their places when the fan is returned.
    fan.RearrangeCards(false);
    return fan;
  }

  Headless game_;
};

TEST_F(Pieces, AFanPlacesAndTurnsItsCardsByItsLayout) {
  using enum CardAlignment;
  using Facing = CardOrientation;
  struct Case {
    CardFanSettings settings;
    Vec2 first;
    Vec2 last;
    float firstAngle = 0;
  };
  // Offsets are from the middle of the fan. Three cards at the default spacing of 40 run from -40
  // to 40. At 150 they would run from -150 to 150, but compactToFit closes them up to -100 and
  // 100, where a card 200 wide just touches the edges of the 400. A maxCardCount of 2 lets three
  // cards take the room of two, so the left row ends at -60 instead of -20.
  const std::vector<Case> cases = {
      {{}, {-40, 0}, {40, 0}},
      {{.orientation = Facing::UpsideDown}, {40, 0}, {-40, 0}, 180},
      {{.spacing = 100, .compactToFit = true}, {-100, 0}, {100, 0}},
      {{.spacing = 150, .compactToFit = true}, {-100, 0}, {100, 0}},
      {{.alignment = Arc, .arcDistance = 20}, {-40, 16}, {40, 16}, 8},
      {{Facing::UpsideDown, Arc, {}, 40, -1, 1, false, false, 0, 20}, {40, -16}, {-40, -16}, 188},
      {{Facing::Left, Arc, {}, 60, -1, 1, false, false, 0, 20}, {15, 60}, {15, -60}, -80},
      {{Facing::Right, Arc, {}, 60, -1, 1, false, false, 0, 20}, {-15, -60}, {-15, 60}, 100},
      {{.alignment = Deck, .maxCardCount = 2}, {-8, 12}, {0, 0}},
      {{.alignment = Left}, {-100, 0}, {-20, 0}},
      {{.alignment = Left, .maxCardCount = 2}, {-100, 0}, {-60, 0}},
      {{.alignment = Left, .spacing = 150, .compactToFit = true}, {-100, 0}, {100, 0}},
      {{.alignment = Right}, {-20, 0}, {60, 0}},
      {{.alignment = Top, .spacing = 150, .compactToFit = true}, {0, 100}, {0, -100}},
      {{.alignment = Bottom}, {0, -220}, {0, -140}},
  };
  for (const Case& layout : cases) {
    // Gives the number of the failing row. It works only because layout refers to the element in
    // the vector and is not a copy.
    SCOPED_TRACE(&layout - cases.data());
    const CardFanController& fan = Fan(layout.settings);
    // Cards are positioned in the scene's coordinates, not the fan's, so the fan's own place is
    // taken off.
    EXPECT_THAT(fan.FirstCard()->GetNode().Position() - Vec2(100, 50), IsNear(layout.first));
    EXPECT_THAT(fan.LastCard()->GetNode().Position() - Vec2(100, 50), IsNear(layout.last));
    EXPECT_FLOAT_EQ(fan.FirstCard()->GetNode().Rotation(), layout.firstAngle);
  }
}

TEST_F(Pieces, AFanKeepsItsOrderAndFindsTheTopmostCard) {
  CardFanController& fan = Fan({});
  // Adding a card that the fan already holds must neither double it nor move it to the end, as the
  // order checked below shows.
  fan.Add(*fan.FirstCard());
  // The cards are centred at x 60, 100 and 140 and reach 100 to each side. All three cover x 100,
  // so the last one wins. At -30 only the first is hit, since the second begins at 0.
  EXPECT_EQ(fan.ControllerForLocation({100, 50}), fan.LastCard());
  EXPECT_EQ(fan.ControllerForLocation({-30, 50}), fan.FirstCard());

  CardController& newcomer = Card("KS");
  // An x of 80 lies between the first card at 60 and the second at 100, which gives index 1. The
  // height of 900 keeps it clear of the fan, so the place is chosen without any overlap.
  newcomer.GetNode().SetPosition({80, 900});
  EXPECT_FALSE(fan.OverlapsCard(newcomer));
  EXPECT_EQ(fan.InsertCardAtLocation(newcomer), 1);
  EXPECT_EQ(fan.ToString(), "[CardFanController: Cards=AH,KS,2H,3H]");
  game_.Run(1);
  EXPECT_TRUE(fan.OverlapsCard(newcomer, 1));
}

TEST_F(Pieces, ADeckDrawsOnlyTheCardsThatShow) {
  CardFanController& deck = Fan({.alignment = CardAlignment::Deck}, "AH,2H,3H,4H");
  game_.Frame();
  const std::size_t oneCard = game_.Drawing().size();
  // Taking the top card away uncovers the one beneath it, so two cards are drawn and the other two
  // stay hidden.
  deck.LastCard()->GetNode().SetPosition({500, 0});
  game_.Frame();
  EXPECT_EQ(game_.Drawing().size(), 2 * oneCard);
}

TEST_F(Pieces, TokensCloseUpWhenTheirRowIsFull) {
  auto& row =
      game_.Scene()
          .Add(Group().Size(240, 40))
          .AddComponent<TokenFanController>(TokenFanSettings{.alignment = TokenAlignment::Left});
  row.AddNewTokens(3);
  EXPECT_THAT(row.PositionForTokenAtIndex(2), IsNear(Vec2(-20, 0)));
  row.AddNewTokens(13);
  // With 3 and 13 the row holds 16, so this is the last token. It stops at 100, inside the right
  // edge at 120, because the gaps shrink.
  EXPECT_THAT(row.PositionForTokenAtIndex(15), IsNear(Vec2(100, 0)));
}

TEST_F(Pieces, AFlipTurnsTheCardBeforeItsPictureAndABounceEndsWhereItBegan) {
  CardController& card = Card();
  card.Flip();
  // The card itself turns at once, but the view follows later: after 0.2 seconds it still shows
  // the back, and after 0.3 the face.
  EXPECT_TRUE(card.Card()->IsFaceUp());
  game_.Run(0.2f);
  EXPECT_EQ(card.State(), CardState::FaceDown);
  game_.Run(0.1f);
  EXPECT_EQ(card.State(), CardState::FaceUp);

  card.BounceUp();
  game_.Run(0.35f);
  EXPECT_GT(card.GetNode().Position().y, 50);
  // Begun while the card is still in the air. It must come down to where the first bounce started,
  // not to the height at which it was interrupted.
  card.BounceUp();
  game_.Run(2);
  EXPECT_THAT(card.GetNode().Position(), IsNear(Vec2(0)));
}

TEST_F(Pieces, ACardFollowsTheBackAndThePointerAndAWildOneKeepsItsShadow) {
  CardController& card = Card();
  // Changes the back of a card that was made before the call.
  CardFactory::UpdateCardBack(LoadSprite("Cards/Joker"));
  EXPECT_EQ(card.CardBack()->path, "Cards/Joker");

  card.SetHilightOnHover(true);
  game_.Send(PointerInput::Phase::Move, {0, 0});
  game_.Frame();
  EXPECT_THAT(card.GetNode().Scale(), IsNear(Vec2(1.2f)));
  card.SetHilightOnHover(false);
  // No frame runs in between, so turning the hover off has to restore the size by itself.
  EXPECT_THAT(card.GetNode().Scale(), IsNear(Vec2(1)));

  card.Card()->ApplyWildTransform(PlayingCardSuit::Spades, 5);
  // The card is an ace of hearts acting as a five of spades, and the shadow still goes by its real
  // suit.
  EXPECT_EQ(CardFactory::ShadowForCard(*card.Card())->path, "Cards/Shadows/Hearts");
}

TEST_F(Pieces, AHighlightPopsWhileItFadesInAndThenPulses) {
  Node& frame = game_.Scene().Add(Picture("Cards/Glow").Size(200, 100));
  auto& highlight = frame.AddComponent<CardHighlighter>();
  highlight.Present();
  game_.RunFixedSteps(1 + 25);
  // Both sides grow by the same 10 units, not by the same factor: 200 times 1.05 is 210, and 100
  // times 1.1 is 110.
  EXPECT_THAT(frame.Scale(), IsNear(Vec2(1.05f, 1.1f)));
  game_.RunFixedSteps(25);
  EXPECT_EQ(highlight.Alpha(), 255);
  highlight.Show();
  game_.RunFixedSteps(125);
  EXPECT_NEAR(highlight.Alpha(), 128, 1.1);
  EXPECT_EQ(frame.Scale(), Vec2(1));

  highlight.Present();
  // Clearing straight after presenting must win, or the fade in would leave the frame visible.
  highlight.Clear();
  game_.Run(1);
  EXPECT_EQ(frame.Get<Image>()->GetColor().a, 0);
  highlight.Flash();
  game_.RunFixedSteps(9);
  EXPECT_GT(highlight.Alpha(), 200);
  game_.Run(0.5f);
  EXPECT_EQ(highlight.CurrentState(), CardHighlighter::State::None);
}

}  // namespace
}  // namespace tarnwick
