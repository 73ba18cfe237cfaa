/*
 * Tests coroutines that a component starts and owns: when they begin, what resumes them and what
 * ends them. StartRoutine runs the body up to its first wait, and later frames of TestWorld resume
 * it once that wait is over. The bodies append to Owner's log, so its contents and length show
 * exactly how far a routine has come.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/time/Routine.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

struct Owner : Component {
  std::vector<std::string> log;

  // The note is taken by value so that it lives in the coroutine's own frame. A reference could
  // dangle by the time the wait is over.
  Routine WaitThenNote(float seconds, std::string note) {
    log.push_back("begin");
    co_await WaitForSeconds{seconds};
    log.push_back(note);
  }
  Routine EveryFrame() {
    for (;;) {
      log.push_back("tick");
      co_await NextFrame{};
    }
  }
  Routine AtEndOfFrame() {
    co_await EndOfFrame{};
    log.push_back("end of frame " + std::to_string(time().frameCount()));
    co_await EndOfFrame{};
    log.push_back("end of frame " + std::to_string(time().frameCount()));
  }
};

class RoutinesFixture : public ::testing::Test {
 protected:
  // Declared before owner because members are initialised in this order and owner needs the scene.
  testsupport::TestWorld world;
  Owner& owner = world.scene().CreateObject("owner").AddComponent<Owner>();
};

TEST_F(RoutinesFixture, RunsAtOnceUpToTheFirstWait) {
  owner.StartRoutine(owner.WaitThenNote(0.5f, "done"));
  EXPECT_EQ(owner.log, (std::vector<std::string>{"begin"}));
  world.Wait(0.45f);
  EXPECT_EQ(owner.log.size(), 1u);
  // 0.45 s and 0.1 s add up to 0.55 s, just past the wait of 0.5 s.
  world.Wait(0.1f);
  EXPECT_EQ(owner.log, (std::vector<std::string>{"begin", "done"}));
}

TEST_F(RoutinesFixture, TimeScaleZeroSuspendsWaitsUntilTimeFlowsAgain) {
  world.clock().SetTimeScale(0.0f);
  owner.StartRoutine(owner.WaitThenNote(4.0f, "done"));
  world.Wait(60.0f);
  EXPECT_EQ(owner.log.size(), 1u) << "never resumes while time stands still";
  world.clock().SetTimeScale(1.0f);
  world.Wait(3.9f);
  EXPECT_EQ(owner.log.size(), 1u);
  world.Wait(0.15f);
  EXPECT_EQ(owner.log.back(), "done");
}

TEST_F(RoutinesFixture, AStoppedRoutinesPendingStepNeverRuns) {
  const RoutineHandle h = owner.StartRoutine(owner.WaitThenNote(1.0f, "done"));
  world.Wait(0.5f);
  owner.StopRoutine(h);
  owner.StopRoutine(h);  // a second stop of a stale handle is harmless
  world.Wait(2.0f);
  EXPECT_EQ(owner.log, (std::vector<std::string>{"begin"}));
  EXPECT_EQ(world.scene().routines().liveCount(), 0u);
}

TEST_F(RoutinesFixture, NextFrameResumesOncePerFrame) {
  owner.StartRoutine(owner.EveryFrame());
  world.Step(3);
  // One tick comes from the start itself and three from the frames.
  EXPECT_EQ(owner.log.size(), 4u);
}

TEST_F(RoutinesFixture, EndOfFrameResumesInTheSameFrameThenTheNext) {
  world.Step();
  owner.StartRoutine(owner.AtEndOfFrame());
  world.Step(2);
  // Started between frames 1 and 2: resumes at the end of frame 2, then of frame 3.
  EXPECT_EQ(owner.log, (std::vector<std::string>{"end of frame 2", "end of frame 3"}));
}

TEST_F(RoutinesFixture, DeactivatingOrDestroyingTheOwnerEndsItsRoutines) {
  owner.StartRoutine(owner.EveryFrame());
  world.Step();
  owner.gameObject().SetActive(false);
  owner.gameObject().SetActive(true);
  world.Step(3);
  // The two ticks are the one at the start and the one of the first frame. Activating the object
  // again does not revive the routine that deactivation ended.
  EXPECT_EQ(owner.log.size(), 2u);
  owner.StartRoutine(owner.EveryFrame());
  world.scene().Destroy(owner.gameObject());
  world.Step(2);
  EXPECT_EQ(world.scene().routines().liveCount(), 0u);
}

TEST_F(RoutinesFixture, StartOnAnInactiveObjectIsRefused) {
  owner.gameObject().SetActive(false);
  EXPECT_FALSE(owner.StartRoutine(owner.EveryFrame()));
  // An empty log shows that the refused routine did not run even up to its first wait.
  EXPECT_TRUE(owner.log.empty());
}

TEST_F(RoutinesFixture, UntilContinuesAtOnceWhenTrueElseChecksEachFrame) {
  bool open = true;
  // The captures live in this lambda object and not in the coroutine's frame, so the lambda has to
  // outlive the routine it makes.
  auto routine = [&]() -> Routine {
    co_await Until{[&] { return open; }};
    owner.log.push_back("first");
    open = false;
    co_await Until{[&] { return open; }};
    owner.log.push_back("second");
  };
  owner.StartRoutine(routine());
  EXPECT_EQ(owner.log, (std::vector<std::string>{"first"}));
  world.Step(5);
  EXPECT_EQ(owner.log.size(), 1u);
  open = true;
  world.Step();
  EXPECT_EQ(owner.log.back(), "second");
}

TEST_F(RoutinesFixture, ARoutineMayStopItselfAndStartOthers) {
  RoutineHandle self;
  auto routine = [&]() -> Routine {
    // This wait lets StartRoutine return and fill in self before the body uses it to stop itself.
    co_await NextFrame{};
    owner.StartRoutine(owner.WaitThenNote(0.1f, "child done"));
    // The body is still running here, so the stop shows at the next wait, which never resumes. The
    // child started above is a routine of its own and carries on.
    owner.StopRoutine(self);
    co_await NextFrame{};
    owner.log.push_back("must not run");
  };
  self = owner.StartRoutine(routine());
  world.Wait(0.5f);
  EXPECT_EQ(owner.log, (std::vector<std::string>{"begin", "child done"}));
}

}  // namespace
}  // namespace engine
