/*
 * Records the calls that components receive and compares them with the expected order, from
 * creation through start, pause and scene change to destruction. Probe notes its callbacks and the
 * steps of its routines in a shared list, and Updater notes its updates. Tests that begin with
 * StartedProbe see only what happens after the start. Destroying a node marks it at once, but its
 * components get their last calls and are deleted in a later frame, and many of the expected lists
 * rest on that gap.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/ui/view.h"
#include "support/headless/headless.h"

namespace tarnwick {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using Calls = std::vector<std::string>;

class Probe final : public Component {
 public:
  Probe(Calls& calls, std::string prefix = {}) : calls_(calls), prefix_(std::move(prefix)) {}

  void Note(const std::string& call) { calls_.push_back(prefix_ + call); }

  Routine Count(int times) {
    for (int i = 0; i < times; ++i) {
      co_await Seconds(1);
      Note("tick");
    }
  }

  Routine CountTwice() {
    // A routine that ends without waiting must hand control straight back, so this adds no time
    // before the first tick.
    co_await Count(0);
    co_await Count(2);
    co_await EndOfFrame();
    Note("done");
  }

  // Destroying the node does not stop the code that is running: it goes on to its next wait, so
  // still here is noted. The routine must not wake from that wait, so resumed must not appear.
  Routine DestroyAndGoOn() {
    co_await NextFrame();
    GetNode().Destroy();
    Note("still here");
    co_await NextFrame();
    Note("resumed");
  }

  Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("broken");
  }

  Routine AwaitFailure() {
    co_await Fail();
    Note("survived");
  }

  // Steps are counted and not noted, since their number depends on the time passed and would
  // clutter the list of calls.
  int fixedSteps = 0;

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFixedUpdate() override { ++fixedSteps; }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnQuit() override { Note("quit"); }

  Calls& calls_;
  std::string prefix_;
};

// Notes its name at each update, and then does what it is told once.
class Updater final : public Component {
 public:
  Updater(Calls& calls, std::string name) : calls_(calls), name_(std::move(name)) {}

  std::function<void()> then;

 private:
  void OnUpdate(float /*seconds*/) override {
    calls_.push_back(name_);
    // The action is taken out before it runs, so it cannot run again at the next update.
    if (then) std::exchange(then, {})();
  }

  Calls& calls_;
  std::string name_;
};

class Plain final : public Component {};

class Lifetime : public testing::Test {
 protected:
  Probe& StartedProbe() {
    auto& probe = game.Scene().AddChild("Probe").AddComponent<Probe>(calls);
    game.Frame();
    // This drops create, enable and start, and also whatever earlier probes have noted so far.
    calls.clear();
    return probe;
  }

  // Declared before the game and so destroyed after it, because the probes still hold a reference
  // to this list while the game goes down.
  Calls calls;
  Headless game;
};

TEST_F(Lifetime, AComponentIsCreatedAtOnceAndStartsOnceBeforeItsFirstFrame) {
  Node& node = game.Scene().Add(Group().With<Probe>(calls));
  EXPECT_THAT(calls, ElementsAre("create", "enable"));
  game.Frame();
  game.Scene().SetActive(false);
  game.Scene().SetActive(true);
  game.GetEngine().SetPaused(true);
  node.Destroy();
  game.Frame();
  // Start appears once, although the node was switched off and on again after it.
  EXPECT_THAT(calls, ElementsAre("create", "enable", "start", "disable", "enable", "pause",
                                 "disable", "destroy"));
}

