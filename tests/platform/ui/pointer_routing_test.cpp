/*
 * Sends presses, moves and releases into the UI and checks which object receives which events, in
 * which order. The routing tests use probes that append to one shared list, which is compared as a
 * whole, so a missing, extra or misplaced event fails alike. Most tests call the UI module
 * directly, and handlers then run within the call; one goes through the input queue, which is
 * emptied by a Step. The button tests build on the same path and check the calls a click makes and
 * how the button looks meanwhile. Colour tints are read after a Step, the scale right after the
 * press.
 */
#include <gtest/gtest.h>

#include "harness/test_world.h"
#include "platform/core/registry.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_module.h"

namespace by {
namespace {

// Shared by all probes, because the scene loader creates them and a test has no chance to hand
// them a list. It outlives each test, so SetUp has to empty it.
std::vector<std::string> g_events;

// Handles all six pointer events and records each as the object's name and the event, such as
// "A.down".
struct PointerProbe : Behaviour, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IDragHandler,
                      IBeginDragHandler, IEndDragHandler {
  void Log(const char* what) { g_events.push_back(name() + "." + what); }
  void OnPointerDown(PointerEventData&) override { Log("down"); }
  void OnPointerUp(PointerEventData&) override { Log("up"); }
  void OnPointerClick(PointerEventData&) override { Log("click"); }
  void OnBeginDrag(PointerEventData&) override { Log("begin"); }
  void OnDrag(PointerEventData&) override { Log("drag"); }
  void OnEndDrag(PointerEventData&) override { Log("end"); }
};
// Registers the type under its name, which is what lets the scene text ask for a "PointerProbe".
BY_COMPONENT(PointerProbe);

struct ClickTarget : Behaviour {
  int clicks = 0;
  void Clicked() { ++clicks; }
  // Lists the methods that can be called by name from scene text; a name not listed here cannot be
  // found.
  template <class M> static void Methods(M& m) { m("Clicked", &ClickTarget::Clicked); }
};
BY_COMPONENT(ClickTarget);

// Screen 540 x 960, canvas units = pixels. Left half: A under B (B is later, so on top) overlapping at
// x 100 ... 200; C is a plain image on top of nothing; the background receiver takes the rest.
class PointerRoutingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_events.clear();
    // Ghost covers Blocker exactly and is drawn after it, and it has a probe. If its raycastTarget
    // setting were ignored, its events would appear in the list.
    w.LoadSceneText(R"({"objects": [
      {"name": "Back", "components": [{"type": "BackgroundPointerReceiver"}, {"type": "PointerProbe"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "A", "components": [)" + Box(0, 0, 200, 200) + R"(, {"type": "Image"}, {"type": "PointerProbe"}]},
        {"name": "B", "components": [)" + Box(100, 0, 200, 200) + R"(, {"type": "Image"}, {"type": "PointerProbe"}],
          "children": [{"name": "BChild", "components": [)" + Box(0, 0, 50, 50) + R"(, {"type": "Image"}]}]},
        {"name": "Blocker", "components": [)" + Box(0, 400, 200, 200) + R"(, {"type": "Image"}]},
        {"name": "Ghost", "components": [)" + Box(0, 400, 200, 200) + R"(, {"type": "Image", "raycastTarget": false},
          {"type": "PointerProbe"}]}]},
      {"name": "Popup", "components": [{"type": "Canvas", "sortingOrder": 5}], "children": [
        {"name": "P", "components": [)" + Box(0, 700, 100, 100) + R"(, {"type": "Image"}, {"type": "PointerProbe"}]}]}]})");
    w.Step();
  }
  // Anchors and pivot are at the bottom left, so x and y are the corner's offset from the parent's
  // corner. BChild's 0, 0 is therefore 100, 0 on the screen.
  static std::string Box(float x, float y, float wdt, float h) {
    return R"({"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [)" +
           std::to_string(x) + "," + std::to_string(y) + R"(], "sizeDelta": [)" + std::to_string(wdt) + "," +
           std::to_string(h) + "]}";
  }
  // Needs no Step: both calls deliver their events before they return.
  void Tap(Vec2 p) {
    UIModule::Get().PointerDown(1, p);
    UIModule::Get().PointerUp(1, p);
  }
  test::TestWorld w;
};

