/*
 * Plays the frames of a Framer or a Sequence on a bare node and checks which are shown, in what
 * order and for how many fixed steps. Watch samples the node's image before each step and folds
 * equal neighbours into runs, so a test can state a whole animation as pairs of frame and length.
 * The timings rest on fifty fixed steps to a second. Faulty settings are judged by the log and by
 * the absence of an image.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/headless/headless.h"
#include "uikit/framer.h"
#include "uikit/sequence.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::Pair;

class FlipBook : public testing::Test {
 protected:
  // Each frame shown, with the number of steps for which it stayed.
  std::vector<std::pair<int, int>> Watch(int steps) {
    std::vector<std::pair<int, int>> runs;
    // Lets the new component start without using up a step, so that the first run is counted in
    // full.
    game.Frame(0);
    // An empty node ends the watch early, which is how an animation that removes its image shows
    // that it is over.
    for (int step = 0; step < steps && !node.Children().empty(); ++step, game.RunFixedSteps(1)) {
      const Sprite& sprite = node.GetAll<Image>().front()->GetSprite();
      // A sprite is known by its place in frames, so the sprites must differ from one another. One
      // that is not among them would give the size of the list.
      const auto frame = static_cast<int>(std::ranges::find(frames, sprite) - frames.begin());
      if (runs.empty() || runs.back().first != frame) runs.emplace_back(frame, 0);
      ++runs.back().second;
    }
    return runs;
  }

  Headless game;
  Node& node = game.Scene().AddChild("Book");
  std::vector<Sprite> frames = game.GetEngine().GetResources().GetSprites("Flip");
};

// The watch ends after 3 * 6 = 18 of the 100 steps because the image is gone. Had it stayed, the
// last run would be longer than 6.
TEST_F(FlipBook, AFramerPlaysOnceAndRemovesItsImage) {
  node.AddComponent<Framer>(Framer::Settings{
      .frame = {frames[0], frames[1], frames[2]}, .animationSpeed = 0.1f, .animateOnce = true});
  EXPECT_THAT(Watch(100), ElementsAre(Pair(0, 6), Pair(1, 6), Pair(2, 6)));
}

// The -1 entries divide the list into the runs 1,2,3 and 4,5, whose order is random but whose
// insides are not. The pattern allows a broken run at the end because the watch stops after 200
// steps wherever the animation is.
TEST_F(FlipBook, AFramerPlaysWholeRunsInRandomOrder) {
  node.AddComponent<Framer>(Framer::Settings{.frame = frames, .seq = {-1, 1, 2, 3, -1, 4, 5}});
  std::string shown;
  for (const auto& [frame, steps] : Watch(200)) shown += std::to_string(frame);
  EXPECT_THAT(shown, testing::MatchesRegex("0(123|45)+(1|12|4)?"));
  // The pattern alone would accept one run repeated throughout, so both must turn up.
  EXPECT_THAT(shown, testing::AllOf(testing::HasSubstr("123"), testing::HasSubstr("45")));
}

// The strip plays clip 1 before clip 0. At 0.2 s a frame lasts 10 steps and at 0.1 s it lasts 5;
// the -1.5 is a time in seconds that holds the frame after it for 75 steps. The four shorter
// frames take 30 steps, so the 104 watched steps end with frame 3 at 74, just before the finish.
TEST_F(FlipBook, ASequenceHoldsFramesFollowsItsStripAndFinishes) {
  auto& sequence = node.AddComponent<Sequence>(
      Sequence::Settings{.frames = frames,
                         .clip = {{.clipFrames = "0,1,-1.5,3", .clipSpeed = 0.1f},
                                  {.clipFrames = "4, 5", .clipSpeed = 0.2f}},
                         .clipStrip = "1,0"});
  int finished = 0;
  sequence.finishedAnimating.connect([&] { ++finished; });
  EXPECT_THAT(Watch(104),
              ElementsAre(Pair(4, 10), Pair(5, 10), Pair(0, 5), Pair(1, 5), Pair(3, 74)));
  EXPECT_EQ(finished, 0);
  game.RunFixedSteps(2);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(sequence.IsEnabled());
  EXPECT_EQ(sequence.ActiveClip().clipName, "Clip 000");
}

// A frame of 0.2 s lasts 10 steps, so after 4 of them the blend is 0.4: the old image has 0.6 left
// and the new one has reached 0.4.
TEST_F(FlipBook, ASequenceCrossFadesBetweenTwoImages) {
  node.AddComponent<Sequence>(Sequence::Settings{
      .frames = frames, .clip = {{.clipFrames = "0,1", .clipSpeed = 0.2f}}, .frameBlend = true});
  game.Frame(0);
  game.RunFixedSteps(4);
  EXPECT_NEAR(node.Find("animator0")->Get<Image>()->GetColor().a, 0.6f, 0.001f);
  EXPECT_NEAR(node.Find("animator1")->Get<Image>()->GetColor().a, 0.4f, 0.001f);
}

TEST_F(FlipBook, AFaultyClipGetsAWarningAndShowsNothing) {
  const struct {
    Sequence::Clip clip;
    std::string strip;
    std::string warning;
  } cases[] = {
      {{.clipFrames = "1", .clipSpeed = 1}, "", "missing frames"},
      {{.clipFrames = "1,x", .clipSpeed = 1}, "", "bad value in frame list"},
      {{.clipFrames = "1,nan", .clipSpeed = 1}, "", "bad value in frame list"},
      {{.clipFrames = "1,-2", .clipSpeed = 1}, "", "bad value in frame list"},
      {{.clipFrames = "1,8", .clipSpeed = 1}, "", "frame list value out of bounds"},
      {{.clipFrames = "0,1", .clipSpeed = 1}, "0,", "bad value in clip list"},
      {{.clipFrames = "0,1", .clipSpeed = 1}, "-1", "clip list value cannot be negative"},
      {{.clipFrames = "0,1", .clipSpeed = 1, .clipSwitch = "1"},
       "",
       "clip list value out of bounds"},
      {{.clipFrames = "0,1"}, "", "bad clip speed"},
      {{.clipFrames = "0,1", .clipSpeed = 1, .clipStart = 2}, "", "animation start out of range"},
  };
  for (const auto& [clip, strip, warning] : cases) {
    // Several cases expect the same words, so a warning left from an earlier case would hide a
    // missing one.
    game.GetLog().Clear();
    const auto& sequence = node.AddComponent<Sequence>(
        Sequence::Settings{.frames = frames, .clip = {clip}, .clipStrip = strip});
    game.Run(0.2f);
    EXPECT_TRUE(game.GetLog().Contains("SEQUENCE " + warning)) << warning;
    EXPECT_FALSE(sequence.IsEnabled());
    // The node is shared by all the cases, so an image left behind by one would fail those after
    // it.
    EXPECT_TRUE(node.Children().empty());
  }
}

}  // namespace
}  // namespace tarnwick
