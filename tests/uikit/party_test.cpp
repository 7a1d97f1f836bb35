/*
 * Runs the particle effect in an area of 1000 by 400 and checks how its particles move, where they
 * appear and when they are reused or removed. Start adds the effect and runs one frame without a
 * step, so the first particles exist before a test begins to count. The particles and their trails
 * are children of the effect's node, which the tests look at directly.
 */
#include "uikit/party.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/headless/headless.h"

namespace tarnwick {
namespace {

class Particles : public testing::Test {
 protected:
  // Takes the settings by value, because it fills in the sprite that the tests leave out.
  void Start(Party::Settings settings) {
    settings.creator.spriteImage = {LoadSprite("Particles/Spark")};
    effect.AddComponent<Party>(std::move(settings));
    game.Frame(0);
  }

  Headless game;
  Node& effect = game.Scene().Add(Group().Size(1000, 400)).AddChild("Effect");
};

TEST_F(Particles, SlowDownToTheirThrottleAfterWaitingOneStep) {
  Start({.mover = {.speed = 10, .delta = {1, 0}, .randomDelta = false, .throttle = 2}});
  const Node& particle = *effect.Find("particle");
  // The distance covered in each step, as a speed. Nothing moves in the first step; then 10 loses
  // 2 a step, giving 8, 6 and 4, until it stays at the throttle of 2.
  for (const float speed : {0, 8, 6, 4, 2, 2}) {
    const float before = particle.Position().x;
    game.RunFixedSteps(1);
    EXPECT_NEAR(particle.Position().x - before, speed * kFixedStep, 1e-3f);
  }
}

TEST_F(Particles, AppearOnTheirGridAndTheirEdge) {
  Start({.creator = {.maxParticles = 200}, .spawner = {.grid = 100, .clampTop = true}});
  // The set drops repeats and sorts the columns, so they can be compared in order. A width of 1000
  // holds ten cells of 100, with centres from -450 to 450.
  std::set<float> columns;
  for (const Node* particle : effect.Children()) {
    columns.insert(particle->Position().x);
    EXPECT_EQ(particle->Position().y, 200);
  }
  EXPECT_THAT(columns, testing::ElementsAre(-450, -350, -250, -150, -50, 50, 150, 250, 350, 450));
}

TEST_F(Particles, OfAContinuousEffectAreUsedAgain) {
  Start({.creator = {.maxParticles = 20, .randomStart = 2},
         .mover = {.speed = 900},
         .spawner = {.resetOffscreen = true},
         .fader = {.fadeIn = 0.1f, .life = 0.5f}});
  const auto first = effect.Children();
  game.Run(5);
  // The same nodes in the same order after 5 s, ten times the life of 0.5 s: particles are started
  // again, not replaced.
  EXPECT_EQ(effect.Children(), first);
  for (const Node* particle : first) EXPECT_LT(std::abs(particle->Position().y), 200 + 64);
}

TEST_F(Particles, OfRepeatedBurstsShareAnOriginAndDieOut) {
  Start({.creator = {.maxParticles = 5}, .spawner = {.popPop = 2}, .fader = {.fadeOut = 1}});
  for (int burst = 0; burst < 2; ++burst) {
    ASSERT_EQ(effect.Children().size(), 5);
    EXPECT_EQ(effect.Children().front()->Position(), effect.Children().back()->Position());
    // A burst fades within 1 s and the next one comes after 2 s. So nothing is left at 1.5 s, and
    // the 0.6 s added below reach 2.1 s, when the second burst is there.
    game.Run(1.5f);
    EXPECT_TRUE(effect.Children().empty());
    game.Run(0.6f);
  }
}

TEST_F(Particles, BounceBackIntoTheirArea) {
  Start({.mover = {.speed = 2000, .delta = {0, 1}, .randomDelta = false, .bounce = true},
         .spawner = {.resetOffscreen = true}});
  const Node& particle = *effect.Find("particle");
  // A negative scale shows that the particle has turned round. It must then cross the whole area
  // and pass the lower edge at -200.
  game.RunUntil([&] { return particle.Scale().y < 0; });
  game.RunUntil([&] { return particle.Position().y < -200; }, 1);
}

TEST_F(Particles, LeaveABoundedNumberOfTrailsThatGoWithTheEffect) {
  Start({.mover = {.speed = 100}, .trailer = {.delay = 0.1f, .fader = {.fadeOut = 0.7f}}});
  game.Run(10);
  // In 10 s there is time for about a hundred trails at 0.1 s each, but each fades within 0.7 s,
  // so 5 to 7 children remain.
  EXPECT_NEAR(effect.Children().size(), 6, 1);
  // Disabling the effect has to clear the trails as well as the particle, without waiting for them
  // to fade.
  effect.Get<Party>()->SetEnabled(false);
  EXPECT_TRUE(effect.Children().empty());
}

}  // namespace
}  // namespace tarnwick
