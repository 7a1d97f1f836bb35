#include <functional>
#include <vector>

#include <gmock/gmock.h>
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

  // After each change to one of six pictures, what was painted again is what painting all would.
  void ExpectRepaintsAsAWhole(const std::vector<std::function<void(Node&)>>& changes) {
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
      [](Node& card) { card.SetSiblingIndex(RandomRange(0, 6)); },
      // Over and over, so that what lies beneath it is kept.
      [this](Node& card) {
        for (int pulse = 0; pulse < 3; ++pulse) {
          card.SetOpacity(0.2f + 0.1f * static_cast<float>(pulse));
          Paint();
        }
        card.SetOpacity(RandomRange(0.0f, 1.0f));
      }};
  ExpectRepaintsAsAWhole(changes);
}

// What is drawn in one corner only, so that its raster is mostly clear.
class Corner final : public MeshGraphic {
  void PopulateMesh(Mesh& mesh) const override {
    mesh.AddQuad({-100, -100}, {-30, -100}, {-30, -60}, {-100, -60}, kWhite);
  }
};

TEST_F(Repainting, LeavesThePictureThatPaintingEverythingWouldWhereRastersAreMostlyClear) {
  game.Scene().DestroyChildren();
  for (int corner = 0; corner < 6; ++corner) {
    game.Scene().Add(Group().Size(200).With<Corner>().At(AnyPoint().x, AnyPoint().y));
  }
  const std::vector<std::function<void(Node&)>> changes{
      [](Node& node) { node.SetPosition(AnyPoint()); },
      [](Node& node) { node.SetRotation(RandomRange(0.0f, 360.0f)); },
      [](Node& node) { node.SetScale({RandomRange(-2.0f, 2.0f), RandomRange(-2.0f, 2.0f)}); }};
  ExpectRepaintsAsAWhole(changes);
}

// Where two pictures differ, and so where something drew.
Area Difference(const std::vector<Pixel>& before, const std::vector<Pixel>& after) {
  Area changed{};
  for (int index = 0; index < kSize.x * kSize.y; ++index) {
    const Area pixel{{index % kSize.x, index / kSize.x, 1, 1}};
    if (before[index] != after[index]) changed = changed.IsEmpty() ? pixel : changed.Union(pixel);
  }
  return changed;
}

int Covered(const std::vector<Area>& areas, const Area& within) {
  int pixels = 0;
  for (const Area& area : areas) {
    const Area common = area.Intersection(within);
    pixels += common.w * common.h;
  }
  return pixels;
}

// Areas that do not overlap, and that together cover what is changed but not hidden.
void ExpectCoverOf(const std::vector<Area>& areas, const Area& changed, const Area& hidden) {
  for (std::size_t one = 0; one < areas.size(); ++one) {
    EXPECT_EQ(areas[one].Intersection(changed), areas[one]) << "area " << one;
    for (std::size_t other = one + 1; other < areas.size(); ++other) {
      EXPECT_FALSE(areas[one].Overlaps(areas[other])) << "areas " << one << " and " << other;
    }
  }
  const Area middle{{hidden.x + hidden.w / 4, hidden.y + hidden.h / 4, hidden.w / 2, hidden.h / 2}};
  EXPECT_EQ(Covered(areas, middle), 0);
  const int outside =
      changed.w * changed.h - changed.Intersection(hidden).w * changed.Intersection(hidden).h;
  EXPECT_GE(Covered(areas, changed) - Covered(areas, hidden), outside);
}

