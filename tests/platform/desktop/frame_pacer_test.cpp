// How long the window waits between frames, on made-up moments.
#include "platform/desktop/frame_pacer.h"

#include <chrono>
#include <optional>

#include <gtest/gtest.h>

#include "support/headless/still_window.h"

namespace tarnwick {
namespace {

using namespace std::chrono_literals;
using Moment = FramePacer::Moment;

constexpr int kRate = 60;

class Pacing : public testing::Test {
 protected:
  // Frames that show nothing new until the screen has been still for a while.
  void StandStill() {
    for (int frame = 0; frame < 60; ++frame) {
      pacer.NoteFrame(false, now);
      now += 20ms;
    }
  }

  Moment now = Moment() + 1h;
  FramePacer pacer{now};
};

TEST_F(Pacing, AStillScreenSleepsUntilItsNextWorkOrInput) {
  StandStill();
  const struct {
    std::optional<FramePacer::Seconds> due;
    std::optional<std::chrono::milliseconds> wait;
  } cases[] = {
      {std::nullopt, std::nullopt},
      {FramePacer::Seconds(0.4), 400ms},
      {FramePacer::Seconds(30), 30'000ms},
      // Whatever asks for every frame gets a few a second.
      {FramePacer::Seconds(0), 125ms},
  };
  for (const auto& [due, wait] : cases) {
    const FramePacer::Wait next = pacer.NextWait(now, kRate, due);
    EXPECT_TRUE(next.endsAtInput);
    EXPECT_TRUE(pacer.HasRested());
    if (wait) {
      EXPECT_EQ(next.until, now + *wait);
    } else {
      EXPECT_TRUE(next.IsForever());
    }
  }
}

TEST_F(Pacing, MovementAndInputGoAtTheGamesRateAndNoLongerRest) {
  StandStill();
  pacer.NoteInput(now);
  FramePacer::Wait next = pacer.NextWait(now, kRate, std::nullopt);
  EXPECT_FALSE(next.endsAtInput);
  EXPECT_FALSE(pacer.HasRested());
  EXPECT_LE(next.until - now, 1s / kRate);

  StandStill();
  for (int frame = 0; frame < 4; ++frame) pacer.NoteFrame(true, now);
  next = pacer.NextWait(now, kRate, std::nullopt);
  EXPECT_FALSE(next.endsAtInput);
  EXPECT_LE(next.until - now, 1s / kRate);
  // A clock's one change in a second is no movement.
  StandStill();
  pacer.NoteFrame(true, now);
  pacer.NoteFrame(false, now);
  EXPECT_TRUE(pacer.NextWait(now, kRate, FramePacer::Seconds(0.9)).endsAtInput);
}

// Where everything that moves asks for its frames, a change needs no frames after it to be seen to
// stay: not a clock's tick after a rest, nor what input changed.
TEST_F(Pacing, OnlyWhatMayGoOnChangingIsWatchedAfterAChange) {
  const FramePacer::Seconds nextSecond(0.99);
  StandStill();
  for (int second = 0; second < 10; ++second) {
    const FramePacer::Wait next = pacer.NextWait(now, kRate, nextSecond, false);
    ASSERT_TRUE(next.endsAtInput) << "after tick " << second;
    now = next.until;
    pacer.NoteFrame(true, now);
  }

  // Something that moves on the fixed steps, or something that asks for frames, is watched.
  const struct {
    FramePacer::Seconds due;
    bool mayMove;
  } watched[] = {{nextSecond, true}, {FramePacer::Seconds(0), false}};
  for (const auto& [due, mayMove] : watched) {
    StandStill();
    ASSERT_TRUE(pacer.NextWait(now, kRate, nextSecond, false).endsAtInput);
    pacer.NoteFrame(true, now);
    const FramePacer::Wait next = pacer.NextWait(now, kRate, due, mayMove);
    EXPECT_FALSE(next.endsAtInput);
    EXPECT_LE(next.until - now, FramePacer::Seconds(1.0 / kRate));
  }

  StandStill();
  pacer.NoteInput(now);
  pacer.NoteFrame(true, now);
  EXPECT_FALSE(pacer.NextWait(now, kRate, std::nullopt, false).endsAtInput);
  pacer.NoteFrame(false, now);
  EXPECT_TRUE(pacer.NextWait(now, kRate, std::nullopt, false).endsAtInput);
  EXPECT_FALSE(pacer.NextWait(now, kRate, std::nullopt, true).endsAtInput);
}

// A polled client with work at a time of its own, such as a batch of events to send, has a still
// window woken for it.
TEST(PacedPolling, WakesAStillWindowWhenAClientsWorkIsDue) {
  Headless game;
  struct Batch {
    Engine& engine;
    std::optional<double> dueAt;
    int sent = 0;

    void Poll() {
      if (dueAt && engine.Time() >= *dueAt) ++sent, dueAt.reset();
    }
    bool IsWaiting() const { return false; }
    std::optional<double> SecondsUntilDue() const {
      return dueAt ? std::optional(*dueAt - engine.Time()) : std::nullopt;
    }
  } batch{game.GetEngine(), 2.0};
  game.GetEngine().PollEachFrame(batch);
  StillWindow window(game);
  window.Run(1.9);
  EXPECT_EQ(batch.sent, 0);
  window.Run(0.2);
  EXPECT_EQ(batch.sent, 1);
  window.Run(1);
  EXPECT_TRUE(window.SleepsUntilInput());
  EXPECT_LT(window.Frames(), 10);
}

}  // namespace
}  // namespace tarnwick
