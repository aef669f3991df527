// The map cameras through real pointer input: presses, moves and releases pushed to the input module,
// routed by the UI module to the background and on to the pan and zoom behaviours.
#include <cmath>

#include "harness/expect_vec.h"
#include "harness/test_world.h"
#include "platform/camera/virtual_camera.h"
#include "platform/input/input.h"
#include "platform/render/data/camera.h"
#include "platform/ui/button.h"
#include "worldmap/camera_zoom_from_ui.h"
#include "worldmap/slide_move_camera.h"

namespace by::test {
namespace {

// The rig's virtual camera drives the main camera, 20 m up looking down at 60 degrees; screen 540 x 960. The bounds
// hold the rig within 10 m of the origin across, and at heights 10 ... 30. A button sits in the top left
// corner of the screen.
class MapCamera : public ::testing::Test {
 protected:
  void Load(const std::string& zoom = R"({"type": "CameraZoomFromUI", "minY": 10, "maxY": 30})") {
    w.LoadSceneText(R"({"objects": [
      {"name": "Background", "components": [{"type": "BackEventTrigger"}]},
      {"name": "Main", "tag": "MainCamera", "components": [{"type": "Camera", "fieldOfView": 50},
        {"type": "CameraBrain", "defaultBlend": {"style": "Cut", "time": 0}}]},
      {"name": "Rig", "position": [0, 20, -10], "rotation": [60, 0, 0], "components": [
        {"type": "VirtualCamera", "lens": {"fieldOfView": 50, "orthographicSize": 15}},
        {"type": "SlideMoveCamera", "bounds": {"center": [0, 20, -10], "size": [20, 20, 20]}, "elasticDistance": 5,
         "cameraZoomFrom": "Rig"}, )" + zoom + R"(]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Button", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
          "pivot": [0, 1], "anchoredPosition": [0, 0], "sizeDelta": [200, 200]}, {"type": "Image"},
          {"type": "Button"}]}]}]})");
    w.Step();
    rig = &Find("Rig")->transform();
    slide = Find("Rig")->GetComponent<SlideMoveCamera>();
    zoom_ = Find("Rig")->GetComponent<CameraZoomFromUI>();
  }
  GameObject* Find(const std::string& name) { return w.Find(name); }

  // The ground point (y = 0) under a screen point, seen from the rig as it stands.
  Vec3 Ground(Vec2 screen) const {
    Ray ray = Camera::main()->ScreenPointToRay(screen);
    return ray.GetPoint(-ray.origin.y / ray.direction.y);
  }
  // Fingers moved in straight lines, one step a frame; released after the last step unless `hold`.
  void Fingers(std::vector<std::pair<Vec2, Vec2>> paths, int frames, bool hold = false) {
    Input& input = Input::Get();
    for (size_t i = 0; i < paths.size(); ++i) input.PushPointerDown(static_cast<int>(i) + 1, paths[i].first);
    w.Step();
    for (int f = 1; f <= frames; ++f) {
      for (size_t i = 0; i < paths.size(); ++i)
        input.PushPointerMove(static_cast<int>(i) + 1, glm::mix(paths[i].first, paths[i].second, float(f) / frames));
      w.Step();
    }
    if (hold) return;
    for (size_t i = 0; i < paths.size(); ++i) input.PushPointerUp(static_cast<int>(i) + 1, paths[i].second);
    w.Step();
  }
  float OutsideBounds() const {
    Vec3 p = rig->position();
    return glm::length(p - slide->bounds.ClosestPoint(p));
  }

  TestWorld w;
  Transform* rig = nullptr;
  SlideMoveCamera* slide = nullptr;
  CameraZoomFromUI* zoom_ = nullptr;
};

