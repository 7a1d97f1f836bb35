// The animations in a window that is left alone, paced as the desktop paces it.
#include <functional>

#include <gtest/gtest.h>

#include "platform/engine/ui/view.h"
#include "support/headless/still_window.h"
#include "uikit/bouncer.h"
#include "uikit/fader.h"
#include "uikit/mover.h"
#include "uikit/pop.h"

namespace tarnwick {
namespace {

// Runs `begin` once `seconds` have passed, as an answer from outside or a timer would.
class Later final : public Component {
 public:
  Later(float seconds, std::function<void()> begin) : seconds_(seconds), begin_(std::move(begin)) {}

 private:
  void OnStart() override { StartRoutine(Wait(seconds_)); }
  Routine Wait(float seconds) {
    co_await Seconds(seconds);
    begin_();
  }

  float seconds_;
  std::function<void()> begin_;
};

// The frame rate, which decides whether every frame runs a fixed step.
class LeftAlone : public testing::TestWithParam<int> {
 protected:
  struct Screen {
    explicit Screen(int frameRate) { game.GetEngine().SetTargetFrameRate(frameRate); }

    Headless game;
    Node& parent = game.Scene().Add(Group().Size(1920, 1000));
    Node& backdrop = parent.Add(Group().Opacity(1));
    Node& node = parent.Add(Picture("Ui/Glow").Named("Element").Size(600).Opacity(1));
  };

  Screen screen{GetParam()};
};

// What moves on the fixed steps asks for the frames that show it, from its start to its end, even
// when it starts after a long still moment, as a dialog does that a lost connection brings.
TEST_P(LeftAlone, SeesAMovementThroughThatBeganWithoutInputAndThenSleeps) {
  const struct {
    const char* what;
    std::function<void(Node& node, Node& backdrop)> begin;
    Vec2 end;
  } cases[] = {
      {"a mover",
       [](Node& node, Node&) {
         node.AddComponent<Mover>(Mover::Settings{.endTarget = {400, 0}, .moveSpeed = 1});
       },
       {400, 0}},
      {"a pop",
       [](Node& node, Node& backdrop) {
         node.AddComponent<Pop>(
             Pop::Settings{{}, backdrop, ScrollDirections::Up, ScrollDirections::Left});
       },
       {0, 0}},
  };
  for (const auto& [what, begin, rest] : cases) {
    SCOPED_TRACE(what);
    Screen shown(GetParam());
    shown.game.Scene().AddComponent<Later>(
        20, [&, start = begin] { start(shown.node, shown.backdrop); });
    StillWindow window(shown.game);
    window.Run(20.2);
    ASSERT_FALSE(window.SleepsUntilInput());
    window.Run(1.5);
    EXPECT_EQ(shown.node.Position(), rest);
    // Frame after frame while it moved: no gap as long as a rest.
    const std::vector<double>& changes = window.Changes();
    ASSERT_GT(changes.size(), 10U);
    for (std::size_t i = changes.size() - 10; i < changes.size(); ++i) {
      EXPECT_LT(changes[i] - changes[i - 1], 0.1) << "at " << changes[i];
    }
    window.Run(2);
    EXPECT_TRUE(window.SleepsUntilInput());
  }
}

// What waits on the steps between its movements asks for the step at which it moves again.
TEST_P(LeftAlone, BringsBackABouncerAndAFaderAfterTheirPauses) {
  screen.node.AddComponent<Bouncer>(
      Bouncer::Settings{.bounceMax = {2, 2}, .bounceSpeed = 0.04f, .bounceRestartDelay = 3});
  Node& glow = screen.game.Scene().Add(Picture("Ui/Glow").Size(100));
  glow.AddComponent<Fader>(
      Fader::Settings{.fadeIn = 0.2f, .fadeDelay = 0.5f, .fadeOut = 0.2f, .fadeLoopDelay = 2});
  StillWindow window(screen.game);
  window.Run(30);
  EXPECT_FALSE(window.SleepsUntilInput());
  ASSERT_FALSE(window.Changes().empty());
  EXPECT_GT(window.Changes().back(), 27);
  // Between the movements it rests.
  EXPECT_LT(window.Frames(), 30 * GetParam() / 2);
}

INSTANTIATE_TEST_SUITE_P(AtFrameRates, LeftAlone, testing::Values(30, 60));

}  // namespace
}  // namespace tarnwick
