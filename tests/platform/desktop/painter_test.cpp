/*
 * Draws small scenes on a headless screen and reads single pixels back to check shapes, blending,
 * rotation and clipping. Show replaces the scene with a view on black and runs a frame, so ColorAt
 * has a known background.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/ui/view.h"
#include "support/headless/headless.h"

namespace tarnwick {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

MATCHER_P(Resembles, color, "") {
  // The three channel differences are added up and alpha is ignored, so small rounding in blending
  // passes.
  return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 0.1f;
}

class LeftHalf final : public MeshGraphic {
  void PopulateMesh(Mesh& mesh) const override {
    mesh.AddQuad({-100, -100}, {0, -100}, {0, 100}, {-100, 100}, kRed);
  }
};

class Painting : public testing::Test {
 protected:
  void Show(View view) {
    game.Scene().DestroyChildren();
    game.Scene().Add(Panel({.fill = kBlack}).Fill().Holding(std::move(view)));
    game.Frame();
  }

  Headless game{{.screenSize = {640, 360}}};
};

TEST_F(Painting, BoxesHaveRoundCornersGradientsAndInheritOpacity) {
  Show(Group(Panel({.fill = kRed, .fillBottom = kBlue, .radius = kRound}).Size(800)).Opacity(0.5f));
  // The box reaches from -400 to 400, so 385 is just inside its top edge, where red at half
  // opacity over black gives 0.5.
  EXPECT_THAT(game.ColorAt({0, 385}), Resembles(Color{0.5f, 0, 0}));
  EXPECT_THAT(game.ColorAt({0, -385}), Resembles(Color{0, 0, 0.5f}));
  // This point is about 495 from the centre, outside the rounded radius of 400.
  EXPECT_THAT(game.ColorAt({350, 350}), Resembles(kBlack));
}

TEST_F(Painting, MeshesTurnCounterClockwiseAndAreClipped) {
  Show(Group(Group().Size(200).With<LeftHalf>().Rotation(90)).Size(100, 400).Clipped());
  // A quarter turn counterclockwise takes (-50, 0) to (0, -50). The point at x = 80 lies within
  // the turned quad but outside the clip, which ends at 50.
  EXPECT_THAT(game.ColorAt({0, -50}), Resembles(kRed));
  EXPECT_THAT(game.ColorAt({0, 50}), Resembles(kBlack));
  EXPECT_THAT(game.ColorAt({80, -50}), Resembles(kBlack));
}

TEST_F(Painting, PicturesAreTintedAndADamagedOneShowsNothing) {
  Show(Row(Picture("Icons/Plus").Size(400).Tint(kRed),
           Picture(SpriteFromBytes("not a picture", {400, 400})))
           .Gap(0));
  EXPECT_THAT(game.ColorAt({-200, 0}), Resembles(kRed));
  EXPECT_THAT(game.ColorAt({200, 0}), Resembles(kBlack));
}

}  // namespace
}  // namespace tarnwick
