// The map button of building levels and the cut-scene zoom.
#include "core/game.h"
#include "harness/expect_vec.h"
#include "map_kit.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "worldmap/camera_cutscenes_zoom_behaviour.h"

namespace by::test {
namespace {

constexpr const char* kButtonScene = R"({"objects": [{"name": "MapButton", "components": [
  {"type": "MapButton", "alertObject": "MapAlert"}], "children": [{"name": "MapAlert"}]}]})";

bool Shown(TestWorld& w, const std::string& name) { return w.Find(name) != nullptr; }

TEST_F(MapKit, TheMapButtonShowsOnceThePlayerHasReachedTheMap) {
  const struct {
    int index;
    bool shown;
  } cases[] = {{0, false},
               {Shipped().MapIndex() - 1, false},
               {Shipped().MapIndex(), true},
               {Shipped().MapIndex() + 1, true},
               {40, true}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.index);
    Game::ResetForTests();
    StartGame(c.index);
    w.LoadSceneText(kButtonScene);
    w.Step();
    EXPECT_EQ(Shown(w, "MapButton"), c.shown);
  }
}

struct AlertCase {
  const char* name;
  double claimedAgo;  // of the meadow's three buildings, in seconds
  double alertAfter;  // real seconds after the level opened; negative: not within the wait
};

class MapButtonAlert : public MapKit, public ::testing::WithParamInterface<AlertCase> {};

// With a cap of 100 s the alert comes at a tenth of it, 10 s after the last claim; with a cap of 10^6 s
// it would be 10^5 s away, past the 10-hour horizon, and waits for the next enabling.
TEST_P(MapButtonAlert, LightsWhenTheFullestAreaCrossesTheThreshold) {
  const AlertCase& c = GetParam();
  StoreIncome("Meadow", 3, c.claimedAgo);
  StartGame(Shipped().endgameIndex, {{"map_money_max_time", c.alertAfter < 0 ? 1e6 : 100}});
  w.LoadSceneText(kButtonScene);
  w.Step();
  double opened = Time::unscaledTime();
  bool lit = StepUntil([&] { return Shown(w, "MapAlert"); }, 12);
  if (c.alertAfter < 0) {
    EXPECT_FALSE(lit);
  } else {
    ASSERT_TRUE(lit);
    EXPECT_NEAR(Time::unscaledTime() - opened, c.alertAfter, 0.05);
  }
}

INSTANTIATE_TEST_SUITE_P(Map, MapButtonAlert,
                         ::testing::Values(AlertCase{"AlreadyDue", 50, 0}, AlertCase{"InFourSeconds", 6, 4},
                                           AlertCase{"BeyondTenHours", 6, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraCutscenes, TheCameraTravelsAlongItsLineToTheOffsetAndBack) {
  TestWorld w;
  w.LoadSceneText(R"({"objects": [
    {"name": "Anchor", "position": [0, 0, 0], "children": [{"name": "Cam", "position": [0, 6, -8]}]},
    {"name": "Zoom", "components": [{"type": "CameraCutscenesZoomBehaviour", "cameraTransform": "Cam",
      "anchorTransform": "Anchor", "zoomArriwingTime": 0.5}]}]})");
  w.Step();
  auto* zoom = w.Find("Zoom")->GetComponent<CameraCutscenesZoomBehaviour>();
  Transform& cam = w.Find("Cam")->transform();
  EXPECT_FLOAT_EQ(zoom->DefaultOffset(), 10);
  zoom->SetDestinationOffset(5, 3);  // the time argument does not change the travel's length
  w.StepSeconds(0.25);
  EXPECT_GT(glm::length(cam.localPosition()), 5.01f);
  w.StepSeconds(0.3);
  ExpectNear(cam.localPosition(), {0, 3, -4});
  zoom->ResetDestinationOffset(0);
  w.StepSeconds(0.6);
  ExpectNear(cam.localPosition(), {0, 6, -8});
}

}  // namespace
}  // namespace by::test
