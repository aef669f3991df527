/*
 * Loads a scene whose Hero carries an animator and an event probe, then drives the state machine
 * by writing parameters and stepping the test world. A fresh scene is loaded for each test, so
 * each begins in Idle with unset parameters. Parameter writes change the state on a later step,
 * while Play switches it at once, which is why the tests step before checking a transition but can
 * read the state directly after Play. State events call the probe by method name, and its counter
 * and timestamp show how often and when they fired.
 */
#include <gtest/gtest.h>

#include "harness/test_world.h"
#include "platform/anim/animator.h"
#include "platform/core/registry.h"

namespace by {
namespace {

struct AnimEventProbe : Behaviour {
  int hits = 0;
  double lastHitAt = -1;
  void Hit() {
    ++hits;
    lastHitAt = Time::time();
  }
  // Publishes Hit under the string that the scene's events carry in their function field; the two
  // spellings must match for an event to reach the probe.
  template <class M> static void Methods(M& m) { m("Hit", &AnimEventProbe::Hit); }
};
BY_COMPONENT(AnimEventProbe);

// A transition without a from field applies in any state. The Attack trigger is wanted by two
// transitions, the any-state one into Attack and the one from Attack to Combo, so a single set
// trigger can show whether it is used twice.
const char* kCharacter = R"({"objects": [{"name": "Hero", "components": [
  {"type": "AnimEventProbe"},
  {"type": "Animator", "defaultState": "Idle",
   "parameters": [{"name": "Speed", "type": "Float"}, {"name": "Mine", "type": "Bool"},
                  {"name": "Attack", "type": "Trigger"}, {"name": "Finish", "type": "Int"},
                  {"name": "Wave", "type": "Trigger"}],
   "states": [{"name": "Idle", "loop": true}, {"name": "Run", "loop": true, "length": 0.5},
              {"name": "Mine", "loop": true, "length": 0.5, "events": [{"time": 0.1, "function": "Hit"}]},
              {"name": "Attack", "length": 0.5, "events": [{"time": 0.25, "function": "Hit"}]},
              {"name": "Combo"}, {"name": "Dance"}],
   "transitions": [
     {"to": "Attack", "conditions": [{"parameter": "Attack", "mode": "If"}]},
     {"from": "Attack", "to": "Combo", "conditions": [{"parameter": "Attack", "mode": "If"}]},
     {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1},
     {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]},
     {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.1}]},
     {"from": "Idle", "to": "Mine", "conditions": [{"parameter": "Mine", "mode": "If"}]},
     {"from": "Mine", "to": "Idle", "conditions": [{"parameter": "Mine", "mode": "IfNot"}]},
     {"to": "Dance", "conditions": [{"parameter": "Finish", "mode": "Equals", "threshold": 2}]}]}]}]})";

class Animating : public ::testing::Test {
 protected:
  void SetUp() override {
    w.LoadSceneText(kCharacter);
    hero = w.Find("Hero");
    animator = hero->GetComponent<Animator>();
    probe = hero->GetComponent<AnimEventProbe>();
  }
  test::TestWorld w;
  GameObject* hero = nullptr;
  Animator* animator = nullptr;
  AnimEventProbe* probe = nullptr;
};

TEST_F(Animating, ATriggerIsConsumedByTheOneTransitionItTakes) {
  EXPECT_EQ(animator->currentState(), "Idle");
  animator->SetTrigger("Attack");
  EXPECT_TRUE(animator->IsTriggerSet("Attack"));
  w.Step();
  EXPECT_EQ(animator->currentState(), "Attack");
  EXPECT_FALSE(animator->IsTriggerSet("Attack"));
  w.Step();
  EXPECT_EQ(animator->currentState(), "Attack") << "the consumed trigger must not also take Attack -> Combo";
  // Attack lasts 0.5 s and may leave at normalised time 1. With the step already spent in it,
  // these 30 steps carry it past its end and back to Idle.
  w.StepSeconds(0.5);
  EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(Animating, ATriggerNoTransitionWantsStaysSetUntilReset) {
  animator->SetTrigger("Wave");
  w.Step(3);
  EXPECT_TRUE(animator->IsTriggerSet("Wave"));
  animator->ResetTrigger("Wave");
  EXPECT_FALSE(animator->IsTriggerSet("Wave"));

  animator->Play("Combo");
  animator->SetTrigger("Attack");
  w.Step();
  EXPECT_EQ(animator->currentState(), "Attack") << "any-state transitions leave every state";
}

TEST_F(Animating, BoolFloatAndIntConditionsMoveBetweenStates) {
  animator->SetFloat("Speed", 2.5f);
  w.Step();
  EXPECT_EQ(animator->currentState(), "Run");
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);
  animator->SetFloat("Speed", 0);
  w.Step();
  EXPECT_EQ(animator->currentState(), "Idle");
  animator->SetBool("Mine", true);
  w.Step();
  EXPECT_EQ(animator->currentState(), "Mine");
  animator->SetBool("Mine", false);
  w.Step();
  EXPECT_EQ(animator->currentState(), "Idle");
  animator->SetInteger("Finish", 2);
  w.Step();
  EXPECT_EQ(animator->currentState(), "Dance");
  EXPECT_EQ(animator->GetInteger("Finish"), 2);
  // Finish still equals 2, so the condition for Dance holds on each of these steps. Entering again
  // would put the state's time back to its start, which the check on normalised time below would
  // catch.
  w.Step(3);
  EXPECT_EQ(animator->currentState(), "Dance") << "an any-state transition without trigger must not re-enter";
  EXPECT_GT(animator->normalizedTime(), 0.04f);
}