TEST_F(PointerRoutingTest, PressGoesToTheTopMostElementOrUpToItsHandler) {
  struct Case { Vec2 at; std::vector<std::string> events; };
  // The search has two stages: first the topmost image under the point, then the nearest handler
  // from there up through its parents. At (50, 450) the image is found but neither it nor a parent
  // has a handler, and the press still does not fall through to the background.
  const Case cases[] = {
      {{50, 50}, {"A.down", "A.up", "A.click"}},
      {{150, 150}, {"B.down", "B.up", "B.click"}},      // B overlaps A and is drawn later
      {{110, 10}, {"B.down", "B.up", "B.click"}},       // BChild has no handler: its parent takes it
      {{50, 450}, {}},                                  // a plain image swallows the press
      {{400, 500}, {"Back.down", "Back.up", "Back.click"}},  // nothing there: the background receiver
      {{50, 750}, {"P.down", "P.up", "P.click"}},       // a canvas sorted higher
  };
  for (const Case& c : cases) {
    g_events.clear();
    Tap(c.at);
    EXPECT_EQ(g_events, c.events) << c.at.x << "," << c.at.y;
  }
}

TEST_F(PointerRoutingTest, CanvasGroupsThatDoNotBlockRaycastsLetPressesThrough) {
  auto* group = w.Find("B")->AddComponent<CanvasGroup>();
  // The setting covers the children of the group too, and works without a Step. The point lies on
  // both A and B, so A is next in line.
  group->blocksRaycasts = false;
  Tap({150, 150});
  EXPECT_EQ(g_events, (std::vector<std::string>{"A.down", "A.up", "A.click"}));
  g_events.clear();
  // Now nothing on the canvas takes the point, and the background receiver gets it.
  w.Find("A")->SetActive(false);
  Tap({150, 150});
  EXPECT_EQ(g_events, (std::vector<std::string>{"Back.down", "Back.up", "Back.click"}));
}

TEST_F(PointerRoutingTest, ReleaseElsewhereIsNoClickAndDragsGoToThePressedObject) {
  UIModule::Get().PointerDown(1, {50, 50});
  UIModule::Get().PointerMove(1, {55, 50});  // under the drag threshold
  // 20 pixels from the press is past the threshold, so this one move brings both the begin and the
  // first drag event.
  UIModule::Get().PointerMove(1, {70, 50});
  // The pointer has left A, but A still gets the drag, since the pressed object keeps the pointer
  // until release.
  UIModule::Get().PointerMove(1, {400, 500});
  UIModule::Get().PointerUp(1, {400, 500});
  EXPECT_EQ(g_events, (std::vector<std::string>{"A.down", "A.begin", "A.drag", "A.drag", "A.up", "A.end"}));
}

TEST_F(PointerRoutingTest, PointersOfTheInputModuleArePassedOnInTheInputPhase) {
  // Press and release are queued in the same frame; a single Step has to deliver both, in order,
  // and the click.
  Input::Get().PushPointerDown(kMousePointer, {150, 150});
  Input::Get().PushPointerUp(kMousePointer, {150, 150});
  w.Step();
  EXPECT_EQ(g_events, (std::vector<std::string>{"B.down", "B.up", "B.click"}));
  g_events.clear();
  Input::Get().PushPointerDown(2, {400, 500});
  w.Step();
  Input::Get().PushPointerMove(2, {400, 530});
  w.Step();
  Input::Get().PushPointerUp(2, {400, 530});
  w.Step();
  // The drag ends on the object it began on, so a click still follows the release. The order is
  // up, click, end.
  EXPECT_EQ(g_events, (std::vector<std::string>{"Back.down", "Back.begin", "Back.drag", "Back.up", "Back.click", "Back.end"}));
}

