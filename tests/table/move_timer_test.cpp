// The countdown of an online turn, away from any table.
#include "table/scene/move_timer.h"

#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Countdown : public testing::Test {
 protected:
  std::vector<std::pair<float, bool>> shown;
  MoveTimer timer{[this](float left, bool running) { shown.emplace_back(left, running); }};
};

TEST_F(Countdown, StandsAtZeroUntilItIsDisarmedOrArmedAgain) {
  timer.Arm(0.5f);
  EXPECT_FALSE(timer.Step(0.25f));
  EXPECT_TRUE(timer.Step(0.25f));
  // A move that is due while a presentation runs is made at the next step that can make it.
  EXPECT_TRUE(timer.Step(0.25f));
  timer.Show();
  EXPECT_THAT(shown, ElementsAre(Pair(0.0f, true)));

  timer.Arm(10);
  EXPECT_FALSE(timer.Step(0.25f));
  timer.Disarm();
  EXPECT_FALSE(timer.Step(0.25f));
  EXPECT_FALSE(timer.IsArmed());
}

TEST_F(Countdown, TakesItselfOffTheTableOnlyWhenItWasRunning) {
  timer.Disarm();
  timer.Show();
  EXPECT_THAT(shown, IsEmpty());

  timer.Arm(30);
  timer.Step(0.5f);
  timer.Show();
  timer.Disarm();
  timer.Disarm();
  timer.Show();
  EXPECT_THAT(shown, ElementsAre(Pair(29.5f, true), Pair(0.0f, false)));
}

}  // namespace
}  // namespace tarnwick
