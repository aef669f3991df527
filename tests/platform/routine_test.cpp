/*
 * Checks when routines start, resume and stop within the frames of a TestWorld. The fixture loads
 * one object with an empty behaviour that owns the routines; starting one runs it at once to its
 * first wait, and steps resume it. The routines report through references or a shared order list,
 * which the tests compare with the expected frames.
 */
#include <gtest/gtest.h>

#include "harness/test_world.h"
#include "platform/core/registry.h"

namespace by {
namespace {

struct Runner : Behaviour {};
BY_COMPONENT(Runner);

struct Routines : ::testing::Test {
  test::TestWorld w;
  Runner* runner = nullptr;
  void SetUp() override {
    w.LoadSceneText(R"({"objects": [{"name": "R", "components": [{"type": "Runner"}]}]})");
    runner = w.Find("R")->GetComponent<Runner>();
  }
};

// Counts before waiting, so starting gives 1 and each resume adds one. The wait is passed as a
// function because every turn needs a fresh awaiter.
Routine Count(int& n, detail::WaitAwaiter (*wait)()) {
  while (true) {
    ++n;
    co_await wait();
  }
}

TEST_F(Routines, StartRunsToTheFirstWaitAndNextFrameResumesOncePerFrame) {
  int n = 0;
  runner->StartCoroutine(Count(n, &NextFrame));
  EXPECT_EQ(n, 1);
  w.Step(3);
  EXPECT_EQ(n, 4);
}

std::vector<std::string> g_order;

struct OrderProbe : Behaviour {
  void Update() override { g_order.push_back("Update"); }
  void LateUpdate() override { g_order.push_back("LateUpdate"); }
};
BY_COMPONENT(OrderProbe);

// Waits first, so starting it logs nothing. The name is taken by value because the routine
// outlives the temporary string it was called with.
Routine Note(detail::WaitAwaiter (*wait)(), std::string name) {
  while (true) {
    co_await wait();
    g_order.push_back(name);
  }
}

TEST_F(Routines, AFrameRunsUpdatesThenRoutinesThenLateUpdatesThenTheEndOfFrame) {
  w.LoadSceneText(R"({"objects": [{"name": "O", "components": [{"type": "OrderProbe"}]}]})");
  w.Step();
  auto* probe = w.Find("O")->GetComponent<OrderProbe>();
  // The end-of-frame routine is started first, so the expected order can't come from the order of
  // starting.
  probe->StartCoroutine(Note(&WaitEndOfFrame, "EndOfFrame"));
  probe->StartCoroutine(Note(&NextFrame, "Routine"));
  g_order.clear();
  w.Step();
  EXPECT_EQ(g_order, (std::vector<std::string>{"Update", "Routine", "LateUpdate", "EndOfFrame"}));
}

Routine WaitThen(bool real, double seconds, int& resumedFrame) {
  if (real)
    co_await WaitRealSeconds(seconds);
  else
    co_await WaitSeconds(seconds);
  resumedFrame = static_cast<int>(Time::frameCount());
}

// Both waits start in frame 1. At 0.1 s a frame, real time reaches 0.3 s in frame 4. Game time
// stands still through frame 11 and needs frames 12, 13 and 14.
TEST_F(Routines, TimeWaitsUnderTimeScaleZero) {
  Time::setTimeScale(0);
  int real = -1, game = -1;
  w.Step(1, 0.1);  // frame 1
  runner->StartCoroutine(WaitThen(true, 0.3, real));
  runner->StartCoroutine(WaitThen(false, 0.3, game));
  w.Step(10, 0.1);
  EXPECT_EQ(real, 4);   // 0.3 s of real time after frame 1
  EXPECT_EQ(game, -1);  // game time is stopped
  Time::setTimeScale(1);
  w.Step(3, 0.1);
  EXPECT_EQ(game, 14);
}

TEST_F(Routines, ZeroSecondWaitNeverResumesInTheSameFrame) {
  int frame = -1;
  w.Step();
  runner->StartCoroutine(WaitThen(false, 0, frame));
  EXPECT_EQ(frame, -1);
  w.Step();
  EXPECT_EQ(frame, 2);
}

Routine Child(std::vector<std::string>& log) {
  log.push_back("child start");
  co_await NextFrame();
  log.push_back("child end");
}

// The child starts at once inside the parent's first run, and the parent goes on in the same step
// in which the child ends.
Routine Parent(std::vector<std::string>& log) {
  log.push_back("parent start");
  co_await Child(log);
  log.push_back("parent after child");
}

TEST_F(Routines, AwaitingARoutineRunsItToItsEnd) {
  std::vector<std::string> log;
  runner->StartCoroutine(Parent(log));
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
  w.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent after child"}));
}

// Starting and two steps while disabled give 1 + 2 = 3. Reactivating the object does not revive
// the stopped routine.
TEST_F(Routines, DisablingKeepsRoutinesButDeactivatingStopsThemForGood) {
  int n = 0;
  auto h = runner->StartCoroutine(Count(n, &NextFrame));
  runner->SetEnabled(false);
  w.Step(2);
  EXPECT_EQ(n, 3);
  runner->gameObject().SetActive(false);
  EXPECT_FALSE(h.running());
  runner->gameObject().SetActive(true);
  w.Step(2);
  EXPECT_EQ(n, 3);
}

TEST_F(Routines, StartingOnAnInactiveObjectLogsAndDoesNothing) {
  runner->gameObject().SetActive(false);
  int n = 0;
  auto h = runner->StartCoroutine(Count(n, &NextFrame));
  EXPECT_EQ(n, 0);
  EXPECT_FALSE(h.running());
  EXPECT_EQ(w.Errors().size(), 1u);
}

// The code after SetActive still runs up to the co_await, so the routine's frame must survive
// being stopped until then.
Routine StopSelf(Runner* r, int& n) {
  ++n;
  r->gameObject().SetActive(false);  // stops this very routine while it runs
  co_await NextFrame();
  ++n;
}

TEST_F(Routines, ARoutineThatStopsItselfEndsSafely) {
  int n = 0;
  runner->StartCoroutine(StopSelf(runner, n));
  w.Step(2);
  EXPECT_EQ(n, 1);
}

TEST_F(Routines, DestroyingTheOwnerEndsItsRoutines) {
  int n = 0;
  runner->StartCoroutine(Count(n, &NextFrame));
  Destroy(&runner->gameObject());
  w.Step(3);
  EXPECT_EQ(n, 1);
}

}  // namespace
}  // namespace by
