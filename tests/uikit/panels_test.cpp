/*
 * Steps the animations of panels by hand and checks positions, opacities and signals at chosen
 * fixed steps, fifty to a second. Begin runs a frame without a step, so that steps are counted
 * from the start of an animation, and Count turns a signal into a number that can still be read
 * after its sender is gone. The tests share a small scene in which an element and a backdrop lie
 * in one parent, whose size of 1920 by 1000 gives the distances expected below.
 */
#include <gtest/gtest.h>

#include "platform/engine/ui/view.h"
#include "support/headless/headless.h"
#include "uikit/bouncer.h"
#include "uikit/bump.h"
#include "uikit/fader.h"
#include "uikit/mover.h"
#include "uikit/pop.h"
#include "uikit/stage.h"

namespace tarnwick {
namespace {

class Animated : public testing::Test {
 protected:
  // Counts a signal's emissions.
  static std::shared_ptr<int> Count(sigc::signal<void()>& signal) {
    // Shared with the slot, because the signal may emit after the caller has dropped its copy, and
    // the caller may read the count after the component was deleted.
    auto count = std::make_shared<int>(0);
    signal.connect([count] { ++*count; });
    return count;
  }

  // A frame in which no step passes, at the end of which the animations begin.
  void Begin() { game.Frame(0); }

  // The element enters with an upward movement; out is the direction in which it leaves.
  Pop& AddPop(ScrollDirections out) {
    return node.AddComponent<Pop>(Pop::Settings{{}, backdrop, ScrollDirections::Up, out});
  }

