// Factories: the recipe clock, both piles and their limits, the hand-over passes, the interstitials and the
// speed-up, the icons and the saved piles.
#include "core/game.h"
#include "core/level_interstitials.h"
#include "core/saves_controller.h"
#include "platform/anim/tweens.h"
#include "platform/core/time.h"
#include "platform/sdk/sdk.h"
#include "platform/render/data/renderers.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/text.h"
#include "production/building.h"
#include "production/factory_advertisement.h"
#include "production/factory_controller.h"
#include "production/factory_visual.h"
#include "production_kit.h"
#include "things/thing_position_helper.h"
#include "things/thing_sizes.h"

namespace by {
namespace {

using test::kAway;
using test::UnitObject;

// World centres of the two trigger boxes: the factory stands at x = 10 and its children SawIn and
// SawOut lie 2 units before and behind it on z.
constexpr Vec3 kIn{10, 0, -2};
constexpr Vec3 kOut{10, 0, 2};

// A recipe in place: inputs and outputs as "Kind" or "Kind*count".
std::string Recipe(const std::vector<std::string>& kinds) {
  // "Sand*2" becomes the thing Things/Sand with Count 2, and a kind without a star gets Count 1.
  // What follows the star goes into the JSON unquoted, so it has to be a number.
  std::string out;
  for (auto& k : kinds) {
    auto star = k.find('*');
    std::string kind = k.substr(0, star);
    std::string count = star == std::string::npos ? "1" : k.substr(star + 1);
    out += std::string(out.empty() ? "" : ",") + R"({"Thing": "Things/)" + kind + R"(", "Count": )" + count + "}";
  }
  return "[" + out + "]";
}

std::string FactoryObject(const std::vector<std::string>& in, const std::vector<std::string>& out, float delay,
                          const std::string& extra = "") {
  // Entry n of a position list is the layout for n + 1 kinds. Inputs have layouts for one and two
  // kinds, outputs for one only, which WithoutAFittingLayoutTheIconsGetGeneratedPositions depends
  // on. The positions are relative to the factory. `extra` is pasted into the FactoryController
  // component right after a value, so it must start with a comma.
  return R"({"name": "Saw", "position": [10, 0, 0], "components": [{"type": "FactoryController",
      "factoryConfig": {"name": "TestSaw", "FactoryName": "Sawmill", "ProductionDelay": )" +
         std::to_string(delay) + R"(, "InInfos": )" + Recipe(in) + R"(, "OutInfos": )" + Recipe(out) + R"(},
      "inThingsTrigger": "SawIn", "outThingTrigger": "SawOut",
      "inPositions": [{"Positions": [[0, 0, -2]]}, {"Positions": [[0, 0, -2], [1, 0, -2]]}],
      "outPositions": [{"Positions": [[0, 0, 2]]}])" + extra + R"(}],
    "children": [
      {"name": "SawIn", "position": [0, 0, -2], "components": [{"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [2, 2, 2]}]},
      {"name": "SawOut", "position": [0, 0, 2], "components": [{"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [2, 2, 2]}]}]})";
}

// Loads one factory and one unit and records the factory's events. The pointers belong to the
// loaded level, so after a Restart LoadFactory has to run again before they are used.
struct Factories : test::ProductionTest {
  FactoryController* factory = nullptr;
  BackPackController* pack = nullptr;
  std::vector<std::string> placed, picked;
  int produced = 0;

  void LoadFactory(const std::vector<std::string>& in, const std::vector<std::string>& out, float delay,
                   const std::string& extra = "") {
    // The events are subscribed after the load, so things that come from the saved piles are not
    // recorded. The lists and the counter are not cleared here, and a second load in one test
    // would add to them.
    Load(FactoryObject(in, out, delay, extra) + "," + UnitObject("Unit", kAway));
    factory = w.Find("Saw")->GetComponent<FactoryController>();
    pack = Pack("Unit");
    factory->OnPlaced.Subscribe([this](const ThingConfigPtr& k) { placed.push_back(k->name); });
    factory->OnPicked.Subscribe([this](const ThingConfigPtr& k) { picked.push_back(k->name); });
    factory->OnProduced.Subscribe([this] { ++produced; });
  }
  // Writes the saved piles under the config's name, one count per kind in the order of the recipe.
  // It has to run before the factory is loaded, because the piles are filled from the save at that
  // time.
  void Saved(std::vector<std::int32_t> in, std::vector<std::int32_t> out) {
    Game::SavesController().ActiveSaveData().AddFactory("TestSaw", {std::move(in), std::move(out)});
  }
  int InPile(int i = 0) const { return factory->InPiles()[i].Size(); }
  int OutPile(int i = 0) const { return factory->OutPiles()[i].Size(); }
  // Seconds until `done` holds, stepping frames (at most `limit`).
  double SecondsUntil(const std::function<bool()>& done, double limit = 20) {
    // Returns the game time that passed. When `done` never holds, the wait ends just past the
    // limit without a failure of its own, so the caller must check the result or the state
    // afterwards.
    double start = Time::time();
    while (!done() && Time::time() - start < limit) w.Step();
    return Time::time() - start;
  }
};

TEST_F(Factories, TwoLogsMakeAPlankAfterTheProductionDelayAndOneLogMakesNothing) {
  LoadFactory({"Logs*2"}, {"Planks"}, 3);
  Fill(pack, "Logs", 1);
  MoveTo("Unit", kIn);
  // Five seconds is longer than the 3 s delay, so the empty output shows that one log of the two
  // needed does not start a cycle.
  w.StepSeconds(5);
  EXPECT_EQ(InPile(), 1);
  EXPECT_EQ(OutPile(), 0);
  EXPECT_FALSE(factory->CanProductItems());

  Fill(pack, "Logs", 1);
  SecondsUntil([&] { return InPile() == 2; });
  // The timing starts at the frame in which the second log counts as in the pile, not when the
  // backpack was filled, so the flight and the hand-over stay out of the measurement.
  double took = SecondsUntil([&] { return OutPile() == 1; });
  // The cycle starts at the idle check after the log landed: within 0.2 s of real time.
  EXPECT_GE(took, 3.0);
  // The 3 s delay plus up to 0.2 s for the idle check, with 0.05 s left over for whole frames.
  EXPECT_LE(took, 3.25);
  EXPECT_EQ(InPile(), 0);
  EXPECT_EQ(produced, 1);
  EXPECT_EQ(placed, (std::vector<std::string>{"Logs", "Logs"}));
  EXPECT_TRUE(Log::Errors().empty()) << ErrorText();
}

TEST_F(Factories, AFullOutputPileStopsTheFactoryUntilAThingIsTaken) {
  // 63 is the most either pile takes here, so both start full: no log can be handed in and no
  // cycle can begin.
  Saved({63}, {63});
  LoadFactory({"Logs*2"}, {"Planks"}, 1);
  Fill(pack, "Logs", 3);
  MoveTo("Unit", kIn);
  w.StepSeconds(3);
  EXPECT_EQ(InPile(), 63);  // the input pile takes no more either
  EXPECT_EQ(pack->Count(), 3);
  EXPECT_EQ(OutPile(), 63);
  EXPECT_EQ(produced, 0);

  MoveTo("Unit", kOut);
  // Waits only for the first plank and then leaves at once, so exactly one place opens in the
  // output pile.
  SecondsUntil([&] { return OutPile() < 63; }, 1);
  MoveTo("Unit", kAway);  // one plank taken
  EXPECT_EQ(pack->CountOfThings(Kind("Planks").get()), 1);
  // One free place allows one cycle: two logs go, 63 to 61, and the plank fills the pile to 63
  // again. The unit is away, so its three logs cannot top the input up and hide the two that were
  // used.
  SecondsUntil([&] { return produced == 1; }, 3);
  EXPECT_EQ(OutPile(), 63);
  EXPECT_EQ(InPile(), 61);
}

TEST_F(Factories, AMixedBackpackGivesOneThingPerPassFirstKindOfTheRecipeFirst) {
  // The delay of 100 s keeps a cycle from ending during the test, so the piles change by hand-over
  // alone. The stones go into the backpack before the logs, yet the recipe names logs first, and
  // that order decides.
  LoadFactory({"Logs", "Stone"}, {"Bricks"}, 100);
  Fill(pack, "Stone", 2);
  Fill(pack, "Logs", 2);
  Fill(pack, "Wool", 1);  // on top, no input
  MoveTo("Unit", kIn);
  std::vector<int> counts;
  // Notes the backpack's count after a frame whenever it has changed, so two things given in one
  // pass would show as a skipped number. The list starts at 4, not 5, because the first thing
  // already goes in the first frame.
  for (int i = 0; i < 60 && placed.size() < 4; ++i) {
    w.Step();
    if (counts.empty() || counts.back() != pack->Count()) counts.push_back(pack->Count());
  }
  EXPECT_EQ(placed, (std::vector<std::string>{"Logs", "Logs", "Stone", "Stone"}));
  EXPECT_EQ(counts, (std::vector<int>{4, 3, 2, 1}));  // never two in one pass
  EXPECT_EQ(pack->CountOfThings(Kind("Wool").get()), 1);
}

TEST_F(Factories, AnOutputPassGivesOneOfEveryOutputKind) {
  // Three planks and two stones give five things in three passes: a plank and a stone, a plank and
  // a stone, then the last plank alone. A kind that has run out does not hold up the others.
  Saved({0}, {3, 2});
  LoadFactory({"Logs"}, {"Planks", "Stone"}, 100);
  MoveTo("Unit", kOut);
  w.Step(2);
  EXPECT_EQ(picked, (std::vector<std::string>{"Planks", "Stone"}));
  SecondsUntil([&] { return picked.size() == 5; }, 2);
  EXPECT_EQ(pack->Count(), 5);
}

TEST_F(Factories, TwoInputKindsPileAtHalfSpacingAndHalfSize) {
  // Two inputs and one output in the same factory let one load check both sizes: the inputs shrink
  // because they are two kinds, while the single output kind keeps the full stock size.
  Saved({2, 1}, {1});
  LoadFactory({"Logs", "Stone"}, {"Planks"}, 100);
  w.StepSeconds(3);  // the creation tweens end
  const auto& logs = factory->InPiles()[0].Things;
  // The spacing is measured between the first two logs of one pile, so at least two logs have to
  // be saved.
  float gap = std::sqrt(SqrDistance(logs[1]->LocalPosition(), logs[0]->LocalPosition()));
  EXPECT_NEAR(gap, GlobalConstants::Things::LITTLE_STOCK_OFFSET, 1e-4f);
  EXPECT_NEAR(logs[0]->LocalScale().x, GlobalConstants::Things::LITTLE_STOCK_SIZE.x, 1e-4f);
  EXPECT_NEAR(factory->OutPiles()[0].Things[0]->LocalScale().x, GlobalConstants::Things::STOCK_SIZE.x, 1e-4f);
  // The two-kind layout puts the piles at its two positions, raised by the pile offset.
  test::ExpectNear(factory->InPiles()[1].SpawnPosition, {11, 0.25f, -2});
  EXPECT_TRUE(Log::Errors().empty()) << ErrorText();
}

TEST_F(Factories, WithoutAFittingLayoutTheIconsGetGeneratedPositions) {
  LoadFactory({"Logs"}, {"Planks", "Stone", "Wool"}, 100);
  // The object offers an output layout for one kind only, so three kinds find none that fits. The
  // factory logs this once and spreads the piles 1 unit apart along z around the output trigger at
  // z = 2, giving 3, 2 and 1.
  EXPECT_EQ(Log::CountErrors("Error while try to set icons!"), 1);
  const auto& out = factory->OutPiles();
  test::ExpectNear(out[0].SpawnPosition, {10, 0.25f, 3});
  test::ExpectNear(out[1].SpawnPosition, {10, 0.25f, 2});
  test::ExpectNear(out[2].SpawnPosition, {10, 0.25f, 1});
}

TEST_F(Factories, TheShippedIconShowsEachKindWithItsArrowAndCount) {
  LoadFactory({"Sand*2", "Stone"}, {"Glass"}, 100, R"(, "iconPrefab": "Templates/Production/Parts/FactoryIcon")");
  std::vector<FactoryIcon*> icons;
  // Collects the icons among the factory's direct children in child order. The table below relies
  // on that order: the inputs as the recipe lists them, then the outputs.
  for (Transform* child : factory->transform().children())
    if (auto* icon = child->gameObject().GetComponent<FactoryIcon>()) icons.push_back(icon);
  ASSERT_EQ(icons.size(), 3u);
  struct Want { const char* kind; bool input; const char* count; };
  const Want want[] = {{"Sand", true, "2x"}, {"Stone", true, ""}, {"Glass", false, ""}};
  for (size_t i = 0; i < icons.size(); ++i) {
    SCOPED_TRACE(want[i].kind);
    FactoryIcon& icon = *icons[i];
    // Stops here if a part is not wired up, since the checks below dereference all four.
    ASSERT_TRUE(icon.sprite && icon.inArrowSprite && icon.outArrowSprite && icon.textMesh);
    EXPECT_EQ(icon.sprite->sprite, Resources::Load<ThingConfig>(std::string("Things/") + want[i].kind)->Icon);
    EXPECT_EQ(icon.inArrowSprite->gameObject().activeSelf(), want[i].input);
    EXPECT_EQ(icon.outArrowSprite->gameObject().activeSelf(), !want[i].input);
    // The text object is switched on only where the table gives a count, as for Sand with its
    // "2x".
    EXPECT_EQ(icon.textMesh->gameObject().activeSelf(), *want[i].count != 0);
    if (*want[i].count) {
      EXPECT_EQ(icon.textMesh->text, want[i].count);
    }
  }
  EXPECT_TRUE(Log::Errors().empty()) << ErrorText();
}

TEST_F(Factories, ShippedFactoryBuildingsShowTheIconOfWhatTheyMake) {
  const std::vector<std::string> names = {"Meadow_1_Sawmill", "Meadow_2_Loom", "Meadow_3_Glassworks"};
  std::string objects;
  for (size_t i = 0; i < names.size(); ++i)
    objects += std::string(i ? "," : "") + R"({"name": ")" + names[i] + R"(", "position": [)" + std::to_string(20 * i) +
               R"(, 0, 30], "template": "Templates/Production/Meadow/)" + names[i] + R"("})";
  Load(objects);
  for (auto& name : names) {
    SCOPED_TRACE(name);
    GameObject* building = w.Find(name);
    ASSERT_NE(building, nullptr);
    auto* made = building->GetComponentInChildren<FactoryController>(true);
    ASSERT_TRUE(made && made->Config() && !made->Config()->OutInfos.empty());
    std::string icon = building->GetComponent<Building>()->BuildingIcon();
    // The building shows the icon of the first output in the recipe. The name must also be in the
    // sprite atlas, or there would be no picture to draw for it.
    EXPECT_EQ(icon, made->Config()->OutInfos[0].Thing->Icon);
    EXPECT_TRUE(SpriteAtlas::Get().Contains(icon));
  }
}

TEST_F(Factories, TriggersThatAreNotTriggersAreReported) {
  std::string text = FactoryObject({"Logs"}, {"Planks"}, 1);
  // Turns both colliders into solid ones. 17 is the length of the searched text with its quotes,
  // and the loop ends because the replaced text no longer matches the search.
  for (size_t at = text.find("\"isTrigger\": true"); at != std::string::npos; at = text.find("\"isTrigger\": true"))
    text.replace(at, 17, "\"isTrigger\": false");
  Load(text);
  // The message has to be spelled exactly as the factory logs it.
  EXPECT_EQ(Log::CountErrors("acceptor is not triger!"), 1);
  EXPECT_EQ(Log::CountErrors("giveAway is not triger!"), 1);
}

TEST_F(Factories, CountsAndProgressForTheInterface) {
  // Five logs and three stones make the 8 input things below, as the count runs over all input
  // kinds.
  Saved({5, 3}, {4});
  LoadFactory({"Logs*2", "Stone"}, {"Planks"}, 2);
  EXPECT_EQ(factory->FirstInThingConfig(), Kind("Logs"));
  EXPECT_EQ(factory->InThingsCount(), 8);
  EXPECT_EQ(factory->OutThingsCount(), 4);
  // Four planks and two more cycles' worth of logs (5 / 2), stone allowing three.
  EXPECT_EQ(factory->EstimatedThingsOnOut(), 6);
  // The position for the inputs is that of the input trigger at x = 10, not the middle between the
  // two piles at x = 10 and x = 11.
  test::ExpectNear(factory->InThingsPosition(), {10, 0, -2});
  test::ExpectNear(factory->OutThingsPosition(), {10, 0, 2});
  w.StepSeconds(0.5);
  // Compares two readings half a second apart, so the idle time before the cycle started does not
  // matter: 0.5 s of a 2 s cycle is a quarter.
  float before = factory->ProgressFactor();
  w.StepSeconds(0.5);
  EXPECT_NEAR(factory->ProgressFactor() - before, 0.25f, 0.01f);
}

// ---- interstitials ----

struct FactoryAds : Factories {
  std::shared_ptr<test::ScriptedInterstitials> ads;
  void SetUp() override {
    // The scripted interstitials are put in place before a test loads its factory, so the factory
    // meets them from its start.
    Factories::SetUp();
    ads = UseInterstitials();
  }
};

TEST_F(FactoryAds, BringingTenInputsAsksForTheInterstitialOnceTheLastHasGone) {
  LoadFactory({"Logs"}, {"Planks"}, 100);
  // Ten logs are just enough to arm the interstitial. The wool is no input and stays in the
  // backpack, so the test waits for the logs to run out and not for an empty backpack.
  Fill(pack, "Logs", 10);
  Fill(pack, "Wool", 2);
  MoveTo("Unit", kIn);
  SecondsUntil([&] { return pack->CountOfThings(Kind("Logs").get()) == 1; }, 5);
  EXPECT_EQ(ads->putResourcesShown, 0);
  SecondsUntil([&] { return pack->CountOfThings(Kind("Logs").get()) == 0; }, 1);
  // The request may come a frame after the last log has left, so one more frame is stepped before
  // counting.
  w.Step();
  EXPECT_EQ(ads->putResourcesShown, 1);
  w.StepSeconds(1);
  EXPECT_EQ(ads->putResourcesShown, 1);  // once per visit

  // A later visit with fewer than ten arms nothing.
  MoveTo("Unit", kAway);
  // One frame away from the trigger lets the factory see the unit leave, so the next arrival
  // counts as a new visit.
  w.Step();
  // With the two pieces of wool still carried the unit brings 11 things, but only nine are inputs,
  // so nothing is armed: the threshold looks at inputs alone.
  Fill(pack, "Logs", 9);
  MoveTo("Unit", kIn);
  w.StepSeconds(2);
  EXPECT_EQ(pack->CountOfThings(Kind("Logs").get()), 0);
  EXPECT_EQ(ads->putResourcesShown, 1);
}

TEST_F(FactoryAds, AnInterstitialOfSevenSecondsMakesUpThreeTwoSecondCycles) {
  Saved({20}, {0});
  LoadFactory({"Logs*2"}, {"Planks"}, 2);
  // Seven seconds hold three whole cycles of 2 s, and the odd second makes nothing. Three cycles
  // use six logs, 20 to 14.
  ads->Close(7);
  EXPECT_EQ(OutPile(), 3);
  EXPECT_EQ(InPile(), 14);
  EXPECT_EQ(produced, 0);  // made up, not produced on the clock
}

// An SDK with one interstitial always ready, closed when the test says.
struct OneInterstitialAds : NoAdsService {
  // Keeps the callback instead of calling it, so the interstitial stays open until the test calls
  // `close`. A filled `close` also tells the test that the request reached the SDK.
  std::function<void(AdResult)> close;
  bool IsInterstitialReady(const std::string&) override { return true; }
  void ShowInterstitial(const std::string&, std::function<void(AdResult)> onClosed) override { close = onClosed; }
};

// The whole way through the game's own interstitial service: the seconds an interstitial stayed open
// (game time standing still meanwhile) reach the factory as made-up cycles.
TEST_F(Factories, TheGamesInterstitialServiceMakesUpTheSecondsAnInterstitialWasOpen) {
  w.AddFile("Configs/InterstitialsConfig.json", R"({"type": "InterstitialsConfig", "InterstitialsInfo":
      {"firstInterstitialAppear": 0, "showOnLevelCompleted": true}})");
  auto owned = std::make_unique<OneInterstitialAds>();
  // Ownership moves to Sdk on the next line, so a plain pointer is kept to reach the callback. It
  // must not be used after Sdk::Reset.
  OneInterstitialAds* sdk = owned.get();
  Sdk::SetAds(std::move(owned));
  // The game is set up anew after the config file and the SDK are in place, so its own
  // interstitial service starts with both. The saved piles are written after that, into the save
  // data the factory will load from.
  Game::ResetForTests();
  Game::Init();
  Saved({20}, {0});
  LoadFactory({"Logs*2"}, {"Planks"}, 2);
  ILevelInterstitials::Service()->ShowLevelCompletedInterstitial();
  ASSERT_TRUE(sdk->close);
  // With the time scale at zero the factory's clock stands still, so the three planks can come
  // only from the closing callback. 7.1 s is a little over seven seconds and still holds three
  // cycles of 2 s.
  Time::setTimeScale(0);
  w.StepSeconds(7.1);
  Time::setTimeScale(1);
  sdk->close(AdResult::Shown);
  EXPECT_EQ(OutPile(), 3);
  EXPECT_EQ(InPile(), 14);
  // The SDK is global, so the scripted one is taken out again for the tests that follow.
  Sdk::Reset();
}

TEST_F(FactoryAds, MakingUpStopsWhenTheInputsRunOut) {
  // Ten seconds allow ten cycles and three logs allow three, but the output pile has room for two,
  // from 61 to 63. The smallest of these limits decides, and one log is left over.
  Saved({3}, {61});
  LoadFactory({"Logs"}, {"Planks"}, 1);
  ads->Close(10);
  EXPECT_EQ(OutPile(), 63);  // room for two
  EXPECT_EQ(InPile(), 1);
}

// ---- the speed-up ----

// A speed-up module whose state the test holds.
struct TestSpeedUp : IFactoryAdvertisement {
  // Points at the fixture's fields, so a test can switch the speed-up and read the summed time
  // while the module belongs to the factory.
  bool* active;
  float* updated;
  explicit TestSpeedUp(bool* a, float* u) : active(a), updated(u) {}
  bool BonusActive() const override { return *active; }
  float CalculateProductionTime(float defaultTime) const override { return *active ? 0.5f : defaultTime; }
  void CustomUpdate(float deltaTime) override { *updated += deltaTime; }
  // Sets the flag to true. The several-factories test depends on it: after the boost it finds
  // `active` on and the next cycle at 0.5 s.
  void Deactivate() override { *active = true; }
};

struct FactorySpeedUp : Factories {
  bool active = false;
  float updated = 0;
  FactoryAdvertisementSetup setup;
  IFactoryAdvertisement* module = nullptr;
  void SetUp() override {
    // The model's template is laid before the registry loads the catalogue.
    w.AddFile("Templates/TestSawModel.json", R"({"name": "SawModel", "components": [
        {"type": "FactoryVisual"}, {"type": "BoxRenderer", "size": [2, 2, 2]}]})");
    Factories::SetUp();
    // The maker has to be set before a factory is loaded, because the factory gets its module
    // through it. The setup is copied for the checks, and `module` is a borrowed pointer, good
    // only while the factory keeps the module.
    IFactoryAdvertisement::SetMaker([this](const FactoryAdvertisementSetup& s) {
      setup = s;
      auto made = std::make_unique<TestSpeedUp>(&active, &updated);
      module = made.get();
      return made;
    });
  }
  void TearDown() override {
    // The maker captures this fixture, so it is removed before the fixture goes; otherwise a
    // factory in a later test would call into a destroyed object.
    IFactoryAdvertisement::SetMaker(nullptr);
    Factories::TearDown();
  }
  void LoadModelFactory() {
    Saved({10}, {0});
    std::string text = FactoryObject({"Logs"}, {"Planks"}, 10);
    // Replacing zero characters inserts the text, so the model and its tint land inside
    // factoryConfig just before the delay. This loader subscribes only to OnProduced and leaves
    // `pack` null, so tests built on it must not use the backpack.
    text.replace(text.find("\"ProductionDelay\""), 0,
                 R"("VisualPrefab": "Templates/TestSawModel", "VisualEnchantedMaterial": [0.6, 0.4, 1, 1], )");
    Load(text + "," + UnitObject("Unit", kAway));
    factory = w.Find("Saw")->GetComponent<FactoryController>();
    factory->OnProduced.Subscribe([this] { ++produced; });
  }
};

TEST_F(FactorySpeedUp, TheSeveralFactoriesBoostEndsTheRunningCycleAndShortensTheNext) {
  LoadModelFactory();
  // The key is "Fac" followed by the FactoryName, Sawmill, and not by the config's own name,
  // TestSaw.
  EXPECT_EQ(setup.prefsName, "FacSawmill");
  EXPECT_EQ(setup.target.get(), w.Find("Unit"));
  w.StepSeconds(2);
  EXPECT_EQ(produced, 0);
  EXPECT_FLOAT_EQ(factory->CycleTime(), 10);
  // About 8 s of the 10 s cycle are still to run here. The boost ends it within two frames, and
  // the next cycle takes the module's 0.5 s.
  factory->OnUpgradeSeveralFactoriesAdded();
  w.Step(2);
  EXPECT_EQ(produced, 1);
  EXPECT_TRUE(active);
  EXPECT_FLOAT_EQ(factory->CycleTime(), 0.5f);
  SecondsUntil([&] { return produced == 2; }, 1);
  EXPECT_EQ(produced, 2);
  auto* model = factory->Visual();
  ASSERT_TRUE(model);
  EXPECT_FLOAT_EQ(model->GetComponent<BoxRenderer>()->tint.x, 0.6f);
  EXPECT_GT(updated, 2.0f);  // the module is updated every frame
}

TEST_F(FactorySpeedUp, AGrantedSpeedUpRestartsTheCycle) {
  LoadModelFactory();
  w.StepSeconds(1);
  // The flag goes on first, so the module already answers 0.5 s when OnUsed tells the factory.
  // Only about 1 s of the 10 s cycle has run, yet the plank comes within two frames.
  active = true;
  module->OnUsed();
  w.Step(2);
  EXPECT_EQ(produced, 1);
}

TEST_F(FactorySpeedUp, ASpeedUpGrantedEarlierInTheLevelKeepsTheShortCycle) {
  active = true;
  LoadModelFactory();
  // Two cycles of 0.5 s fit into 1.5 s with time to spare for the idle check, while a single cycle
  // of 10 s would not.
  SecondsUntil([&] { return produced == 2; }, 1.5);
  EXPECT_EQ(produced, 2);
}

// ---- saving ----

TEST_F(Factories, SavedPilesReloadPoppingInWithTheirCreationTween) {
  LoadFactory({"Logs"}, {"Planks"}, 100);
  Fill(pack, "Logs", 5);
  MoveTo("Unit", kIn);
  w.StepSeconds(1);
  ASSERT_EQ(InPile(), 5);
  factory->UpdateSavableData();
  auto* entry = FindEntry(Game::SavesController().ActiveSaveData().Factories, "TestSaw");
  ASSERT_TRUE(entry);
  EXPECT_EQ(*entry->InCounts, std::vector<std::int32_t>{5});
  // An empty pile is saved as a zero and not left out, so the counts stay in step with the kinds
  // of the recipe.
  EXPECT_EQ(*entry->OutCounts, std::vector<std::int32_t>{0});

  // Replaces the record just checked with one that also holds two planks, so there is a second
  // thing in the output pile to look at after the reload.
  Saved({5}, {2});
  Restart();
  LoadFactory({"Logs"}, {"Planks"}, 100);
  EXPECT_EQ(InPile(), 5);
  EXPECT_EQ(OutPile(), 2);
  Thing& plank = *factory->OutPiles()[0].Things[1];
  // Looked at right after the load, with no frame stepped: the plank is already in the pile and
  // counted while its scale is still growing.
  EXPECT_TRUE(Tweens::Get().IsTweening(*plank.GetTransform()));
  EXPECT_LT(plank.GetTransform()->localScale().x, GlobalConstants::Things::STOCK_SIZE.x);
  w.StepSeconds(3);
  EXPECT_NEAR(plank.GetTransform()->localScale().x, GlobalConstants::Things::STOCK_SIZE.x, 1e-4f);
  // The second plank must end at the pile's spawn position plus the helper's offset for index 1,
  // the place that belongs to its number in the pile.
  test::ExpectNear(plank.Position(), factory->OutPiles()[0].SpawnPosition +
                                         ThingPositionHelper::OutDirectionPill(1, GlobalConstants::Things::STOCK_OFFSET, 3, 3));
}

TEST_F(Factories, SavedPilesAboveTheirLimitLoadAtTheLimitWithOneLogLine) {
  // An output pile may end a batch of 3 less one above its maximum of 63; an input pile stops at 63.
  Saved({100000, 2147483647}, {2147483647});
  // 2147483647 is the largest 32-bit integer, so any sum made with it before the cut would
  // overflow.
  LoadFactory({"Logs", "Stone"}, {"Planks*3"}, 100);
  EXPECT_EQ(InPile(0), 63);
  EXPECT_EQ(InPile(1), 63);
  // A batch of three may still start at 62 planks and ends at 65, so 65 is the highest count the
  // factory can reach by itself and the limit for a saved one.
  EXPECT_EQ(OutPile(), 65);
  int lines = 0;
  // Counts the entries that begin with this text. All three piles are cut, but they share a single
  // line.
  for (const LogEntry& e : Log::Entries()) lines += e.message.find("Factory TestSaw: saved piles") == 0;
  EXPECT_EQ(lines, 1);

  Saved({63, -5}, {65});  // at the limits, and a negative count: as saved, nothing made, no line
  Restart();
  // Drops the line from the first load, since the check at the end wants a log without any entry.
  Log::Clear();
  LoadFactory({"Logs", "Stone"}, {"Planks*3"}, 100);
  EXPECT_EQ(InPile(0), 63);
  EXPECT_EQ(InPile(1), 0);
  EXPECT_EQ(OutPile(), 65);
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(Log::Entries().empty()) << Log::Entries().front().message;
}

}  // namespace
}  // namespace by
