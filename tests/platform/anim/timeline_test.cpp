/*
 * Runs a two-second director over three markers and records each method call, marker event and
 * stop in one shared list, so that their relative order can be compared. A marker's method is
 * called before its markerReached event, and the stopped event comes after the markers at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/test_world.h"
#include "platform/anim/timeline.h"
#include "platform/core/registry.h"

namespace by {
namespace {

// Global because the scene loader creates the probes, which have no link to the fixture; SetUp
// must empty it before each test.
std::vector<std::string> g_signals;

struct TimelineProbe : Behaviour {
  void ShowTitle() { g_signals.push_back(name() + ".ShowTitle"); }
  void Cut() { g_signals.push_back(name() + ".Cut"); }
  template <class M> static void Methods(M& m) {
    m("ShowTitle", &TimelineProbe::ShowTitle);
    m("Cut", &TimelineProbe::Cut);
  }
};
BY_COMPONENT(TimelineProbe);

// The markers are deliberately out of time order. One without a receiver calls its method on the
// director's own object, and one without a method raises just the event.
const char* kIntro = R"({"objects": [
  {"name": "Title", "components": [{"type": "TimelineProbe"}]},
  {"name": "Intro", "components": [{"type": "TimelineProbe"},
    {"type": "PlayableDirector", "duration": 2,
     "markers": [{"time": 2, "name": "end", "method": "Cut"},
                 {"time": 0.5, "name": "title", "method": "ShowTitle", "receiver": "Title"},
                 {"time": 1, "name": "beat"}]}]}]})";

class Timelines : public ::testing::Test {
 protected:
  void SetUp() override {
    g_signals.clear();
    w.LoadSceneText(kIntro);
    director = w.Find("Intro")->GetComponent<PlayableDirector>();
    director->markerReached.Subscribe([](const std::string& m) { g_signals.push_back("marker " + m); });
    director->stopped.Subscribe([] { g_signals.push_back("stopped"); });
  }
  test::TestWorld w;
  PlayableDirector* director = nullptr;
};

TEST_F(Timelines, PlaysOnGameTimeRaisesItsMarkersInOrderAndStopsAtItsEnd) {
  EXPECT_FALSE(director->playing());
  director->Play();
  w.Step(2);
  EXPECT_TRUE(director->playing());
  EXPECT_NEAR(director->time(), 2.0 / 60, 1e-6);
  Time::setTimeScale(0);
  w.StepSeconds(1);
  EXPECT_NEAR(director->time(), 2.0 / 60, 1e-6);
  Time::setTimeScale(1);
  // The clock reaches about 1.93 s, past the markers at 0.5 and 1 but short of the one at 2, which
  // shares its time with the end.
  w.StepSeconds(1.9);
  EXPECT_EQ(g_signals, (std::vector<std::string>{"Title.ShowTitle", "marker title", "marker beat"}));
  EXPECT_TRUE(director->playing());
  w.StepSeconds(0.2);
  EXPECT_FALSE(director->playing());
  EXPECT_EQ(director->time(), 0);
  EXPECT_EQ(g_signals, (std::vector<std::string>{"Title.ShowTitle", "marker title", "marker beat", "Intro.Cut",
                                                 "marker end", "stopped"}));
}

TEST_F(Timelines, StopEndsAtOnceAndALoopingTimelineStartsOver) {
  director->Play();
  w.StepSeconds(0.25);
  director->Stop();
  EXPECT_FALSE(director->playing());
  w.StepSeconds(1);
  EXPECT_EQ(g_signals, (std::vector<std::string>{"stopped"}));

  g_signals.clear();
  director->loop = true;
  director->Play();
  w.StepSeconds(2.6);
  EXPECT_TRUE(director->playing());
  // 2.6 s is one pass of 2 s plus 0.6 s. The tolerance accepts a frame lost at the wrap, and the
  // title marker has been passed at 0.5 and again at 2.5 s.
  EXPECT_NEAR(director->time(), 0.6 - 1.0 / 60, 0.02);
  EXPECT_EQ(std::count(g_signals.begin(), g_signals.end(), "marker title"), 2);
  EXPECT_EQ(std::count(g_signals.begin(), g_signals.end(), "stopped"), 0);
}

TEST_F(Timelines, AMarkerWhoseMethodNobodyHasIsLogged) {
  // The fields are time, name, method and an empty receiver. The missing method is logged, yet the
  // marker event is still raised.
  director->markers = {{0.1f, "x", "Nope", {}}};
  director->Play();
  w.StepSeconds(0.2);
  EXPECT_EQ(Log::CountErrors("Timeline marker 'Nope' on 'Intro' has no receiver"), 1);
  EXPECT_EQ(g_signals, (std::vector<std::string>{"marker x"}));
}

}  // namespace
}  // namespace by
