/*
 * Plays a parent burst effect and its child spark emitter for set times, then checks which of them
 * still emits and which still has particles. Emitting ends with the duration or a Stop, but a
 * system counts as alive until its last particle has expired or been cleared. The boolean
 * arguments decide whether a call includes the children.
 */
#include <gtest/gtest.h>

#include "harness/test_world.h"
#include "platform/anim/particles.h"

namespace by {
namespace {

const char* kEffect = R"({"objects": [{"name": "Hit", "position": [0, 1, 0], "components": [
    {"type": "ParticleSystem", "duration": 0.5, "looping": false, "playOnAwake": false, "burstCount": 8,
     "rateOverTime": 0, "startLifetime": 1, "startSpeed": 2, "gravity": 1}],
  "children": [{"name": "Sparks", "components": [
    {"type": "ParticleSystem", "duration": 0.5, "looping": false, "playOnAwake": false, "burstCount": 0,
     "rateOverTime": 20, "startLifetime": 2}]}]}]})";

class Particles : public ::testing::Test {
 protected:
  void SetUp() override {
    w.LoadSceneText(kEffect);
    hit = w.Find("Hit")->GetComponent<ParticleSystem>();
    sparks = w.Find("Sparks")->GetComponent<ParticleSystem>();
  }
  test::TestWorld w;
  ParticleSystem* hit = nullptr;
  ParticleSystem* sparks = nullptr;
};

TEST_F(Particles, AOneShotBurstLivesItsLifetimeAfterTheSystemStoppedEmitting) {
  hit->Play(false);
  EXPECT_EQ(hit->particleCount(), 8);
  EXPECT_FALSE(sparks->isPlaying());
  for (auto& p : hit->particles()) EXPECT_NEAR(glm::length(p.velocity), 2.0f, 1e-4f);
  w.StepSeconds(0.6);
  EXPECT_FALSE(hit->isEmitting());
  EXPECT_TRUE(hit->IsAlive(false));
  // The highest a particle can be is straight up from y = 1 at speed 2: 1 + 1.2 - 1.77, about 0.43
  // after 0.6 s, plus 0.1 of slack for the stepping.
  EXPECT_LT(hit->particles()[0].position.y, 1 + 2 * 0.6f - 0.5f * 9.81f * 0.36f + 0.1f) << "gravity pulls";
  w.StepSeconds(0.45);
  EXPECT_EQ(hit->particleCount(), 0);
  EXPECT_FALSE(hit->IsAlive(false));
  EXPECT_FALSE(hit->isPlaying());
}

TEST_F(Particles, ChildrenPlayStopAndCountAsAlive) {
  hit->Play();
  EXPECT_TRUE(sparks->isEmitting());
  w.StepSeconds(0.25);
  // 20 particles per second for 0.25 s make 5, give or take one at the edges.
  EXPECT_NEAR(sparks->particleCount(), 5, 1);
  w.StepSeconds(1.0);
  EXPECT_FALSE(hit->IsAlive(false));
  EXPECT_TRUE(hit->IsAlive(true)) << "the sparks live 2 s";
  hit->Stop(true, true);
  EXPECT_FALSE(hit->IsAlive(true));
  EXPECT_EQ(sparks->particleCount(), 0);
}

TEST_F(Particles, StoppingKeepsTheParticlesInTheAirUntilCleared) {
  sparks->looping = true;
  sparks->Play();
  w.StepSeconds(1);
  EXPECT_TRUE(sparks->isEmitting()) << "a looping system emits on";
  int count = sparks->particleCount();
  sparks->Stop();
  w.Step();
  EXPECT_FALSE(sparks->isEmitting());
  // Sparks live 2 s and only about 1 s has passed, so the count can stay level but must not grow.
  EXPECT_LE(sparks->particleCount(), count);
  EXPECT_TRUE(sparks->IsAlive(false));
  sparks->Clear();
  EXPECT_FALSE(sparks->IsAlive(false));
  // Without an argument this asks about the component, not its particles, so it stays true where
  // IsAlive(false) is false.
  EXPECT_TRUE(sparks->IsAlive()) << "the component itself still exists";
}

}  // namespace
}  // namespace by