// A glow pulses behind the cards: only where it shows is painted again, and a change of the whole
// screen paints all of it, but for what an opaque card hides.
TEST_F(Repainting, APulsingGlowRepaintsWhereItShowsAndNothingElse) {
  game.Scene().DestroyChildren();
  Node& backdrop = game.Scene().Add(Panel({.fill = kBlack}).Fill());
  Node& glow = game.Scene().Add(Picture("Cards/Glow", ImageFit::Sliced).Size(420, 560).At(-80, 40));
  Paint();
  const std::vector<Pixel> dark(kSize.x * kSize.y, Pixel{0, 0, 0, 0xFF});
  // Over black, every pixel of the glow that is not clear shows.
  const Area shown = Difference(dark, Pixels());
  ASSERT_FALSE(shown.IsEmpty());
  // Beside it, and over it.
  game.Scene().Add(Picture("Cards/Shadow").Size(300, 400).At(-80, -420).Rotation(8));
  Paint();
  const std::vector<Pixel> beneath = Pixels();
  game.Scene().Add(Picture("Cards/KH").Size(240, 340).At(-80, 40));
  Paint();
  const Area card = Difference(beneath, Pixels());
  ASSERT_FALSE(card.IsEmpty());
  for (const float opacity : {0.9f, 0.5f, 0.51f}) {
    glow.SetOpacity(opacity);
    SCOPED_TRACE(testing::Message() << "at " << opacity);
    ExpectCoverOf(Paint(), shown, card);
  }
  const std::vector<Pixel> patched = Pixels();
  painter.Forget();
  Paint();
  EXPECT_TRUE(patched == Pixels());
  backdrop.SetOpacity(0.5f);
  ExpectCoverOf(Paint(), {{0, 0, kSize.x, kSize.y}}, card);
}

// While a glow pulses, what lies beneath it is copied rather than painted again, until it changes.
TEST_F(Repainting, AGlowThatPulsesOverAChangeIsPaintedOverWhatChanged) {
  game.Scene().DestroyChildren();
  game.Scene().Add(Panel({.fill = kBlack}).Fill());
  Node& under =
      game.Scene().Add(Picture("Cards/Glow", ImageFit::Sliced).Size(420, 560).At(-80, 40));
  Node& glow = game.Scene().Add(Picture("Cards/Glow", ImageFit::Sliced).Size(420, 560).At(-80, 40));
  game.Scene().Add(Picture("Cards/KH").Size(240, 340).At(-80, 40));
  Paint();
  std::vector<Area> pulsed;
  for (const float opacity : {0.9f, 0.5f, 0.6f, 0.7f}) {
    glow.SetOpacity(opacity);
    pulsed = Paint();
  }
  // The same area changes, from the glow beneath on.
  under.SetOpacity(0.3f);
  glow.SetOpacity(0.5f);
  ASSERT_EQ(Paint(), pulsed);
  const std::vector<Pixel> patched = Pixels();
  painter.Forget();
  Paint();
  EXPECT_TRUE(patched == Pixels());
}

// Faded pictures are blended from copies with their opacity in them.
TEST_F(Repainting, PicturesThatShareARasterFadeEachToItsOwnOpacity) {
  game.Scene().DestroyChildren();
  game.Scene().Add(Panel({.fill = kBlack}).Fill());
  const std::vector<float> opacities{0.3f, 0.7f, 0.5f, 0.3f};
  std::vector<Node*> cards;
  for (std::size_t index = 0; index < opacities.size(); ++index) {
    const float x = -700 + 460 * static_cast<float>(index);
    cards.push_back(&game.Scene().Add(Picture("Cards/KH").Size(240, 340).At(x, 0)));
    cards.back()->SetOpacity(opacities[index]);
  }
  const auto showing = [&](std::size_t alone) {
    for (std::size_t index = 0; index < cards.size(); ++index) {
      cards[index]->SetActive(alone == cards.size() || index == alone);
    }
    Paint();
    return Pixels();
  };
  const std::vector<Pixel> together = showing(cards.size());
  for (std::size_t alone = 0; alone < cards.size(); ++alone) {
    const std::vector<Pixel> single = showing(alone);
    const int left = kSize.x * static_cast<int>(alone) / 4;
    for (int y = 0; y < kSize.y; ++y) {
      const auto row = [y, left](const std::vector<Pixel>& pixels) {
        return std::vector(pixels.begin() + y * kSize.x + left,
                           pixels.begin() + y * kSize.x + left + kSize.x / 4);
      };
      ASSERT_TRUE(row(single) == row(together)) << "card " << alone << ", row " << y;
    }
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
