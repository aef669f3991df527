/*
 * Runs two kinds of panel from an inactive start: one fades a CanvasGroup over real time, the
 * other plays Animator states. Each test shows and hides a panel, steps the world and checks
 * whether its object is still switched on.
 */
#include <gtest/gtest.h>

#include "harness/test_world.h"
#include "ui/animated_panel.h"
#include "ui/canvas_group_panel.h"

namespace by {
namespace {

class Panels : public ::testing::Test {
 protected:
  void SetUp() override {
    w.LoadSceneText(R"({"objects": [
      {"name": "Faded", "active": false, "components": [{"type": "CanvasGroup", "alpha": 0},
        {"type": "CanvasGroupPanel", "selfCanvas": "Faded", "appearingTime": 1}]},
      {"name": "Animated", "active": false, "components": [
        {"type": "Animator", "states": [{"name": "Idle", "loop": true}, {"name": "Show"}, {"name": "Hide"}]},
        {"type": "AnimatedPanel", "selfAnimator": "Animated"}]}]})");
    World::Get().ForEachObject([this](GameObject& go) {
      if (auto* p = go.GetComponent<CanvasGroupPanel>()) faded = p;
      if (auto* p = go.GetComponent<AnimatedPanel>()) animated = p;
      return true;
    });
  }
  float Alpha() { return faded->selfCanvas->alpha; }

  test::TestWorld w;
  CanvasGroupPanel* faded = nullptr;
  AnimatedPanel* animated = nullptr;
};

TEST_F(Panels, AFadeTakesTheShareOfItsTimeThatIsLeftOnRealTime) {
  // With game time stopped, only a fade that counts real time can finish.
  Time::setTimeScale(0);
  faded->Show();
  EXPECT_TRUE(faded->gameObject().activeSelf());
  w.StepSeconds(1.05);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  // From alpha 0.5 a hide needs half of the one-second appearingTime: still on after 0.4 s, off by
  // 0.55 s.
  faded->selfCanvas->alpha = 0.5f;
  faded->Hide();
  w.StepSeconds(0.4);
  EXPECT_TRUE(faded->gameObject().activeSelf());
  w.StepSeconds(0.15);
  EXPECT_FALSE(faded->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(Panels, ShowingAgainWhileHidingStopsTheHide) {
  faded->Show();
  w.StepSeconds(1.05);
  faded->Hide();
  w.StepSeconds(0.3);
  faded->Show();
  // The stopped hide had about 0.7 s left, so this second would have let it switch the object off.
  w.StepSeconds(1);
  EXPECT_TRUE(faded->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(Alpha(), 1);
}

TEST_F(Panels, AnAnimatedPanelSwitchesOnAndPlaysItsStates) {
  animated->Show();
  EXPECT_TRUE(animated->gameObject().activeSelf());
  EXPECT_EQ(animated->selfAnimator->currentState(), "Show");
  animated->Hide();
  EXPECT_EQ(animated->selfAnimator->currentState(), "Hide");
  // Hide only starts the state; the object stays on until Deactivate is called.
  EXPECT_TRUE(animated->gameObject().activeSelf());
  animated->Deactivate();
  EXPECT_FALSE(animated->gameObject().activeSelf());
}

}  // namespace
}  // namespace by
