// The level progress bar on the shipped first level: it fills group by group as the quests go, one marker
// at the end of each group ticked once the group is through, and it sits readable inside the safe area of
// a notched phone.
#include <gtest/gtest.h>

#include <sstream>

#include "autoplay/autoplay_bot.h"
#include "core/game.h"
#include "core/in_game_controller.h"
#include "core/levels_controller.h"
#include "core/nuvoro_app.h"
#include "harness/test_world.h"
#include "platform/input/input.h"
#include "platform/render/data/screen.h"
#include "platform/sdk/sdk.h"
#include "platform/ui/text.h"
#include "quests/quests_controller.h"
#include "ui/base_rewarded_finish_panel.h"
#include "ui/game_ui_controller.h"
#include "ui/ui_maint_target.h"

namespace by {
namespace {

constexpr double kDt = 1.0 / 60.0;

InGameController* Level() { return World::Get().FindObjectOfType<InGameController>(); }

class LevelProgress : public ::testing::Test {
 protected:
  void SetUp() override {
    Sdk::Reset();
    Game::ResetForTests();
  }
  void TearDown() override {
    Input::Get().SetJoystickOverride(std::nullopt);
    Game::ResetForTests();
    Sdk::Reset();
  }
  // The game as it starts, up to its first level in play with its quests made.
  void StartGame() {
    NuvoroApp::init();
    Game::Init();
    World::Get().LoadSceneAsync("Init");
    for (int frame = 0; frame < 30 * 60 && !Ready(); ++frame) w.Step(1, kDt);
    ASSERT_TRUE(Ready());
    ASSERT_EQ(World::Get().activeSceneName(), "Meadow_1");
    bar = World::Get().FindObjectOfType<UiMaintTarget>();
    ASSERT_NE(bar, nullptr) << "no progress bar in the level's interface";
    ASSERT_NE(bar->progressImage.get(), nullptr);
  }
  bool Ready() {
    controller = World::Get().FindObjectOfType<QuestsController>();
    return Level() && Level()->GameState() == GameState::InGame && controller && controller->Initialized();
  }
  // How many quests come before the active one; all of them once every quest is done.
  int Done() const { return controller->AllQuestsDone() ? bar->TottalCount() : controller->GetActiveQuestIndex(); }
  // Each marker's place on the bar, in quests from the start.
  std::vector<int> MarkerEnds() const {
    std::vector<int> ends;
    for (const auto& info : bar->GroupInfos()) {
      auto* rect = info.QuestProgressCircle->GetComponent<RectTransform>();
      ends.push_back(static_cast<int>(std::lround(rect->anchorMin.x * bar->TottalCount())));
    }
    return ends;
  }