TEST_F(MapCamera, TheGroundPointUnderTheFingerStaysUnderIt) {
  Load();
  const struct {
    Vec2 from, to;
  } drags[] = {{{270, 300}, {270, 560}}, {{200, 500}, {420, 380}}, {{400, 700}, {300, 650}}};
  for (auto& d : drags) {
    SCOPED_TRACE(testing::Message() << d.from.x << "," << d.from.y << " -> " << d.to.x << "," << d.to.y);
    Vec3 grabbed = Ground(d.from);
    Fingers({{d.from, d.to}}, 20, /*hold=*/true);
    w.Step();  // the last move is applied in the frame after it
    EXPECT_NEAR(glm::length(Ground(d.to) - grabbed), 0, 0.02f);
    EXPECT_EQ(rig->position().y, 20) << "a pan stays on its height";
    Input::Get().PushPointerUp(1, d.to);
    w.StepSeconds(2);  // the little inertia of a held finger has faded
  }
}

TEST_F(MapCamera, AFlingKeepsTheMeanOfTheLastMovesAndFadesOut) {
  Load();
  Fingers({{{270, 300}, {270, 500}}}, 10);  // 20 pixels a frame, released with the last move
  Vec3 released = rig->position();
  w.Step();
  Vec3 firstStep = rig->position() - released;
  EXPECT_GT(glm::length(firstStep), 0.1f) << "the rig goes on after the release";
  w.StepSeconds(0.5);
  Vec3 at = rig->position();
  w.Step();
  EXPECT_LT(glm::length(rig->position() - at), glm::length(firstStep) * 0.1f) << "the inertia fades within 0.25 s smoothing";
  w.StepSeconds(2);
  at = rig->position();
  w.Step();
  EXPECT_LT(glm::length(rig->position() - at), 1e-4f);
  EXPECT_GT(glm::length(rig->position() - released), glm::length(firstStep)) << "it travelled on for a while";
}

TEST_F(MapCamera, BeyondTheBoundsItStretchesLessAndLessAndSpringsBack) {
  Load();
  // The finger pulls the ground towards the screen's top: the rig goes back (-z), far past the bounds.
  Vec3 grabbed = Ground({270, 200});
  Fingers({{{270, 200}, {270, 900}}}, 40, /*hold=*/true);
  w.Step();
  float fingerWants = glm::length(Ground({270, 900}) - grabbed);
  EXPECT_GT(fingerWants, 1.0f) << "the ground slips under a finger held beyond the bounds";
  EXPECT_GT(OutsideBounds(), 0.5f);
  EXPECT_LE(OutsideBounds(), slide->elasticDistance + 1e-3f);
  float stretched = OutsideBounds();
  Fingers({{{270, 200}, {270, 900}}}, 20, /*hold=*/true);  // pulling on adds almost nothing
  w.Step();
  EXPECT_LE(OutsideBounds(), slide->elasticDistance + 1e-3f);
  EXPECT_LT(OutsideBounds() - stretched, 0.5f);
  Input::Get().PushPointerUp(1, {270, 900});
  Input::Get().PushPointerUp(2, {270, 900});
  w.StepSeconds(2);
  EXPECT_LT(OutsideBounds(), 0.01f) << "released, it springs back into the bounds";
}

TEST_F(MapCamera, ATapIsAClickAndADragIsNot) {
  Load();
  int clicks = 0;
  auto sub = slide->OnClick.Subscribe([&](const PointerEventData&) { ++clicks; });
  Fingers({{{270, 480}, {270, 480}}}, 1);
  EXPECT_EQ(clicks, 1);
  Fingers({{{270, 480}, {270, 520}}}, 5);
  EXPECT_EQ(clicks, 1);
}

TEST_F(MapCamera, TheInterfaceAboveKeepsItsPresses) {
  Load();
  int clicks = 0;
  auto sub = Find("Button")->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  Vec3 before = rig->position();
  Fingers({{{100, 860}, {100, 860}}}, 1);  // a tap on the button
  Fingers({{{100, 860}, {400, 500}}}, 20);  // a drag that starts on it
  w.StepSeconds(1);
  EXPECT_EQ(clicks, 1);
  ExpectNear(rig->position(), before, 1e-4f);
}