  Headless game;
  Node& parent = game.Scene().Add(Group().Size(1920, 1000));
  Node& backdrop = parent.Add(Group().Opacity(1));
  Node& node = parent.Add(Picture("Ui/Glow").Named("Element").Size(600).Opacity(1));
};

TEST_F(Animated, APopSlidesInFromBeyondItsParentAndCanBeShownAgain) {
  Pop& pop = AddPop(ScrollDirections::Left);
  const auto shown = Count(pop.bumpInComplete);
  const auto hidden = Count(pop.bumpOutComplete);
  for (int round = 1; round <= 2; ++round) {
    Begin();
    // Entering upwards means starting below: half the parent's height and half the element's, 500
    // + 300 = 800, put it just out of sight.
    EXPECT_EQ(node.Position(), Vec2(0, -800));
    game.RunFixedSteps(20);
    EXPECT_EQ(node.Position(), Vec2(0, 0));
    EXPECT_EQ(backdrop.Opacity(), 1);
    EXPECT_EQ(*shown, round);

    pop.BumpOut();
    game.RunFixedSteps(17);
    // The element is clear of the parent's side at 960 + 300 = 1260, so by step 17 it is almost or
    // wholly out.
    EXPECT_LT(node.Position().x, -1250);
    game.RunFixedSteps(3);
    EXPECT_EQ(*hidden, round);
    // Switching the node off and on makes the same pop play again from its start, which the second
    // round checks with the same numbers.
    node.SetActive(false);
    node.SetActive(true);
  }
}

// The show takes up to 20 steps, so BumpOut is tried after each count from 0 to 19, including
// before the pop has begun. An interrupted show must not report that it is complete, but the
// hiding must report exactly once, also when there is no direction to leave in.
TEST_F(Animated, BumpOutAtAnyMomentOfTheShowIsFollowedByItsCompletion) {
  for (const auto direction : {ScrollDirections::Down, ScrollDirections::None}) {
    for (int steps = 0; steps < 20; ++steps) {
      Pop& pop = AddPop(direction);
      const auto shown = Count(pop.bumpInComplete);
      const auto hidden = Count(pop.bumpOutComplete);
      game.RunFixedSteps(steps);
      pop.BumpOut();
      game.Run(1);
      EXPECT_EQ(*shown, 0) << steps;
      EXPECT_EQ(*hidden, 1) << steps;
      EXPECT_EQ(backdrop.Opacity(), 0);
      // The next case puts a new pop on the same node, and the old one must not act on it too.
      pop.Remove();
    }
  }
}

TEST_F(Animated, ABumpEntersPausesLeavesAndDeletesItself) {
  // The bump deletes the node, after which the reference node must not be used. The handle can
  // still be asked whether the node exists.
  const Handle<Node> element = node;
  auto& bump = node.AddComponent<Bump>(Bump::Settings{.sourceScene = parent,
                                                      .bumpInOffset = {-1, 0},
                                                      .noLerp = true,
                                                      .bumpSpeed = 0.5f,
                                                      .fadeIn = 0.5f,
                                                      .fadeOut = 0.2f,
                                                      .bumpPause = 1,
                                                      .deleteMe = true});
  const auto entered = Count(bump.BumpInComplete);
  const auto left = Count(bump.BumpOutComplete);
  Begin();
  game.RunFixedSteps(5);
  // An entry of 0.5 s is 25 steps, so after 5 of them a fifth of the way is done: 0.8 of the
  // parent's width is left and the opacity is 0.2.
  EXPECT_NEAR(node.Position().x, -1920 * 0.8f, 0.1f);
  EXPECT_NEAR(node.Opacity(), 0.2f, 0.001f);
  // Together with the first 5 these make 75 steps: 25 to enter and 50 for the pause of one second.
  game.RunFixedSteps(70);
  EXPECT_EQ(*entered, 1);
  EXPECT_EQ(node.Opacity(), 1);
  // Leaves room for the 10 steps of the 0.2 s fade, but not for another 25 like those of the
  // entry.
  game.RunFixedSteps(15);
  EXPECT_EQ(*left, 1);
  EXPECT_FALSE(element);
}

// With no offset to enter from, the element stays where it is until it is triggered. The 300 here
// is a distance in units, whereas the -1 in the test above stands for one whole width of the
// parent.
TEST_F(Animated, ATriggeredBumpWaitsAndLeavesEvenWithoutAnEntry) {
  auto& bump = node.AddComponent<Bump>(
      Bump::Settings{.bumpOutOffset = {0, 300}, .noLerp = true, .triggerBumpOut = true});
  const auto left = Count(bump.BumpOutComplete);
  game.Run(3);
  EXPECT_EQ(node.Position().y, 0);
  bump.TriggerBumpOut();
  game.Run(1.1f);
  EXPECT_EQ(node.Position().y, 300);
  EXPECT_EQ(*left, 1);
}

TEST_F(Animated, ABouncerFlipsFourTimesAndComesToRest) {
  auto& bouncer = node.AddComponent<Bouncer>(Bouncer::Settings{{1, 1}, 0, 0, false, true});
  const auto stopped = Count(bouncer.StoppedMoving);
  Begin();
  game.RunFixedSteps(1);
  // The first flip shrinks the scale by 0.75 * 0.05 = 0.0375, to 0.9625.
  EXPECT_FLOAT_EQ(node.Scale().x, 1 - 0.75f * 0.05f);
  game.RunFixedSteps(3);
  EXPECT_EQ(*stopped, 0);
  game.RunFixedSteps(1);
  EXPECT_EQ(*stopped, 1);
  // Compared exactly: no trace of the shrinking may be left once the bouncer has stopped.
  EXPECT_EQ(node.Scale(), Vec2(1));
}

TEST_F(Animated, ABurstFaderShowsItsImageAfterTheDelayFadesItAndSwitchesOff) {
  auto& fader = node.AddComponent<Fader>(
      Fader::Settings{.fadeOut = 0.5f, .fadeLoopDelay = 1, .burstFader = true});
  const auto completed = Count(fader.fadeComplete);
  const Image& image = *node.Find("fader")->Get<Image>();
  // The delay of one second is 50 steps, so the image is still clear at step 49 and fully shown at
  // step 50.
  game.RunFixedSteps(49);
  EXPECT_EQ(image.GetColor().a, 0);
  game.RunFixedSteps(1);
  EXPECT_EQ(image.GetColor().a, 1);
  // The fade of 0.5 s takes 25 steps, with two to spare. Afterwards the fader's own image is
  // removed, so the reference image must not be read again.
  game.RunFixedSteps(27);
  EXPECT_EQ(*completed, 1);
  EXPECT_FALSE(node.IsActive());
  EXPECT_EQ(node.Find("fader"), nullptr);

  // The backdrop is a plain group without an image to fade, which a fader that is not a burst
  // reports in the log.
  backdrop.AddComponent<Fader>(Fader::Settings{.fadeIn = 1});
  EXPECT_TRUE(game.GetLog().Contains("Pop: Missing Image on"));
}

TEST_F(Animated, AMoverArrivesOnTimeUnlessItGoesBackAndForth) {
  Mover::Settings settings{.endTarget = {100, 0}, .moveSpeed = 1};
  const auto stopped = Count(node.AddComponent<Mover>(settings).stoppedMoving);
  settings.bounce = true;
  const auto bounced = Count(backdrop.AddComponent<Mover>(settings).stoppedMoving);
  game.RunFixedSteps(50);
  // One second is 50 steps, and the mover is at its end by then, but it announces the stop later.
  EXPECT_NEAR(node.Position().x, 100, 0.01f);
  EXPECT_EQ(*stopped, 0);
  game.RunFixedSteps(51);
  EXPECT_EQ(*stopped, 1);
  // Going out and back takes 100 steps, so the bouncing mover is near its start again, and it
  // reports no stop because it goes on.
  EXPECT_NEAR(backdrop.Position().x, 0, 0.01f);
  EXPECT_EQ(*bounced, 0);
  node.SetActive(false);
  // Switching the node off puts it back where the mover found it.
  EXPECT_EQ(node.Position().x, 0);
}

// StageDone is called twice within a step and may count once. With two stages a second advance
// would lead back to the first, so the wrong one would be seen in the next round.
TEST_F(Animated, AStageShowsOneAtATimeAndMovesOnOncePerStep) {
  auto& stage = parent.AddComponent<Stage>(Stage::Settings{{backdrop, node}, true});
  for (const bool firstShown : {true, false, true}) {
    game.RunFixedSteps(2);
    EXPECT_EQ(backdrop.IsActive(), firstShown);
    EXPECT_EQ(node.IsActive(), !firstShown);
    stage.StageDone();
    stage.StageDone();
  }
}

}  // namespace
}  // namespace tarnwick
