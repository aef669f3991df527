/*
 * Puts the process-wide world, overlays, log and random seed into a known state around each test,
 * then builds scenes and advances frames through that same World singleton.
 */
#include "harness/test_world.h"

#include <cmath>

#include "platform/core/random.h"

namespace by::test {

TestWorld::TestWorld() {
  World::Reset();
  Resources::ClearOverlays();
  Log::Clear();
  Log::SetEcho(false);
  Random::Seed(1);
}

TestWorld::~TestWorld() {
  World::Reset();
  Resources::ClearOverlays();
  Time::setTimeScale(1);
  Log::SetEcho(true);
}

void TestWorld::LoadSceneText(const std::string& text, const std::string& name) {
  World::Get().BuildScene(name, name + ".json", json::parse(text));
}

void TestWorld::Step(int frames, double dt) {
  for (int i = 0; i < frames; ++i) World::Get().Step(dt);
}

void TestWorld::StepSeconds(double seconds, double dt) {
  // The 1e-9 absorbs division error, so a quotient a hair above 60 does not cost a 61st frame.
  int frames = static_cast<int>(std::ceil(seconds / dt - 1e-9));
  Step(frames, dt);
}

}  // namespace by::test