TEST_F(Animating, WritesToUnknownParametersOrOfAnotherTypeChangeNothing) {
  animator->SetFloat("Nope", 3);
  animator->SetTrigger("Nope");
  // These parameters exist with other types: Speed is a Float, Mine a Bool and Attack a Trigger.
  // The writes are dropped without conversion and without a logged error, so Idle has no reason to
  // be left.
  animator->SetBool("Speed", true);
  animator->SetFloat("Mine", 1);
  animator->SetInteger("Attack", 1);
  EXPECT_FALSE(animator->HasParameter("Nope"));
  EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);
  EXPECT_FALSE(animator->GetBool("Mine"));
  EXPECT_FALSE(animator->IsTriggerSet("Attack"));
  EXPECT_EQ(animator->GetFloat("Nope"), 0.0f);
  w.Step(2);
  EXPECT_EQ(animator->currentState(), "Idle");
  EXPECT_TRUE(w.Errors().empty());
}

TEST_F(Animating, StateEventsCallTheNamedMethodOncePerPassAndPerLoop) {
  animator->SetTrigger("Attack");
  w.StepSeconds(0.3);
  EXPECT_EQ(probe->hits, 1);
  // The state is entered during a step, so the event at 0.25 s into Attack can land about one
  // frame later on the game clock; the tolerance allows for that.
  EXPECT_NEAR(probe->lastHitAt, 0.25 + 1.0 / 60, 0.02);
  w.StepSeconds(0.5);
  EXPECT_EQ(probe->hits, 1);

  probe->hits = 0;
  // Mine must be true before Play, or the transition from Mine to Idle would leave the state. The
  // event then falls at 0.1, 0.6 and 1.1 s, giving three hits in 1.5 s.
  animator->SetBool("Mine", true);
  animator->Play("Mine");
  w.StepSeconds(1.5);  // loops of 0.5 s with the event at 0.1
  EXPECT_EQ(probe->hits, 3);
}

TEST_F(Animating, AnEventWithoutReceiverIsLogged) {
  Destroy(probe);
  w.Step();
  animator->Play("Attack");
  w.StepSeconds(0.3);
  EXPECT_EQ(Log::CountErrors("Animation event 'Hit' on 'Hero' has no receiver"), 1);
}

TEST_F(Animating, PlayJumpsToAStateAtANormalisedTimeAndSpeedsScaleTheClock) {
  // Holds the animator in Run, which goes back to Idle when Speed is below 0.1.
  animator->SetFloat("Speed", 1);
  animator->Play("Run", 0.5f);
  EXPECT_EQ(animator->currentState(), "Run");
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
  animator->speed = 2;
  // At speed 2, 0.25 s advances the state by 0.5 s, one full length of Run, so 0.5 becomes 1.5.
  // Normalised time counts on past 1 in a looping state instead of wrapping.
  w.StepSeconds(0.25);
  EXPECT_NEAR(animator->normalizedTime(), 1.5f, 1e-3f);
  // An unknown state name leaves the current state running and logs one error.
  animator->Play("Nowhere");
  EXPECT_EQ(animator->currentState(), "Run");
  EXPECT_EQ(Log::CountErrors("Animator on 'Hero' has no state 'Nowhere'"), 1);
}

TEST_F(Animating, ARealTimeAnimatorPlaysWhileTimeStands) {
  Time::setTimeScale(0);
  animator->SetFloat("Speed", 1);
  animator->Play("Run");
  w.StepSeconds(0.25);
  EXPECT_EQ(animator->normalizedTime(), 0.0f);
  animator->unscaledTime = true;
  w.StepSeconds(0.25);
  EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-3f);
}

TEST_F(Animating, ADisabledAnimatorStandsStillButKeepsItsParameters) {
  animator->Play("Run");
  animator->SetEnabled(false);
  animator->SetFloat("Speed", 0);
  animator->SetTrigger("Attack");
  w.StepSeconds(0.25);
  EXPECT_EQ(animator->currentState(), "Run");
  EXPECT_EQ(animator->normalizedTime(), 0.0f);
  // Both the Run to Idle condition and the any-state Attack transition are met by now. The trigger
  // set while disabled is still there, and Attack, listed earlier in the scene, is the one taken.
  animator->SetEnabled(true);
  w.Step();
  EXPECT_EQ(animator->currentState(), "Attack");
}

}  // namespace
}  // namespace by