class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The button is centred on the screen, so it covers 170 to 370 across and 430 to 530 up. The
    // second onClick entry names a method that ClickTarget does not list.
    w.LoadSceneText(R"({"objects": [
      {"name": "Panel", "components": [{"type": "ClickTarget"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Group", "components": [{"type": "CanvasGroup"}], "children": [
          {"name": "Ok", "components": [{"type": "RectTransform", "sizeDelta": [200, 100]}, {"type": "Image"},
            {"type": "Button", "transition": "ColorTint", "onClick": [{"target": "Panel", "method": "Clicked"},
                                                                      {"target": "Panel", "method": "Missing"}]}]}]}]}]})");
    w.Step();
    button = w.Find("Ok")->GetComponent<Button>();
    target = w.Find("Panel")->GetComponent<ClickTarget>();
  }
  void Tap() {
    UIModule::Get().PointerDown(0, {270, 480});
    UIModule::Get().PointerUp(0, {270, 480});
  }
  test::TestWorld w;
  Button* button = nullptr;
  ClickTarget* target = nullptr;
};

TEST_F(ButtonTest, ClickCallsNamedMethodsThenCodeListenersAndReportsMissingMethods) {
  int codeClicks = 0;
  // Adds to the calls that came from the scene text and does not replace them.
  button->onClick.AddListener([&] { ++codeClicks; });
  Tap();
  EXPECT_EQ(target->clicks, 1);
  EXPECT_EQ(codeClicks, 1);
  // The entry that cannot be resolved is logged as an error and does not stop the code listener
  // from running.
  EXPECT_EQ(Log::CountErrors("UI event method not found: Panel.Missing"), 1);
  // Removes only the listeners added from code.
  button->onClick.RemoveAllListeners();
  Tap();
  EXPECT_EQ(target->clicks, 2);  // the file's calls stay
  EXPECT_EQ(codeClicks, 1);
}

TEST_F(ButtonTest, NotInteractableButtonsAndGroupsIgnoreClicksAndLookDisabled) {
  button->interactable = false;
  Tap();
  // The tint for the disabled state is put on the graphic during the Step.
  w.Step();
  EXPECT_EQ(target->clicks, 0);
  EXPECT_EQ(w.Find("Ok")->GetComponent<Graphic>()->stateTint, button->disabledColor);
  button->interactable = true;
  // The button's own flag is true again, so it is the parent group alone that blocks this tap.
  w.Find("Group")->GetComponent<CanvasGroup>()->interactable = false;
  Tap();
  EXPECT_EQ(target->clicks, 0);
  w.Find("Group")->GetComponent<CanvasGroup>()->interactable = true;
  UIModule::Get().PointerDown(0, {270, 480});
  w.Step();
  EXPECT_TRUE(button->pressed());
  EXPECT_EQ(w.Find("Ok")->GetComponent<Graphic>()->stateTint, button->pressedColor);
  UIModule::Get().PointerUp(0, {270, 480});
  // The two taps on the disabled button left no trace: only this last press and release is
  // counted.
  EXPECT_EQ(target->clicks, 1);
}

TEST_F(ButtonTest, ScaleTransitionShrinksWhilePressedAndRestores) {
  button->transition = ButtonTransition::Scale;
  UIModule::Get().PointerDown(0, {270, 480});
  EXPECT_FLOAT_EQ(w.Find("Ok")->transform().localScale().x, button->pressedScale);
  // Released away from the button: the scale must go back all the same, or the button would stay
  // shrunk.
  UIModule::Get().PointerUp(0, {0, 0});
  EXPECT_FLOAT_EQ(w.Find("Ok")->transform().localScale().x, 1);
  EXPECT_EQ(target->clicks, 0);  // released off the button
}

}  // namespace
}  // namespace by
