// The shipped interface on screens of every shape: scaled by the shorter side, so that a landscape
// window or a phone turned over shows the same interface at the same size as the portrait phone, all
// of it on the screen.
#include <gtest/gtest.h>

#include "core/game.h"
#include "harness/test_world.h"
#include "platform/render/data/screen.h"
#include "platform/sdk/sdk.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace by {
namespace {

// Screen pixels covered by an object's rectangle.
Rect ScreenRect(const std::string& name) {
  GameObject* go = World::Get().Find(name);
  if (!go) {
    ADD_FAILURE() << "no active " << name;
    return {};
  }
  Vec3 c[4];
  go->GetComponent<RectTransform>()->GetWorldCorners(c);
  return Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

// Inactive ones too.
GameObject* FindAny(const std::string& name) {
  GameObject* found = nullptr;
  World::Get().ForEachObject([&](GameObject& go) {
    if (go.name == name) found = &go;
    return found == nullptr;
  });
  return found;
}

bool Inside(const Rect& inner, float width, float height) {
  return inner.x >= -0.5f && inner.y >= -0.5f && inner.x + inner.width <= width + 0.5f &&
         inner.y + inner.height <= height + 0.5f;
}

TEST(InterfaceScaleTest, TheShorterSideSetsTheScaleAndEverythingStaysOnTheScreen) {
  struct Case {
    int width, height;
    float scale;  // screen pixels per interface unit
  } cases[] = {
      {1170, 2532, 1170.0f / 1080},  // a phone at 390 x 844, 3 pixels each
      {2532, 1170, 1170.0f / 1080},  // the same phone held in landscape
      {1200, 700, 700.0f / 1080},    // a desktop window
      {540, 960, 0.5f},              // the desktop default
      {1920, 1080, 1},
      {720, 720, 720.0f / 1080},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    test::TestWorld w;
    Sdk::Reset();
    Game::ResetForTests();
    Sdk::Start(SdkSettings{});
    Game::Init();
    Screen::SetSize(c.width, c.height);
    w.LoadSceneText(R"({"objects": [{"name": "Stick", "template": "Templates/UI/Joystick"},
                                    {"name": "GameUI", "template": "Templates/UI/GameUI"},
                                    {"name": "WorldInfos", "template": "Templates/UI/WorldInfos"},
                                    {"name": "Loading", "template": "LoadingUI"}]})");
    w.Step(2);
    for (const char* canvas : {"Stick", "GameUI", "BelowJoystick", "AboveJoystick"})
      EXPECT_FLOAT_EQ(w.Find(canvas)->GetComponent<Canvas>()->scaleFactor(), c.scale) << canvas;
    Rect coins = ScreenRect("MoneyBlock");
    EXPECT_NEAR(coins.height, 110 * c.scale, 0.5f);
    EXPECT_TRUE(Inside(coins, c.width, c.height)) << coins.x << ", " << coins.y;
    Rect ring = ScreenRect("Ring");
    EXPECT_NEAR(ring.width, 300 * c.scale, 0.5f);
    EXPECT_TRUE(Inside(ring, c.width, c.height)) << ring.x << ", " << ring.y;
    // The joystick rests below the coin counter, never on it.
    EXPECT_LT(ring.y + ring.height, coins.y);
    // The loading screen's logo and progress, and the finish panel with both its buttons apart.
    for (const char* hidden : {"Screen", "Content", "FinishPanel", "ContinueButton"}) FindAny(hidden)->SetActive(true);
    w.Step();
    for (const char* name : {"Blocks", "Caption", "Percent"})
      EXPECT_TRUE(Inside(ScreenRect(name), c.width, c.height)) << name;
    for (const char* name : {"Card", "Title", "MultiplyButton", "ContinueButton"})
      EXPECT_TRUE(Inside(ScreenRect(name), c.width, c.height)) << name;
    Rect next = ScreenRect("ContinueButton"), multiply = ScreenRect("MultiplyButton");
    EXPECT_LT(next.y + next.height, multiply.y);
    Game::ResetForTests();
    Sdk::Reset();
  }
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The first level's tutorial panels at phone and tablet sizes: on the screen, clear of the quest card and
// the coin counter, every text inside its box.
TEST(InterfaceScaleTest, TutorialPanelsStayClearOfTheCardAndTheirTextsFit) {
  struct Case {
    int width, height;
  } cases[] = {{360, 640}, {390, 844}, {1170, 2532}, {768, 1024}};
  const char* panels[] = {"ShowMeHowPanel", "DragTutorialBlock", "TutorialArrowBlock"};
  const char* texts[] = {"ShowMeHowText", "DragText", "TutorialArrowText", "TutorialContinueText"};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    test::TestWorld w;
    Sdk::Reset();
    Game::ResetForTests();
    Sdk::Start(SdkSettings{});
    Game::Init();
    Screen::SetSize(c.width, c.height);
    w.LoadSceneText(R"({"objects": [{"name": "GameUI", "template": "Templates/UI/GameUI"},
                                    {"name": "TutorialUI", "template": "Templates/UI/TutorialUI"}]})");
    for (const char* name : panels) FindAny(name)->SetActive(true);
    FindAny("QuestCard")->SetActive(true);
    w.Step(2);
    Rect card = ScreenRect("QuestsPanel"), coins = ScreenRect("MoneyBlock");
    for (const char* name : panels) {
      Rect r = ScreenRect(name);
      EXPECT_TRUE(Inside(r, static_cast<float>(c.width), static_cast<float>(c.height))) << name;
      EXPECT_FALSE(Overlap(r, card)) << name;
      EXPECT_FALSE(Overlap(r, coins)) << name;
    }
    for (const char* name : texts) {
      GameObject* go = FindAny(name);
      Rect box = go->GetComponent<RectTransform>()->rect();
      TextLayout laid = go->GetComponent<Text>()->Layout(box);
      EXPECT_LE(laid.width, box.width + 0.5f) << name;
      EXPECT_LE(laid.height, box.height + 0.5f) << name;
      EXPECT_GT(laid.glyphs.size(), 3u) << name << " shows its text";
    }
    Game::ResetForTests();
    Sdk::Reset();
  }
}

}  // namespace
}  // namespace by
