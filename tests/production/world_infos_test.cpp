// The world-anchored interface of a level: the counters a shipped construction site shows of what it
// still needs, the panel that keeps elements on their targets, and the backpack counter over the player.
#include "platform/physics/collider.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/world_anchor.h"
#include "production/buildable_construction.h"
#include "production/factory_controller.h"
#include "production/things_pattern.h"
#include "production_kit.h"
#include "ui/back_pack_panel.h"
#include "ui/factory_progressbar.h"
#include "ui/factory_upgrade_ui_element.h"
#include "ui/ui_object_infos_panel.h"
#include "ui/ui_things_pattern_info.h"
#include "ui/ui_things_pattern_info_element.h"

namespace by {
namespace {

using test::kAway;
using test::UnitObject;

constexpr Vec3 kKiln{20, 0, 0};
// The first meadow's kiln site.
constexpr int kKilnStones = 8;
// Both counts repeat what the shipped template asks for, so they must change together with it.
constexpr int kKilnPlanks = 6;

const std::string kWorldInfos = R"({"name": "WorldInfos", "template": "Templates/UI/WorldInfos"})";

struct WorldInfos : test::ProductionTest {
  void LoadKiln() {
    Load(kWorldInfos +
         R"(, {"name": "Kiln", "position": [20, 0, 0], "template": "Templates/Production/Meadow/Meadow_1_Kiln"},)" +
         UnitObject("Unit", kAway));
  }
  BuildableConstruction* Site() { return w.Find("Kiln")->GetComponent<BuildableConstruction>(); }
  UiObjectInfosPanel* Panel() { return FindObjectOfType<UiObjectInfosPanel>(true); }
  // This search skips inactive objects, unlike the panel's, so a null result means that no active
  // board exists.
  UiThingsPatternInfoElement* Board() { return FindObjectOfType<UiThingsPatternInfoElement>(); }
  // The count the board shows for a kind, -1 without a counter.
  int Shown(const std::string& kind) {
    auto* board = Board();
    if (!board) return -1;
    auto it = board->Counters().find(Kind(kind).get());
    if (it == board->Counters().end() || !it->second) return -1;
    return std::stoi(it->second->counterText->text);
  }
  void HandOver(const std::string& kind, int count) {
    Fill(Pack("Unit"), kind, count);
    MoveTo("Unit", kKiln);
    // One thing takes 13 frames, about 0.22 s, so 0.3 s each plus half a second leaves slack: five
    // stones get 2 s and need about 1.1.
    w.StepSeconds(0.3 * count + 0.5);
    // The unit steps out so that the next call fills the pack away from the site and then enters
    // afresh.
    MoveTo("Unit", kAway);
    w.Step();
  }
};

TEST_F(WorldInfos, ShippedSiteCountsDownWhatItNeedsAndTheBoardGoesWhenBuilt) {
  LoadKiln();
  ASSERT_NE(Board(), nullptr) << "no board over the kiln's site";
  EXPECT_EQ(Shown("Stone"), kKilnStones);
  EXPECT_EQ(Shown("Planks"), kKilnPlanks);
  // A borrowed pointer, used before the first hand-over because the counter disappears once stone
  // is no longer needed.
  UiThingCounter* stone = Board()->Counters().at(Kind("Stone").get()).get();
  EXPECT_EQ(stone->iconImage->sprite, Kind("Stone")->Icon);
  // The board hangs over the site, below the joystick.
  auto* anchor = Board()->GetComponent<WorldAnchor>();
  ASSERT_NE(anchor, nullptr);
  test::ExpectNear(anchor->target->transform().position(), Vec3(20, 1.6f, 0));
  EXPECT_EQ(Board()->transform().parent(), &Panel()->transform());

  HandOver("Stone", 5);
  EXPECT_EQ(Shown("Stone"), kKilnStones - 5);
  EXPECT_EQ(Shown("Planks"), kKilnPlanks);
  // A kind no longer needed loses its counter; the others stay.
  HandOver("Stone", kKilnStones - 5);
  EXPECT_EQ(Shown("Stone"), -1);
  EXPECT_EQ(Board()->Counters().size(), 1u);
  // One plank is held back to check that the board still shows a last count of 1 before the site
  // completes.
  HandOver("Planks", kKilnPlanks - 1);
  EXPECT_EQ(Shown("Planks"), 1);
  EXPECT_TRUE(Board()->content->activeSelf());

  HandOver("Planks", 1);
  // The building appears a fixed delay after the last thing is placed, so the wait is tied to that
  // constant and not to a number of its own.
  w.StepSeconds(BuildableConstruction::kRevealDelay + 0.1);
  ASSERT_TRUE(Site()->IsBuilt());
  EXPECT_EQ(Board(), nullptr);
  // What the panel still tracks is the kiln's production bar and its speed-up offer.
  int bars = 0, offers = 0;
  for (const auto& tracked : Panel()->TrackedElements()) {
    // Each flag adds 0 or 1 to its total, so the sums below prove exactly one element of each
    // sort, and the check in between proves there is no third sort.
    bool bar = tracked.Element->GetComponent<FactoryProgressbar>() != nullptr;
    bool offer = tracked.Element->GetComponentInChildren<FactoryUpgradeUIElement>(true) != nullptr;
    EXPECT_TRUE(bar || offer) << tracked.Element->name;
    bars += bar;
    offers += offer;
  }
  EXPECT_EQ(bars, 1);
  EXPECT_EQ(offers, 1);
  EXPECT_TRUE(Log::Errors().empty()) << ErrorText();
}

TEST_F(WorldInfos, LockedSiteShowsNoBoardUntilUnlocked) {
  LoadKiln();
  Site()->SetIsLocked(true);
  w.Step();
  EXPECT_EQ(Board(), nullptr);
  // Locking must also take the board off the panel's list, or the panel would go on tracking an
  // element that is gone.
  EXPECT_TRUE(Panel()->TrackedElements().empty());
  Site()->SetIsLocked(false);
  w.Step();
  EXPECT_EQ(Shown("Stone"), kKilnStones);
  EXPECT_EQ(Panel()->TrackedElements().size(), 1u);
}

TEST_F(WorldInfos, KindsTheSiteDoesNotAcceptHaveNoCounterAndTheBoardHidesWithoutAny) {
  LoadKiln();
  ThingsPattern* pattern = Site()->ThingsPattern();
  pattern->AllowToGrabThings = ThingConfigSet{Kind("Planks").get()};
  w.Step();
  EXPECT_EQ(Shown("Stone"), -1);
  EXPECT_EQ(Shown("Planks"), kKilnPlanks);
  // The site needs no logs, so no kind is both allowed and needed. The board itself stays and just
  // its content is hidden, which lets it come back below.
  pattern->AllowToGrabThings = ThingConfigSet{Kind("Logs").get()};
  w.Step();
  EXPECT_EQ(Shown("Planks"), -1);
  EXPECT_FALSE(Board()->content->activeSelf());
  // Resetting the optional lifts the limit, which is different from an empty set that allows
  // nothing.
  pattern->AllowToGrabThings.reset();
  w.Step();
  EXPECT_EQ(Shown("Stone"), kKilnStones);
  EXPECT_TRUE(Board()->content->activeSelf());
}

TEST_F(WorldInfos, BuiltKilnShowsItsProductionBarOnlyWhileItWorks) {
  LoadKiln();
  // Filling the pattern directly skips the carrying, which the tests above already cover.
  Site()->ThingsPattern()->ForceFill();
  w.StepSeconds(BuildableConstruction::kRevealDelay + 1);
  ASSERT_TRUE(Site()->IsBuilt());
  auto* kiln = w.Find("Kiln")->GetComponentInChildren<FactoryController>();
  ASSERT_NE(kiln, nullptr);
  auto* bar = FindObjectOfType<FactoryProgressbar>(true);
  ASSERT_NE(bar, nullptr) << "no production bar in the world-info panel";
  EXPECT_FALSE(bar->gameObject().activeInHierarchy());  // idle: nothing on its intake

  Fill(Pack("Unit"), "Stone", 1);
  MoveTo("Unit", kiln->inThingsTrigger->transform().position());
  float cycle = kiln->Config()->ProductionDelay;
  // A negative value marks that no visible frame has been seen yet, so the first one is not
  // compared with anything.
  float last = -1;
  bool rose = false;
  // Runs for at most three seconds of frames and stops early once the bar has risen.
  for (double t = 0; t < 3 && !rose; t += 1.0 / 60) {
    w.Step();
    if (!bar->gameObject().activeInHierarchy()) continue;
    float fill = bar->progressImage->fillAmount;
    EXPECT_FLOAT_EQ(fill, kiln->ProgressFactor());
    // The bar must grow between two visible frames and be past half, so a bar that merely appears
    // does not pass.
    if (last >= 0 && fill > last && fill > 0.5f) rose = true;
    last = fill;
  }
  EXPECT_TRUE(rose) << "the bar never filled over a " << cycle << " s cycle";
}

TEST_F(WorldInfos, ElementsFollowTheirTargetAndGoWithIt) {
  Load(kWorldInfos + R"(, {"name": "Target", "position": [3, 1, 2]})");
  TemplateRef element = Resources::LoadTemplate("Templates/UI/ThingCounter");
  GameObject* below = Panel()->AddElement(element, &w.Find("Target")->transform(), false);
  GameObject* above = Panel()->AddElement(element, &w.Find("Target")->transform(), true);
  ASSERT_TRUE(below && above);
  EXPECT_EQ(below->transform().parent(), &Panel()->transform());
  EXPECT_EQ(above->transform().parent(), &w.Find("AboveJoystick")->transform());
  // These references turn false when their object is destroyed, while the raw pointers would be
  // left dangling.
  Ref<GameObject> kept(below), removed(above);
  Panel()->RemoveElement(above);
  w.Step();
  EXPECT_FALSE(removed);
  // Removing one element must leave the other tracked, although both hang on the same target.
  EXPECT_EQ(Panel()->TrackedElements().size(), 1u);
  World::Get().Destroy(w.Find("Target"));
  // Destroying the target takes the element with it; the panel gets two frames to notice and clean
  // up.
  w.Step(2);
  EXPECT_FALSE(kept);
  EXPECT_TRUE(Panel()->TrackedElements().empty());
}

struct BackPackCounter : test::ProductionTest {
  void SetUp() override {
    ProductionTest::SetUp();
    Load(kWorldInfos + "," + UnitObject("Unit", kAway));
    panel = FindObjectOfType<BackPackPanel>(true);
    ASSERT_NE(panel, nullptr);
  }
  BackPackPanel* panel = nullptr;
};

TEST_F(BackPackCounter, ShowsOnEveryChangeAndFadesThreeSecondsAfterTheLast) {
  EXPECT_EQ(panel->Alpha(), 0);
  Fill(Pack("Unit"), "Stone", 2);
  // A quarter of a second falls in the middle of the fade, so the alpha must lie between the ends;
  // by 0.55 s it is complete.
  w.StepSeconds(0.25);
  EXPECT_GT(panel->Alpha(), 0.2f);
  EXPECT_LT(panel->Alpha(), 0.8f);
  w.StepSeconds(0.3);
  EXPECT_EQ(panel->Alpha(), 1);
  EXPECT_EQ(panel->inCountText->text, "2/");
  EXPECT_EQ(panel->maxCountText->text, std::to_string(Pack("Unit")->MaxThingsCount()));
  // A new thing restarts the countdown.
  w.StepSeconds(2);
  Fill(Pack("Unit"), "Stone", 1);
  // More than five seconds have passed since the first stones but 2.5 since the last one, so the
  // counter must still be shown.
  w.StepSeconds(2.5);
  EXPECT_EQ(panel->Alpha(), 1);
  // This makes 3.6 s since the last stone: the three seconds of rest plus time for the fade. The
  // pack now holds three, so taking one out below shows "2/" again.
  w.StepSeconds(0.6 + 0.5);
  EXPECT_EQ(panel->Alpha(), 0);
  // Taking things out shows it too.
  Pack("Unit")->GetThing(Kind("Stone").get());
  w.StepSeconds(0.6);
  EXPECT_EQ(panel->Alpha(), 1);
  EXPECT_EQ(panel->inCountText->text, "2/");
}

TEST_F(BackPackCounter, ShowsOverTheBoardsOfTheSitesBesideIt) {
  Load(kWorldInfos + R"(, {"name": "Kiln", "position": [20, 0, 0], "template": "Templates/Production/Meadow/Meadow_1_Kiln"},)" +
       UnitObject("Unit", kAway));
  // Looked up again because the pointer from SetUp belongs to the scene loaded before this one.
  panel = FindObjectOfType<BackPackPanel>(true);
  ASSERT_NE(FindObjectOfType<UiThingsPatternInfoElement>(), nullptr);
  Fill(Pack("Unit"), "Stone", 1);
  w.Step();
  Transform& counter = panel->transform();
  // Later siblings are drawn over earlier ones, so the counter has to be the last child to lie on
  // top of the boards.
  EXPECT_EQ(counter.GetSiblingIndex(), counter.parent()->childCount() - 1) << "drawn under a board";
}

TEST_F(BackPackCounter, FullBackpackKeepsItShown) {
  Fill(Pack("Unit"), "Stone", Pack("Unit")->MaxThingsCount());
  // Six seconds is well past the rest and the fade, so a full pack must suspend the countdown and
  // not merely restart it.
  w.StepSeconds(6);
  EXPECT_EQ(panel->Alpha(), 1);
}

TEST_F(BackPackCounter, CameraZonesHideItUntilTheyLetGo) {
  Fill(Pack("Unit"), "Stone", 1);
  w.StepSeconds(0.6);
  panel->HideForcefully();
  w.StepSeconds(0.6);
  EXPECT_EQ(panel->Alpha(), 0);
  // A change that would normally bring the counter up must not break the forced hiding.
  Fill(Pack("Unit"), "Stone", 1);
  w.StepSeconds(0.6);
  EXPECT_EQ(panel->Alpha(), 0);
  panel->ShowForcefully();
  w.StepSeconds(0.6);
  EXPECT_EQ(panel->Alpha(), 1);
}

TEST_F(BackPackCounter, EmptyBackpackStaysHiddenWhenLetGo) {
  panel->HideForcefully();
  // Letting go does not show the counter by itself: the pack is empty, so there is nothing to
  // count.
  panel->ShowForcefully();
  w.StepSeconds(0.6);
  EXPECT_EQ(panel->Alpha(), 0);
}

TEST(BackPackCounterHeight, RisesARowForEveryNineThingsPastTwentyEight) {
  // Full rows past 28 count, at 0.52 each: 36 is eight past and gives none, 37 is nine past and
  // gives one, 46 is eighteen past and gives two, 1.04. Counts below 28 stay at zero and do not go
  // negative.
  const std::vector<std::pair<int, float>> cases = {{0, 0},      {27, 0},     {28, 0},    {36, 0},
                                                    {37, 0.52f}, {45, 0.52f}, {46, 1.04f}};
  for (auto [count, raise] : cases) EXPECT_FLOAT_EQ(BackPackPanel::RaiseFor(count), raise) << count;
}

}  // namespace
}  // namespace by