TEST_F(Lifetime, TheNextFrameIsDueForARoutineATweenOrWhatAsksAndOtherwiseNever) {
  Engine& engine = game.GetEngine();
  Probe& probe = StartedProbe();
  EXPECT_EQ(engine.SecondsUntilDue(), std::nullopt);

  engine.WakeIn(0.7);
  engine.WakeIn(0.4);
  EXPECT_THAT(engine.SecondsUntilDue(), Optional(DoubleNear(0.4, 1e-9)));
  // One frame uses up both requests, the one for 0.7 seconds included.
  game.Frame();
  EXPECT_EQ(engine.SecondsUntilDue(), std::nullopt);

  probe.StartRoutine(probe.Count(1));
  game.Frame(0.25f);
  EXPECT_THAT(engine.SecondsUntilDue(), Optional(DoubleNear(0.75, 1e-6)));
  engine.WakeIn(0.5);
  EXPECT_THAT(engine.SecondsUntilDue(), Optional(DoubleNear(0.5, 1e-6)));
  game.Run(0.75f);
  EXPECT_THAT(calls, ElementsAre("tick"));
  EXPECT_EQ(engine.SecondsUntilDue(), std::nullopt);

  engine.GetTweens().Start({probe.GetNode(), Tweens::Kind::Move, {}, {1, 1}, 2, Ease::Linear});
  EXPECT_EQ(engine.SecondsUntilDue(), 0.0);
}

TEST_F(Lifetime, AFrameAfterARestLetsAllOfItsTimePass) {
  Engine& engine = game.GetEngine();
  Probe& probe = StartedProbe();
  probe.StartRoutine(probe.Count(1));
  const double start = engine.Time();
  engine.Frame(5);
  // A frame normally lets at most a third of a second pass, however long it took, so the routine
  // that waits for one second is not due yet. With true as the second argument the whole 5 seconds
  // count.
  EXPECT_NEAR(engine.Time() - start, 1.0 / 3, 1e-6);
  EXPECT_THAT(calls, IsEmpty());
  engine.Frame(5, true);
  EXPECT_NEAR(engine.Time() - start, 5 + 1.0 / 3, 1e-6);
  EXPECT_THAT(calls, ElementsAre("tick"));
  EXPECT_GE(probe.fixedSteps, 250);
}

TEST_F(Lifetime, UpdatesAndStepsGoInTheOrderOfCreationToThoseWhoHaveThem) {
  Engine& engine = game.GetEngine();
  Node& scene = game.Scene();
  auto& first = scene.AddChild("First").AddComponent<Updater>(calls, "first");
  auto& second = scene.AddChild("Second").AddComponent<Updater>(calls, "second");
  scene.AddChild("Plain").AddComponent<Plain>();
  game.RunFixedSteps(1);
  EXPECT_FALSE(engine.MayBeMoving());

  first.then = [&] {
    scene.AddChild("Third").AddComponent<Updater>(calls, "third");
    second.GetNode().Destroy();
  };
  game.Frame();
  game.Frame();
  // The fixed step brings one frame, which gives first and second. In the next, first destroys
  // second before its turn and adds third, which has to wait, so only first is noted. The last
  // frame gives first and third.
  EXPECT_THAT(calls, ElementsAre("first", "second", "first", "first", "third"));

  // What moves on the fixed steps may have begun to move without asking for frames.
  Probe& probe = StartedProbe();
  EXPECT_TRUE(engine.MayBeMoving());
  probe.GetNode().SetActive(false);
  EXPECT_FALSE(engine.MayBeMoving());
}

TEST_F(Lifetime, AHandleReadsEmptyOnceMarkedAndThrowsOnceDeleted) {
  const Handle<Probe> handle = StartedProbe();
  handle->GetNode().Destroy();
  EXPECT_FALSE(handle);
  // The component is only marked so far and still exists until the frame deletes it, so the handle
  // can be used although it reads as empty.
  EXPECT_NO_THROW(handle->Note("late"));
  game.Frame();
  EXPECT_THROW(handle->Note("too late"), std::logic_error);
}

TEST_F(Lifetime, AnAnswerNeverReachesAClosedScreen) {
  Probe& probe = StartedProbe();
  const sigc::slot<void(const std::string&)> answer = probe.On(&Probe::Note);
  // The lambda holds a plain reference to the probe, which is gone by the time it is posted. It
  // must therefore not run at all, and On has to see to that.
  const Action lambda = probe.On([&probe] { probe.Note("lambda"); });
  probe.GetNode().Destroy();
  game.Frame();
  calls.clear();
  answer("answer");
  game.GetEngine().Post(lambda);
  game.Frame();
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Lifetime, WhatIsAddedToADestroyedNodeGoesWithIt) {
  Node& node = game.Scene().AddChild("Doomed");
  node.Destroy();
  node.Add(Group().With<Probe>(calls));
  game.Frame();
  EXPECT_THAT(calls, ElementsAre("create", "enable", "disable", "destroy"));
}

