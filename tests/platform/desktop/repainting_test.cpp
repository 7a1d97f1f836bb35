#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/desktop/graphics/painter.h"
#include "platform/engine/ui/view.h"
#include "support/headless/headless.h"

namespace tarnwick {
namespace {

const PixelSize kSize{480, 270};

class Repainting : public testing::Test {
 protected:
  Repainting() {
    for (int card = 0; card < 6; ++card) {
      game.Scene().Add(
          Picture("Cards/KH").Holding(Text("Jiffy", {})).At(AnyPoint().x, AnyPoint().y));
    }
  }

  static Vec2 AnyPoint() { return {RandomRange(-900.0f, 900.0f), RandomRange(-500.0f, 500.0f)}; }

  std::vector<Area> Paint() {
    game.Frame();
    return painter.Paint(game.Drawing());
  }

  std::vector<Pixel> Pixels() const {
    const auto* first = RowOf(*screen, 0).data();
    return {first, first + kSize.x * kSize.y};
  }

  Headless game{{.screenSize = kSize}};
  Fonts fonts{*game.GetDevice().resources};
  SdlSurface screen = NewBitmap(kSize);
  SdlRenderer renderer{SDL_CreateSoftwareRenderer(screen.get())};
  Painter painter{*renderer, *game.GetDevice().resources, fonts};
};

TEST_F(Repainting, OnlyWhatHasChangedIsPainted) {
  Node& card = *game.Scene().Children().back();
  card.SetPosition({0, 0});
  Paint();
  EXPECT_TRUE(Paint().empty());
  card.SetPosition({20, 0});
  const std::vector<Area> areas = Paint();
  ASSERT_EQ(areas.size(), 1);
  EXPECT_LT(areas[0].w, kSize.x / 6);
}

TEST_F(Repainting, LeavesThePictureThatPaintingEverythingWould) {
  const std::vector<std::function<void(Node&)>> changes{
      [](Node& card) { card.SetPosition(AnyPoint()); },
      [](Node& card) { card.SetRotation(RandomRange(0.0f, 360.0f)); },
      [](Node& card) { card.SetScale(RandomRange(0.6f, 2.0f)); },
      [](Node& card) { card.SetOpacity(RandomRange(0.0f, 1.0f)); },
      [](Node& card) { card.SetActive(!card.IsActive()); },
      [](Node& card) { card.SetSiblingIndex(RandomRange(0, 6)); }};
  for (std::size_t step = 0; step < 90; ++step) {
    changes[step % changes.size()](*game.Scene().Children().at(RandomRange(0, 6)));
    Paint();
    Paint();
    const std::vector<Pixel> patched = Pixels();
    painter.Forget();
    Paint();
    ASSERT_TRUE(patched == Pixels()) << "after step " << step;
  }
}

// Fonts keep what they have drawn at each size, for a while and for a number of sizes.
TEST(Fonts, DrawATextAlikeAtEachSizeWhateverTheyDrewBefore) {
  Headless game;
  Resources& resources = *game.GetDevice().resources;
  const TextPaint paint{std::make_shared<std::string>("12:59:07 Wąż"), Font::Heavy, 30};
  const auto picture = [&paint](Fonts& fonts, int step) {
    const float pixelsPerUnit = 0.5f + static_cast<float>(step) / 16;
    const Raster raster =
        fonts.Rasterise(paint, RoundToPixels(Vec2(160, 36) * pixelsPerUnit), pixelsPerUnit);
    const SDL_Surface& bitmap = *raster.bitmap;
    const auto* bytes = static_cast<const std::uint8_t*>(bitmap.pixels);
    return std::pair(SizeOf(bitmap), std::vector(bytes, bytes + bitmap.h * bitmap.pitch));
  };
  constexpr int kSizes = 40;
  Fonts fonts{resources};
  std::vector<decltype(picture(fonts, 0))> first;
  first.reserve(kSizes);
  for (int step = 0; step < kSizes; ++step) first.push_back(picture(fonts, step));
  for (int step = kSizes - 1; step >= 0; step -= 3) {
    Fonts alone{resources};
    EXPECT_TRUE(picture(fonts, step) == first[step]) << "at step " << step;
    EXPECT_TRUE(picture(alone, step) == first[step]) << "at step " << step;
  }
}

// A clock's new second, drawn beside a title of another size, comes from the fonts already open.
TEST(Fonts, KeepAnOpenedFontForEachSizeWhileAClockTicks) {
  Headless game;
  Fonts fonts{*game.GetDevice().resources};
  const auto draw = [&fonts](std::string text, float size) {
    fonts.Rasterise({std::make_shared<std::string>(std::move(text)), Font::Heavy, size}, {400, 80},
                    1);
  };
  const auto tick = [&draw](int second) {
    draw(fmt::format("0:{:02}", second), 30);
    draw("Next bonus in", 48);
  };
  tick(0);
  const Fonts::Openings settled = fonts.GetOpenings();
  // One for measuring, and one for each size drawn.
  EXPECT_EQ(settled.opened, 3);
  EXPECT_EQ(settled.resized, 2);
  for (int second = 1; second < 60; ++second) tick(second);
  EXPECT_EQ(fonts.GetOpenings().opened, settled.opened);
  EXPECT_EQ(fonts.GetOpenings().resized, settled.resized);
}

}  // namespace
}  // namespace tarnwick
