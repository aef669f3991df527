#include "harness/test_world.h"
#include "platform/render/data/render_settings.h"

namespace by::test {
namespace {

// Each scene sets its own distance; leaving it restores what was there before it, before the next
// scene's own setting applies.
TEST(ShadowOptionsChanger, SetsTheDistanceForTheSceneAndRestoresItOnLeaving) {
  TestWorld w;
  QualitySettings::Get().shadowDistance = 40;
  w.AddFile("Scenes/Near.json", R"({"objects": [{"name": "S", "components": [{"type": "ShadowOptionsChanger", "shadowDistance": 15}]}]})");
  w.AddFile("Scenes/Far.json", R"({"objects": [{"name": "S", "components": [{"type": "ShadowOptionsChanger", "shadowDistance": 70}]}]})");
  w.AddFile("Scenes/Plain.json", R"({"objects": [{"name": "Nothing"}]})");
  auto load = [&](const std::string& scene) {
    auto op = World::Get().LoadSceneAsync(scene);
    while (!op->isDone) w.Step();
  };
  load("Near");
  EXPECT_FLOAT_EQ(QualitySettings::Get().shadowDistance, 15);
  load("Far");
  EXPECT_FLOAT_EQ(QualitySettings::Get().shadowDistance, 70);
  load("Plain");
  EXPECT_FLOAT_EQ(QualitySettings::Get().shadowDistance, 40);
}

}  // namespace
}  // namespace by::test
