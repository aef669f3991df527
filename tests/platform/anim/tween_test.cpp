/*
 * Starts tweens and sequences on a box in a test world, steps the clock by known amounts and
 * compares the values, callbacks and count of live tweens with hand-computed results. A tween
 * reads its start value when it begins, not when it is made, and writes its exact end value when
 * it completes, so the end checks use zero tolerance. Killing with completion jumps to the end and
 * runs the callbacks, while a plain kill leaves the value where it is. A sequence owns the tweens
 * put in it and counts as one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/test_world.h"
#include "platform/anim/tween.h"
#include "platform/anim/tweens.h"

namespace by {
namespace {

constexpr float kEps = 1e-4f;

class Tweening : public ::testing::Test {
 protected:
  // The order of these members matters: the world must exist before the box is created in it, and
  // the transform reference is bound to that box. The reference must not be used once a test has
  // destroyed the box.
  test::TestWorld w;
  GameObject* box = World::Get().CreateObject("Box");
  Transform& t = box->transform();
};

void ExpectVec(Vec3 got, Vec3 want, float eps = kEps) {
  EXPECT_NEAR(got.x, want.x, eps);
  EXPECT_NEAR(got.y, want.y, eps);
  EXPECT_NEAR(got.z, want.z, eps);
}

TEST(Easing, CurvesPassThroughTheirKnownMidpointsAndEndExactly) {
  struct Case {
    Ease ease;
    float half;
  };
  // The midpoints follow from the curves: InQuad gives 0.5 * 0.5 = 0.25, OutCubic 1 - 0.125 =
  // 0.875. OutBack and InBack mirror each other, so their two values add up to 1.
  const Case cases[] = {
      {Ease::Linear, 0.5f},   {Ease::InQuad, 0.25f},      {Ease::OutQuad, 0.75f},     {Ease::InOutQuad, 0.5f},
      {Ease::OutCubic, 0.875f}, {Ease::InOutSine, 0.5f},  {Ease::OutBack, 1.0876975f}, {Ease::InBack, -0.0876975f},
      {Ease::OutBounce, 0.765625f}, {Ease::InSine, 1 - 0.70710678f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-5f) << static_cast<int>(c.ease);
    EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
  }
  // Relies on Linear and InOutBounce being the first and last of a gapless enum; an ease placed
  // outside that range would go unchecked.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1.0f), 1.0f) << e;
    EXPECT_EQ(Evaluate(static_cast<Ease>(e), 0.0f), 0.0f) << e;
  }
}

TEST_F(Tweening, EndsOnTheFrameItsDurationIsReachedWithItsEaseInBetween) {
  int completions = 0;
  Tween tw = Tween::Move(t, {10, 0, 0}, 1.0f).SetEase(Ease::InQuad).OnComplete([&] { ++completions; });
  w.Step(30);
  // Half way through, InQuad yields 0.25 of the 10 units.
  EXPECT_NEAR(t.position().x, 2.5f, 1e-3f);
  // Step 59 of 60 must still be running; the next one completes it.
  w.Step(29);
  EXPECT_TRUE(tw.IsActive());
  EXPECT_EQ(completions, 0);
  w.Step();
  EXPECT_EQ(t.position().x, 10.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tw.IsActive());
  w.Step(5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Tweens::Get().Count(), 0);
}

TEST_F(Tweening, TimeScaleZeroStopsGameTimeTweensButNotRealTimeOnes) {
  GameObject* other = World::Get().CreateObject("Other");
  Tween::Scale(t, 3.0f, 0.5f);
  // SetUpdate(true) puts this tween on real time, so it finishes while the other has not moved.
  Tween::Scale(other->transform(), 3.0f, 0.5f).SetUpdate(true);
  Time::setTimeScale(0);
  w.StepSeconds(0.5);
  ExpectVec(t.localScale(), Vec3(1));
  ExpectVec(other->transform().localScale(), Vec3(3), 0);
  Time::setTimeScale(1);
  w.StepSeconds(0.5);
  ExpectVec(t.localScale(), Vec3(3), 0);
}

TEST_F(Tweening, EveryEaseLandsExactlyOnTheEndValue) {
  Time::setTimeScale(0);
  std::vector<float> values(static_cast<int>(Ease::InOutBounce) + 1, -1);
  // Each tween writes to its own slot, so the index is captured by value. Slots begin at -1, which
  // makes a setter that was not called fail the comparison with 7.
  for (int e = 0; e < static_cast<int>(values.size()); ++e)
    Tween::Float(3, 7, 0.4f, [&values, e](float v) { values[e] = v; }).SetEase(static_cast<Ease>(e)).SetUpdate(true);
  w.StepSeconds(0.4);
  for (int e = 0; e < static_cast<int>(values.size()); ++e) EXPECT_EQ(values[e], 7.0f) << e;
}

TEST_F(Tweening, StartsFromTheValueItFindsAfterItsDelay) {
  Tween::LocalMove(t, {0, 4, 0}, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
  w.StepSeconds(0.25);
  ExpectVec(t.localPosition(), Vec3(0));
  t.SetLocalPosition({0, 2, 0});  // moved by someone else while the tween waits
  w.StepSeconds(0.5);
  // The delay ends at 0.5 s and the tween is now half done at 0.75 s. Starting from the y = 2 it
  // found gives 3; a start taken at creation would give 2.
  ExpectVec(t.localPosition(), {0, 3, 0}, 1e-3f);
  w.StepSeconds(0.25);
  ExpectVec(t.localPosition(), {0, 4, 0}, 0);
}

TEST_F(Tweening, RotationTakesTheShortestWay) {
  t.SetLocalEulerAngles({0, 350, 0});
  Tween::LocalRotate(t, {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
  // From 350 to 10 degrees is 20 degrees through zero, so the midpoint is 0. The long way round
  // would pass 180.
  w.StepSeconds(0.5);
  EXPECT_NEAR(t.localEulerAngles().y, 0.0f, 0.05f) << "went the long way";
  w.StepSeconds(0.5);
  EXPECT_NEAR(t.localEulerAngles().y, 10.0f, 1e-3f);
}

TEST_F(Tweening, PunchSwingsOutAndBackAndEndsWhereItBegan) {
  struct Case {
    float elasticity;
    bool swingsBelowStart;
  };
  for (Case c : {Case{1, true}, Case{0, false}}) {
    t.SetLocalScale(Vec3(1));
    Tween::PunchScale(t, Vec3(0.2f), 1.0f, 4, c.elasticity);
    float highest = 1, lowest = 1;
    // Stops one step before the end of the 60, so that the extremes are collected while the punch
    // is running and the final step can be checked for an exact return. It also leaves no tween
    // running into the next case.
    for (int i = 0; i < 59; ++i) {
      w.Step();
      highest = std::max(highest, t.localScale().x);
      lowest = std::min(lowest, t.localScale().x);
    }
    EXPECT_GT(highest, 1.1f);
    EXPECT_LE(highest, 1.2f + kEps);
    // With elasticity 1 the scale also swings below its start, by more than 0.05; with 0 it stays
    // on the side of the punch.
    EXPECT_EQ(lowest < 1 - 0.05f, c.swingsBelowStart) << c.elasticity;
    w.Step();
    ExpectVec(t.localScale(), Vec3(1), 0);
  }
}

TEST_F(Tweening, PunchKilledWithCompletionLeavesNoOffset) {
  t.SetLocalPosition({1, 1, 1});
  Tween p = Tween::PunchPosition(t, {0, 1, 0}, 1.0f, 4, 1);
  w.StepSeconds(0.05);
  EXPECT_GT(t.localPosition().y, 1.1f);
  p.Kill(true);
  ExpectVec(t.localPosition(), {1, 1, 1}, 0);
}

TEST_F(Tweening, KillWithoutCompletionRunsNoCallbacksAndKillWithCompletionRunsThemOnce) {
  std::vector<std::string> calls;
  Tween a = Tween::Float(0, 1, 1.0f, [](float) {}).OnComplete([&] { calls.push_back("a"); });
  Tween b = Tween::Scale(t, 2.0f, 1.0f).OnComplete([&] { calls.push_back("b"); });
  w.StepSeconds(0.5);
  a.Kill();
  EXPECT_FALSE(a.IsActive());
  // The count covers just the Scale tween: the Float one has no link to this transform and has
  // been killed already.
  EXPECT_EQ(Tweens::Get().Kill(t, true), 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
  ExpectVec(t.localScale(), Vec3(2), 0);
  w.StepSeconds(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
  EXPECT_EQ(Tweens::Get().Count(), 0);
}

TEST_F(Tweening, KillByTargetLeavesOtherTargetsAndTheTweensItsCallbacksStart) {
  GameObject* other = World::Get().CreateObject("Other");
  Tween::Move(other->transform(), {5, 0, 0}, 1.0f);
  Tween next;
  // This callback runs inside the Kill below and starts a tween on the very target being killed.
  // The new one must survive, so Kill may act only on tweens that existed when it was called.
  Tween::Scale(t, 2.0f, 1.0f).OnComplete([&] { next = Tween::Scale(t, 1.0f, 1.0f); });
  Tween::Fade(*box, [] { return 1.0f; }, [](float) {}, 0.0f, 1.0f);  // the object, not its transform
  EXPECT_EQ(Tweens::Get().Kill(t, true), 1);
  EXPECT_TRUE(next.IsActive());
  EXPECT_TRUE(Tweens::Get().IsTweening(other->transform()));
  EXPECT_TRUE(Tweens::Get().IsTweening(*box));
  // Left over are the Move on the other object, the Fade on the box object and the tween started
  // by the callback.
  EXPECT_EQ(Tweens::Get().Count(), 3);
}

TEST_F(Tweening, ADestroyedTargetDropsItsTweenSilentlyButDeactivationDoesNot) {
  GameObject* sleeper = World::Get().CreateObject("Sleeper");
  bool completed = false;
  Tween doomed = Tween::Move(t, {1, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
  Tween::Move(sleeper->transform(), {1, 0, 0}, 1.0f);
  sleeper->SetActive(false);
  w.StepSeconds(0.5);
  Destroy(box);
  // Checked without a step in between: the tween counts as inactive as soon as its target is
  // destroyed.
  EXPECT_FALSE(doomed.IsActive());
  w.StepSeconds(1);
  EXPECT_FALSE(completed);
  EXPECT_EQ(sleeper->transform().position().x, 1.0f);
  EXPECT_EQ(Tweens::Get().Count(), 0);
}

TEST_F(Tweening, YoyoLoopsComeBackAndEndlessLoopsCompleteAtTheEndOfTheirLoop) {
  // The first 0.5 s pass runs from 0 to 1 and the second back again, so 0.75 s reads 0.5 and the
  // tween ends on its start value at 1 s.
  Tween::Float(0, 1, 0.5f, [&](float v) { t.SetLocalPosition({v, 0, 0}); }).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  w.StepSeconds(0.5);
  EXPECT_NEAR(t.localPosition().x, 1.0f, kEps);
  w.StepSeconds(0.25);
  EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-3f);
  w.StepSeconds(0.25);
  EXPECT_EQ(t.localPosition().x, 0.0f);
  EXPECT_EQ(Tweens::Get().Count(), 0);

  int done = 0;
  Tween spin = Tween::Float(0, 1, 0.5f, [&](float v) { t.SetLocalPosition({0, v, 0}); }).SetLoops(-1).OnComplete([&] { ++done; });
  w.StepSeconds(3.25);
  EXPECT_TRUE(spin.IsActive());
  // 3.25 s is six and a half loops. Completing an endless tween moves it to the end of the loop it
  // is in, giving 1, and fires OnComplete once.
  spin.Kill(true);
  EXPECT_EQ(t.localPosition().y, 1.0f);
  EXPECT_EQ(done, 1);
}

// What happened, and the game time it happened at.
struct Timeline {
  std::vector<std::pair<std::string, double>> entries;
  // The returned function keeps a pointer to this object, which must therefore stay in place for
  // as long as a tween may call it.
  std::function<void()> Mark(std::string what) {
    return [this, what] { entries.emplace_back(what, Time::time()); };
  }
  std::vector<std::string> Order() const {
    std::vector<std::string> out;
    for (auto& e : entries) out.push_back(e.first);
    return out;
  }
  // Gives the time of the first entry with that name, or -1 when there is none, which tests use to
  // show that a callback did not run.
  double At(const std::string& what) const {
    for (auto& e : entries)
      if (e.first == what) return e.second;
    return -1;
  }
};

TEST_F(Tweening, SequencePlacesTweensAndCallbacksOnOneTimeLine) {
  Timeline log;
  auto value = [](float) {};
  Sequence s = Tween::NewSequence();
  // Append starts at the current end, Join starts together with the tween appended before it, and
  // Insert takes an absolute time. So a runs 0 to 1, b 1 to 1.5, the joined one 1 to 1.25 and the
  // inserted one 0.5 to 0.7; the interval then extends the total to 2.
  s.Append(Tween::Float(0, 1, 1.0f, value).OnComplete(log.Mark("a")))
      .AppendCallback(log.Mark("after a"))
      .Append(Tween::Float(0, 1, 0.5f, value).OnComplete(log.Mark("b")))
      .Join(Tween::Float(0, 1, 0.25f, value).OnComplete(log.Mark("joined b")))
      .Insert(0.5f, Tween::Float(0, 1, 0.2f, value).OnComplete(log.Mark("inserted")))
      .AppendInterval(0.5f)
      .AppendCallback(log.Mark("end"));
  s.OnComplete(log.Mark("sequence"));
  EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
  w.StepSeconds(2.5);
  EXPECT_EQ(log.Order(), (std::vector<std::string>{"inserted", "a", "after a", "joined b", "b", "end", "sequence"}));
  EXPECT_NEAR(log.At("inserted"), 0.7, 0.02);
  EXPECT_NEAR(log.At("a"), 1.0, 0.02);
  EXPECT_NEAR(log.At("joined b"), 1.25, 0.02);
  EXPECT_NEAR(log.At("b"), 1.5, 0.02);
  EXPECT_NEAR(log.At("end"), 2.0, 0.02);
  EXPECT_NEAR(log.At("sequence"), 2.0, 0.02);
}

TEST_F(Tweening, SequencedTweensOfOneValueStartWhereThePreviousLeftIt) {
  t.SetLocalScale(Vec3(0));
  Sequence s = Tween::NewSequence();
  // The punch has to take 1 as its base, the value the first tween leaves, and not the 0 present
  // when it was made. Together they last 1.15 s, exactly the time stepped below.
  s.Append(Tween::Scale(t, 1.0f, 0.15f)).Append(Tween::PunchScale(t, Vec3(0.2f), 1.0f, 4, 1));
  w.StepSeconds(0.15);
  ExpectVec(t.localScale(), Vec3(1), 1e-3f);
  w.StepSeconds(0.5);
  EXPECT_NE(t.localScale().x, 1.0f);
  w.StepSeconds(0.5);
  ExpectVec(t.localScale(), Vec3(1), 0);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(Tweening, KillingANestedTweensTargetEndsItsWholeSequence) {
  Timeline log;
  t.SetLocalScale(Vec3(0));
  Sequence s = Tween::NewSequence();
  s.Append(Tween::Scale(t, 1.0f, 0.15f)).Append(Tween::PunchScale(t, Vec3(0.2f), 1.0f)).AppendCallback(log.Mark("cb"));
  s.OnComplete(log.Mark("sequence"));
  w.StepSeconds(0.1);
  // Two nested tweens have this target, but the sequence is killed as a whole and counted once.
  // Completion also runs the part not yet reached, including its callback, before the sequence's
  // own.
  EXPECT_EQ(Tweens::Get().Kill(t, true), 1);
  EXPECT_EQ(log.Order(), (std::vector<std::string>{"cb", "sequence"}));
  ExpectVec(t.localScale(), Vec3(1), 0);

  Sequence quiet = Tween::NewSequence();
  quiet.Append(Tween::Scale(t, 2.0f, 1.0f)).AppendCallback(log.Mark("never"));
  w.Step();
  // Without completion the rest of the sequence is dropped: the scale stays short of 2 and the
  // callback is not run.
  Tweens::Get().Kill(t);
  w.StepSeconds(2);
  EXPECT_EQ(log.At("never"), -1);
  EXPECT_LT(t.localScale().x, 2.0f);
}

TEST_F(Tweening, KillByTargetFindsRetargetedTweensUnderTheirNewTargetAndCompletesInTheOrderMade) {
  GameObject* other = World::Get().CreateObject("Other");
  std::vector<std::string> order;
  Sequence s = Tween::NewSequence();
  // The sequence is found through the target of the tween nested in it, although that target was
  // set by hand on a plain Float.
  s.Append(Tween::Float(0, 1, 1.0f, [](float) {}).SetTarget(t)).OnComplete([&] { order.push_back("sequence"); });
  Tween::Move(t, {1, 0, 0}, 1.0f).OnComplete([&] { order.push_back("move"); });
  Tween moved = Tween::Scale(t, 2.0f, 1.0f).OnComplete([&] { order.push_back("retargeted"); });
  // Moves the tween out of reach of a kill on its old target and into the count for the new one:
  // 2000 + 1 = 2001 below.
  moved.SetTarget(other->transform());
  for (int i = 0; i < 2000; ++i) Tween::Scale(other->transform(), 1.0f, 5.0f);  // many on another target
  w.Step();
  EXPECT_EQ(Tweens::Get().Kill(t, true), 2);
  EXPECT_EQ(order, (std::vector<std::string>{"sequence", "move"}));
  EXPECT_TRUE(moved.IsActive());
  EXPECT_EQ(Tweens::Get().Kill(other->transform()), 2001);
  EXPECT_FALSE(Tweens::Get().IsTweening(t));
  EXPECT_EQ(Tweens::Get().Count(), 0);
}

TEST_F(Tweening, SequenceLoopsReplayTheirCallbacksAndYoyoPlaysBackWithoutThem) {
  Timeline log;
  Sequence s = Tween::NewSequence();
  s.Append(Tween::Float(0, 1, 0.5f, [&](float v) { t.SetLocalPosition({v, 0, 0}); }).SetEase(Ease::Linear))
      .AppendCallback(log.Mark("half"));
  s.SetLoops(3, LoopType::Restart);
  // Passes end at 0.5 and 1 s, so the callback has run twice and the third pass is half done.
  w.StepSeconds(1.25);
  EXPECT_EQ(log.entries.size(), 2u);
  EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-3f);
  w.StepSeconds(0.25);
  EXPECT_EQ(log.entries.size(), 3u);

  Timeline yoyo;
  Sequence y = Tween::NewSequence();
  y.Append(Tween::Float(0, 1, 0.5f, [&](float v) { t.SetLocalPosition({0, v, 0}); }).SetEase(Ease::Linear))
      .AppendCallback(yoyo.Mark("top"));
  y.SetLoops(2, LoopType::Yoyo);
  // A quarter second into the backward pass the value is half way down. The callback sits at the
  // turning point and is logged on the forward pass alone.
  w.StepSeconds(0.75);
  EXPECT_NEAR(t.localPosition().y, 0.5f, 1e-3f);
  w.StepSeconds(0.25);
  EXPECT_EQ(t.localPosition().y, 0.0f);
  EXPECT_EQ(yoyo.Order(), (std::vector<std::string>{"top"}));
}

TEST_F(Tweening, OnlyUnstartedTweensJoinASequence) {
  Tween playing = Tween::Scale(t, 2.0f, 1.0f);
  w.Step();
  Sequence s = Tween::NewSequence();
  // Refused because the tween has already started. It goes on by itself, and the sequence gains no
  // length.
  s.Append(playing);
  EXPECT_EQ(Log::CountErrors(
                "A tween can join a sequence only before either of them has started and while it sits in no other"),
            1);
  // A sequence cannot contain itself; this logs the second error.
  s.Append(s);
  EXPECT_EQ(w.Errors().size(), 2u);
  EXPECT_FLOAT_EQ(s.Duration(), 0.0f);
  EXPECT_TRUE(playing.IsActive());
}

TEST_F(Tweening, ARealTimeSequenceRunsUnderTimeScaleZero) {
  Timeline log;
  Time::setTimeScale(0);
  Sequence s = Tween::NewSequence();
  s.AppendInterval(0.3f).AppendCallback(log.Mark("shown"));
  // Set on the sequence, real time also governs its intervals and callbacks.
  s.SetUpdate(true);
  w.StepSeconds(0.3);
  EXPECT_EQ(log.Order(), (std::vector<std::string>{"shown"}));
}

}  // namespace
}  // namespace by