TEST_F(MapCamera, SpreadingTwoFingersMovesAlongTheViewAxisDownToTheLowerHeight) {
  Load();
  Vec3 start = rig->position(), forward = rig->forward();
  Fingers({{{220, 480}, {120, 480}}, {{320, 480}, {420, 480}}}, 10);
  Vec3 moved = rig->position() - start;
  EXPECT_LT(moved.y, -0.5f) << "spread fingers zoom in";
  EXPECT_NEAR(glm::length(glm::cross(glm::normalize(moved), forward)), 0, 1e-3f) << "along the view axis";
  for (int i = 0; i < 6; ++i) Fingers({{{270, 480}, {20, 480}}, {{280, 480}, {530, 480}}}, 10);
  EXPECT_NEAR(rig->position().y, 10, 1e-3f) << "it stops on the lower height";
  EXPECT_NEAR(zoom_->CurrentZoomFactor(), 0, 1e-3f);
  for (int i = 0; i < 12; ++i) Fingers({{{20, 480}, {270, 480}}, {{530, 480}, {280, 480}}}, 10);
  EXPECT_NEAR(rig->position().y, 30, 1e-3f) << "pinching in stops on the upper height";
  EXPECT_NEAR(zoom_->CurrentZoomFactor(), 1, 1e-3f);
}

TEST_F(MapCamera, PinchingOnAHeightLimitDoesNotPan) {
  Load();
  for (int i = 0; i < 8; ++i) Fingers({{{270, 480}, {20, 480}}, {{280, 480}, {530, 480}}}, 10);
  ASSERT_NEAR(zoom_->CurrentZoomFactor(), 0, 1e-3f);
  w.StepSeconds(2);
  Vec3 at = rig->position();
  // Both fingers go the same way, as a pan would; held on the limit, the map does not slide. (Each finger's
  // move alone changes their distance for a moment: the rig may creep along its view axis.)
  Fingers({{{200, 300}, {200, 600}}, {{340, 300}, {340, 600}}}, 20, /*hold=*/true);
  EXPECT_NEAR(glm::length(glm::cross(rig->position() - at, rig->forward())), 0, 1e-4f);
}

TEST_F(MapCamera, LensZoomChangesTheOrthographicSizeWithinItsLimits) {
  Load(R"({"type": "CameraZoomFromUI", "moveZoom": false, "ortoZoom": true, "ortoMinSize": 10, "ortoMaxSize": 20,
           "minY": 10, "maxY": 30})");
  auto& lens = Find("Rig")->GetComponent<VirtualCamera>()->lens;
  Vec3 at = rig->position();
  Fingers({{{220, 480}, {170, 480}}, {{320, 480}, {370, 480}}}, 10);
  EXPECT_LT(lens.orthographicSize, 15);
  EXPECT_GT(lens.orthographicSize, 10);
  EXPECT_EQ(rig->position().y, at.y) << "the lens zoom leaves the rig's height";
  for (int i = 0; i < 6; ++i) Fingers({{{270, 480}, {20, 480}}, {{280, 480}, {530, 480}}}, 10);
  EXPECT_FLOAT_EQ(lens.orthographicSize, 10);
  for (int i = 0; i < 12; ++i) Fingers({{{20, 480}, {270, 480}}, {{530, 480}, {280, 480}}}, 10);
  EXPECT_FLOAT_EQ(lens.orthographicSize, 20);
}

TEST_F(MapCamera, TheMouseWheelZoomsAndSwitchedOffBehavioursIgnoreEverything) {
  Load();
  float y = rig->position().y;
  Input::Get().PushScroll(3);
  w.Step();
  EXPECT_LT(rig->position().y, y) << "the wheel turned away from the user zooms in";
  slide->SetEnabled(false);
  zoom_->SetEnabled(false);
  Vec3 at = rig->position();
  Fingers({{{270, 300}, {270, 600}}}, 20);
  Fingers({{{220, 480}, {120, 480}}, {{320, 480}, {420, 480}}}, 10);
  Input::Get().PushScroll(3);
  w.StepSeconds(1);
  ExpectNear(rig->position(), at, 1e-5f);
}

}  // namespace
}  // namespace by::test