  test::TestWorld w;
  QuestsController* controller = nullptr;
  UiMaintTarget* bar = nullptr;
};

// The level's quests in chain order, with the groups they belong to.
std::vector<const QuestsGroup*> GroupsInOrder(const QuestsController& c) {
  std::vector<const QuestsGroup*> groups;
  ForEachQuest(c.QuestChains(), [&](BaseQuest& q) { groups.push_back(q.QuestsGroup().get()); });
  return groups;
}

TEST_F(LevelProgress, MarksTheEndOfEachGroupOfQuests) {
  StartGame();
  std::vector<const QuestsGroup*> groups = GroupsInOrder(*controller);
  ASSERT_EQ(bar->TottalCount(), static_cast<int>(groups.size()));
  std::vector<int> ends = MarkerEnds();
  ASSERT_GE(ends.size(), 2u) << "the first level has quests of several stages";
  ASSERT_EQ(ends.back(), bar->TottalCount()) << "the last marker stands at the bar's end";
  // Between two markers the quests share one group, and the group changes at each marker.
  int begin = 0;
  for (size_t m = 0; m < ends.size(); ++m) {
    SCOPED_TRACE("marker " + std::to_string(m));
    ASSERT_GT(ends[m], begin);
    for (int q = begin; q < ends[m]; ++q) {
      EXPECT_EQ(groups[q], bar->GroupInfos()[m].Group.get()) << "quest " << q;
    }
    if (ends[m] < bar->TottalCount()) {
      EXPECT_NE(groups[ends[m]], groups[ends[m] - 1]);
    }
    EXPECT_EQ(bar->GroupInfos()[m].QuestsCount, ends[m] - begin);
    EXPECT_EQ(&bar->GroupInfos()[m].QuestProgressCircle->transform().parent()->gameObject(),
              &bar->circlesRoot->gameObject());
    begin = ends[m];
  }
  EXPECT_EQ(bar->progressImage->fillAmount, 0);
  for (const auto& info : bar->GroupInfos()) EXPECT_FALSE(info.QuestProgressCircle->IsCompleted());
}

// The bot plays the level; after each change of quest the bar fills towards the share of quests done, at
// most a whole bar per second, and a marker is ticked once the quests done reach it.
TEST_F(LevelProgress, FillsGroupByGroupAsTheLevelIsPlayed) {
  StartGame();
  AutoplayBot& bot = AutoplayBot::Start({1, false});
  std::vector<int> ends = MarkerEnds();
  int done = Done(), checked = -1, checks = 0, ticked = 0;
  double since = 0;
  float last = bar->progressImage->fillAmount;
  for (double t = 0; t < 20 * 60 && Level()->GameState() != GameState::Finished; t += kDt) {
    w.Step(1, kDt);
    float fill = bar->progressImage->fillAmount;
    ASSERT_GE(fill, last) << "the bar went back at " << t << " s";
    ASSERT_LE(fill - last, kDt * UiMaintTarget::kFillPerSecond + 1e-4) << "the bar jumped at " << t << " s";
    last = fill;
    if (Done() != done) {
      done = Done();
      since = 0;
      continue;
    }
    since += kDt;
    // Once the fill has had its second, the bar shows the quests done.
    if (since < 1.05 || checked == done) continue;
    checked = done;
    ++checks;
    SCOPED_TRACE(std::to_string(done) + " of " + std::to_string(bar->TottalCount()) + " quests done");
    EXPECT_NEAR(fill, static_cast<float>(done) / bar->TottalCount(), 1e-4f);
    for (size_t m = 0; m < ends.size(); ++m)
      EXPECT_EQ(bar->GroupInfos()[m].QuestProgressCircle->IsCompleted(), done >= ends[m]) << "marker " << m;
    ticked = 0;
    for (const auto& info : bar->GroupInfos()) ticked += info.QuestProgressCircle->IsCompleted();
  }
  bot.Stop();
  ASSERT_EQ(Level()->GameState(), GameState::Finished) << "the bot did not finish the level";
  // The level ends when its main building is full, which may come before the last quest is paid.
  EXPECT_GE(checks, ends.back() - 1) << "quests went by without the bar being looked at";
  EXPECT_GE(ticked, static_cast<int>(ends.size()) - 1) << "the level ended with groups left unticked";
  EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

// A notched phone held upright: 390 x 844 points at 3 pixels each, 47 points of notch above and 34 of home
// bar below.
TEST_F(LevelProgress, SitsReadableInsideTheSafeAreaOfAPhone) {
  const Rect safe{0, 34 * 3, 1170, (844 - 47 - 34) * 3};
  Screen::SetSize(1170, 2532);
  Screen::SetSafeArea(safe);
  StartGame();
  w.Step(2, kDt);
  auto screenRect = [](const GameObject& go) {
    Vec3 c[4];
    go.GetComponent<RectTransform>()->GetWorldCorners(c);
    return Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  };
  auto inside = [](const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width + 0.5f && inner.y + inner.height <= outer.y + outer.height + 0.5f;
  };
  auto apart = [](const Rect& a, const Rect& b) {
    return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
  };
  Rect panel = screenRect(bar->gameObject());
  EXPECT_TRUE(inside(panel, safe)) << panel.x << ", " << panel.y << " " << panel.width << " x " << panel.height;
  for (const char* other : {"QuestsPanel", "MoneyBlock", "SettingsButton"})
    EXPECT_TRUE(apart(panel, screenRect(*w.Find(other)))) << other;
  // Big enough to read and to tell the markers apart: on a 390-point screen, at least 30 points high.
  EXPECT_GE(panel.height / 3, 30);
  for (const auto& info : bar->GroupInfos()) {
    Rect marker = screenRect(info.QuestProgressCircle->gameObject());
    EXPECT_TRUE(inside(marker, panel)) << marker.x << ", " << marker.y;
    EXPECT_GE(marker.width / 3, 18);
  }
  // Under the panels that come over the level, such as the finish panel's title.
  GameUIController& ui = *GameUIController::Instance();
  auto layer = [&](const GameObject& go) {
    const Transform* t = &go.transform();
    while (t->parent() != &ui.transform()) t = t->parent();
    return t->GetSiblingIndex();
  };
  ASSERT_NE(ui.FinishPanel(), nullptr);
  const GameObject* over[] = {&ui.FinishPanel()->gameObject(), w.Find("QuestsPanel")};
  for (const GameObject* panel : over)
    EXPECT_LT(layer(bar->gameObject()), layer(*panel)) << panel->name;
  Text& level = *bar->levelCounter;
  EXPECT_EQ(level.text, "Level 1");
  const Rect& box = level.GetComponent<RectTransform>()->rect();
  TextLayout laid = level.Layout(box);
  EXPECT_EQ(laid.lineWidths.size(), 1u);
  EXPECT_LE(laid.width, box.width);
  EXPECT_LE(laid.height, box.height);
}

}  // namespace
}  // namespace by
