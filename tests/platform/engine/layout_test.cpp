/*
 * Checks where nodes end up on the canvas, how text is fitted into a given room, and when two
 * frames draw the same. Positions count from the centre of the canvas with y upwards, and the
 * expected numbers follow from the sizes, gaps and margins given in each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/ui/view.h"
#include "support/headless/headless.h"

namespace tarnwick {
namespace {

MATCHER_P2(IsAt, x, y, "") { return Length(arg - Vec2(x, y)) < 0.01f; }

TEST(Layout, TheCanvasGrowsAlongTheLongerAxisAndAnchorsFollow) {
  Headless game;
  const Node& corner = game.Scene().Add(Group().Size(100).Pin(Anchor::kTopRight, -10, -20));
  game.GetEngine().SetScreenSize({1024, 768});
  EXPECT_THAT(game.Scene().Size(), IsAt(1920, 1440));
  // The top right corner of the 1920 by 1440 canvas is at (960, 720). The margins take it to (950,
  // 700), and half the node's size of 100 puts the centre at (900, 650). On the wide screen the
  // corner is at (1280, 540), which gives (1220, 470).
  EXPECT_THAT(CentreOf(corner), IsAt(900, 650));
  game.GetEngine().SetScreenSize({2560, 1080});
  EXPECT_THAT(CentreOf(corner), IsAt(1220, 470));
}

TEST(Layout, ANodeCanChangeParentWithoutMovingOnScreen) {
  Headless game;
  Node& turned = game.Scene().Add(Group().At(300, 100).Scale(0.5f).Rotation(90));
  Node& card = game.Scene().Add(Group().Size(200, 280).Pivot(Anchor::kBottom).At(-50, 40));
  const Rect before = card.FrameOnCanvas();
  card.SetParentInPlace(turned);
  EXPECT_THAT(card.FrameOnCanvas().min, IsAt(before.min.x, before.min.y));
  EXPECT_THAT(card.FrameOnCanvas().max, IsAt(before.max.x, before.max.y));
  // The card is now a child of turned, so this would make a loop of parents.
  EXPECT_THROW(turned.SetParent(card), std::logic_error);
}

TEST(Layout, StacksFitTheirActiveChildren) {
  Headless game;
  Handle<Node> first;
  Handle<Node> last;
  const Node& column =
      game.Scene().Add(Column(Group().Fill(), Group().Size(100, 50).As(first),
                              Group().Size(900).Hidden(), Row(Space(20), Space(30).As(last)).Gap(5))
                           .Gap(10)
                           .Padding({.left = 8, .top = 4})
                           .Aligned(Align::Start));
  game.Frame();
  // The filling and the hidden child take neither room nor a gap. The height is 4 + 50 + 10 + 30 =
  // 94, and the width is 8 + 100 = 108, since the row needs just 20 + 5 + 30 = 55.
  EXPECT_THAT(column.Size(), IsAt(108, 94));
  EXPECT_THAT(CentreOf(*first), IsAt(4, 18));
  EXPECT_THAT(CentreOf(*last), IsAt(-6, -32));
}

TEST(Layout, TextWrapsShrinksAndIsCutShortButNeverSpills) {
  const TextStyle style{.size = 40};
  const Vec2 room{300, 110};
  const struct {
    std::string text;
    TextStyle style;
    std::size_t lines;
    bool shrinks;
    bool isCut;
  } cases[] = {
      {"Short", style, 1, false, false},
      {"Two words that wrap", style.Wrapped(), 2, false, false},
      {"A little too long here", style, 1, true, false},
      {std::string(500, 'W'), style, 1, true, true},
      {"один два 三四五六七八九十一二三四五六七八九十", style.Wrapped(), 3, true, false},
      {std::string(1'000'000, 'm'), style.Wrapped(), 4, true, true},
  };
  Headless game;
  for (const auto& [text, textStyle, lines, shrinks, isCut] : cases) {
    SCOPED_TRACE(text.substr(0, 30));
    const TextLayout layout = LayOutText(game.GetHost(), text, textStyle, room);
    EXPECT_LE(layout.size.x, room.x);
    EXPECT_EQ(layout.lines.size(), lines);
    EXPECT_EQ(layout.fontSize < style.size, shrinks);
    // Shrinking stops at the smallest size of the style, and text that is still too long there
    // loses its end to an ellipsis.
    EXPECT_GE(layout.fontSize, style.minSize);
    EXPECT_EQ(layout.lines.back().text.ends_with("…"), isCut);
  }
}

TEST(Layout, WrappedTextLeavesNoWordAloneOnItsLastLine) {
  Headless game;
  const TextStyle style = TextStyle{.font = Font::Heavy, .size = 30}.Wrapped(2);
  const std::string text = "End a hand with three of a kind";
  for (float width = 260; width < 420; width += 4) {
    SCOPED_TRACE(width);
    const TextLayout layout = LayOutText(game.GetHost(), text, style, {width, 200});
    ASSERT_EQ(layout.lines.size(), 2);
    // A space in the last line means that it holds at least two words.
    EXPECT_NE(layout.lines.back().text.find(' '), std::string::npos);
    EXPECT_LE(layout.size.x, width);
    EXPECT_EQ(layout.lines[0].text + ' ' + layout.lines[1].text, text);
  }
}

TEST(Drawing, AStillScreenGivesAnEqualListAndAChangeADifferentOne) {
  Headless game;
  Handle<Label> label;
  game.Scene().Add(
      Column(Picture("Cards/KH"), Text("Score", {}).As(label), Panel({.fill = kWhite})));
  game.Frame();
  const DrawList before = game.Drawing();
  label->SetText("Score");
  game.Frame();
  EXPECT_TRUE(game.Drawing() == before);
  // The new word is as long as the old one, so the lists must differ by content and not merely by
  // length.
  label->SetText("Scone");
  game.Frame();
  EXPECT_FALSE(game.Drawing() == before);
}

TEST(Drawing, AMissingResourceIsLoggedOnceAndShowsNothing) {
  Headless game;
  game.Scene().Add(Row(Picture("Nothing/Here").Size(100), Picture("Nothing/Here").Size(100)));
  game.Frame();
  EXPECT_TRUE(game.Drawing().empty());
  EXPECT_EQ(game.GetLog().Count("Nothing/Here"), 1);
}

}  // namespace
}  // namespace tarnwick
