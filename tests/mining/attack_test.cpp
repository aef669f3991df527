// Attacking units: choosing the nearest target in reach, the hit rhythm, dead targets, the attack animation.
#include "mining/attack_target_unit.h"
#include "mining/attacking_unit.h"
#include "mining/attacking_unit_visual.h"
#include "mining_test_kit.h"
#include "test_components.h"

namespace by {
namespace {

// Targets are placed along x alone, and the tests read the absolute value of x as the distance to
// Hero, which is given no position of its own.
std::string Target(const std::string& name, float x, int durability) {
  return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + R"(, 0, 0], "components": [
      {"type": "Durability", "maxDurability": )" + std::to_string(durability) + R"(},
      {"type": "AttackTargetUnit"}]})";
}

struct Attack : test::MiningTest {
  AttackingUnit* attacker = nullptr;
  std::vector<std::pair<AttackTargetUnit*, int64_t>> hits;

  void LoadWith(const std::string& targets) {
    // Hero carries an AttackTargetUnit too, so it is in the list of targets at distance zero and
    // the attacker has to pass over itself.
    Load(R"({"name": "Hero", "components": [
        {"type": "Animator", "parameters": [{"name": "Attack", "type": "Trigger"}]},
        {"type": "Durability", "maxDurability": 10}, {"type": "AttackTargetUnit"},
        {"type": "AttackingUnit", "attackRange": 2, "attackDelay": 1}, {"type": "AttackingUnitVisual"}]},)" + targets);
    attacker = Get<AttackingUnit>("Hero");
    // Subscribed before the first step, because a target already in reach is hit on that step. The
    // frame number is kept so that tests can measure the gap between hits.
    attacker->OnDoDamage.Subscribe([this](AttackingUnit* a, AttackTargetUnit* t) {
      EXPECT_EQ(a, attacker);
      hits.emplace_back(t, Time::frameCount());
    });
  }
  int Health(const std::string& name) { return Get<Durability>(name)->CurrentDurability(); }
};

TEST_F(Attack, HitsTheNearestTargetInReachButNeverItself) {
  LoadWith(Target("Far", 1.8f, 5) + "," + Target("Near", -1.5f, 5) + "," + Target("Out", 2.01f, 5));
  // Three placed targets plus Hero.
  EXPECT_EQ(AttackTargetUnit::AllTargetUnits().size(), 4u);
  w.Step();
  EXPECT_EQ(attacker->CurrentTarget(), Get<AttackTargetUnit>("Near"));
  ASSERT_EQ(hits.size(), 1u);  // at once when it comes into reach
  EXPECT_EQ(Health("Near"), 4);
  EXPECT_EQ(Health("Far"), 5);
  EXPECT_EQ(Health("Hero"), 10);
}

TEST_F(Attack, ATargetExactlyAtTheRangeCanBeHitAndTiesGoToTheFirst) {
  // Both stand exactly 2 away, equal to attackRange, so the limit itself counts as in reach. EdgeA
  // comes first in the scene and wins the tie.
  LoadWith(Target("EdgeA", 2, 5) + "," + Target("EdgeB", -2, 5));
  w.Step();
  EXPECT_EQ(attacker->CurrentTarget(), Get<AttackTargetUnit>("EdgeA"));
  EXPECT_EQ(Health("EdgeA"), 4);
}

TEST_F(Attack, HitsAtMostOncePerDelayAndTellsTheTarget) {
  LoadWith(Target("Sheep", 1, 10));
  auto* sheep = Get<AttackTargetUnit>("Sheep");
  int received = 0;
  sheep->OnReceiveDamage.Subscribe([&](AttackingUnit* a, AttackTargetUnit* t) {
    EXPECT_EQ(a, attacker);
    EXPECT_EQ(t, sheep);
    ++received;
  });
  w.StepSeconds(3.5);
  ASSERT_EQ(hits.size(), 4u);  // at 0, 1, 2 and 3 seconds
  // A delay of 1 second at 1/60 per step is 60 frames; the tolerance of one frame allows for
  // rounding in the summed delta.
  for (size_t i = 1; i < hits.size(); ++i) EXPECT_NEAR(hits[i].second - hits[i - 1].second, 60, 1);
  EXPECT_EQ(received, 4);
  EXPECT_EQ(Health("Sheep"), 6);
  // Every hit fired the attack animation; the trigger waits to be consumed.
  EXPECT_TRUE(Get<Animator>("Hero")->IsTriggerSet("Attack"));
}

TEST_F(Attack, ADeadTargetIsDroppedAndNotHitAgain) {
  // A durability of 1 means the first hit kills Zombie, while Behind is in reach the whole time at
  // 1.9.
  LoadWith(Target("Zombie", 1, 1) + "," + Target("Behind", 1.9f, 3));
  w.Step();
  EXPECT_EQ(Health("Zombie"), 0);
  // 1.05 seconds is 63 frames, just past the delay, so a second hit would have fallen due by now.
  w.StepSeconds(1.05);
  // Still nearest, but dead: picked, then let go; the one behind it is never reached while it stands.
  EXPECT_EQ(attacker->CurrentTarget(), nullptr);
  EXPECT_EQ(hits.size(), 1u);
  EXPECT_EQ(Health("Zombie"), 0);
  EXPECT_FALSE(Get<AttackTargetUnit>("Zombie")->IsAlife());

  // With the dead target gone, Behind becomes the nearest and drops from 3 to 2. The target list
  // shrinks to Hero and Behind.
  Destroy(w.Find("Zombie"));
  w.Step(2);
  EXPECT_EQ(attacker->CurrentTarget(), Get<AttackTargetUnit>("Behind"));
  EXPECT_EQ(Health("Behind"), 2);
  EXPECT_EQ(AttackTargetUnit::AllTargetUnits().size(), 2u);
}

TEST_F(Attack, ATargetWithoutDurabilityIsAlwaysAliveAndPlaysItsHitSoundThroughTheInterface) {
  LoadWith(R"({"name": "Dummy", "position": [1, 0, 0], "components": [
      {"type": "AttackTargetUnit", "hitConfig": "Things/Types/TypeStone"}]},
      {"name": "GameUI", "components": [{"type": "GameUIController"}, {"type": "SoundRecorder"}]})");
  auto* dummy = Get<AttackTargetUnit>("Dummy");
  // Hits fall at 0, 1 and 2 seconds, three in all. With no Durability to run down, the target
  // stays alive through them.
  w.StepSeconds(2.5);
  EXPECT_TRUE(dummy->IsAlife());
  EXPECT_EQ(hits.size(), 3u);
  // Called directly by the test; the recorder on GameUI must then hold exactly one sound, the
  // target's own hitConfig.
  dummy->PlayHit();
  auto* sounds = Get<test::SoundRecorder>("GameUI");
  ASSERT_EQ(sounds->played.size(), 1u);
  EXPECT_EQ(sounds->played[0], dummy->hitConfig);
}

}  // namespace
}  // namespace by