TEST_F(Lifetime, ASceneChangeWaitsForTheFrameAndSparesWhatIsKept) {
  Engine& engine = game.GetEngine();
  engine.AddScene("Next", [&](Node& scene) { scene.AddComponent<Probe>(calls, "new "); });
  StartedProbe().GetNode().KeepAcrossScenes();
  StartedProbe();
  engine.LoadSceneInBackground("Next");
  game.Frame();
  EXPECT_THAT(calls, IsEmpty());
  game.Frame();
  // The kept probe is missing here because it neither stops nor starts again; these calls come
  // from the other old probe and the new one.
  EXPECT_THAT(calls, ElementsAre("disable", "destroy", "new create", "new enable", "new start"));

  calls.clear();
  engine.Shutdown();
  EXPECT_THAT(calls,
              ElementsAre("quit", "new quit", "disable", "destroy", "new disable", "new destroy"));
  EXPECT_THROW(engine.LoadScene("Nowhere"), std::invalid_argument);
}

TEST_F(Lifetime, FixedStepsKeepTimeAtAnyFrameRateButDoNotRaceAfterAStall) {
  const Probe& probe = StartedProbe();
  game.GetEngine().SetTargetFrameRate(30);
  game.Run(2);
  EXPECT_NEAR(probe.fixedSteps, 100, 1);
  game.Frame(600);
  // At 50 steps a second, 600 seconds would need 30,000 steps. Fewer than 20 may be added to the
  // 100 or so before.
  EXPECT_LT(probe.fixedSteps, 120);
}

TEST_F(Lifetime, RoutinesWaitAndAwaitOneAnother) {
  Probe& probe = StartedProbe();
  probe.StartRoutine(probe.CountTwice());
  game.Run(1.9f);
  EXPECT_THAT(calls, ElementsAre("tick"));
  game.Run(0.1f);
  EXPECT_THAT(calls, ElementsAre("tick", "tick", "done"));
}

TEST_F(Lifetime, RoutinesEndWhenStoppedDisabledOrDestroyed) {
  Probe& stopped = StartedProbe();
  Probe& disabled = StartedProbe();
  Probe& destroyed = StartedProbe();
  stopped.StopRoutine(stopped.StartRoutine(stopped.CountTwice()));
  disabled.StartRoutine(disabled.CountTwice());
  disabled.SetEnabled(false);
  destroyed.StartRoutine(destroyed.DestroyAndGoOn());
  game.Run(3);
  // The stopped routine leaves no trace, and the disabled one leaves only the call for disabling.
  EXPECT_THAT(calls, ElementsAre("disable", "still here", "disable", "destroy"));
}

TEST_F(Lifetime, AFailureIsReportedAndTheFrameGoesOn) {
  Probe& probe = StartedProbe();
  probe.StartRoutine(probe.AwaitFailure());
  probe.StartRoutine(probe.DestroyAndGoOn());
  EXPECT_THROW(game.Frame(), std::runtime_error);
  EXPECT_TRUE(game.GetLog().Contains("broken"));
  // The second routine was started after the failing one, so its calls show that the rest of the
  // frame still ran, deletion included, before the exception came out.
  EXPECT_THAT(calls, ElementsAre("still here", "disable", "destroy"));
}

TEST_F(Lifetime, ALaterTweenReplacesAnEarlierOneAndEndsExactly) {
  Node& node = game.Scene().AddChild("Card");
  Tween::MoveTo(node, {1000, 0}, 5);
  node.SetRotation(350);
  Tween::RotateTo(node, 10, 1, Ease::Linear);
  Tween::MoveTo(node, {0, 100}, 1, Ease::Linear);
  game.Run(0.5f);
  EXPECT_NEAR(node.Position().y, 50, 1);
  // From 350 to 10 the short way leads through 360, so halfway is 0 and not 180.
  EXPECT_NEAR(node.Rotation(), 0, 1);
  game.Run(0.6f);
  EXPECT_EQ(node.Position(), Vec2(0, 100));
  EXPECT_FALSE(Tween::IsRunning(node));
}

}  // namespace
}  // namespace tarnwick
