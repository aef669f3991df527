// Patterns filled by units standing in their trigger: what is accepted, how coefficients change the count,
// locks, the main building's interstitial reward, and saving.
#include "core/saves_controller.h"
#include "production/increased_patterns_controller.h"
#include "production/things_pattern.h"
#include "production_kit.h"
#include "things/resources_take_controller.h"

namespace by {
namespace {

using test::Nodes;
using test::PatternConfigJson;
using test::SiteObject;
using test::UnitObject;

// The second list continues the node indexes of the first: six logs and four planks put the planks
// at nodes 6 to 9.
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct Patterns : test::ProductionTest {
  ThingsPattern* pattern = nullptr;
  BackPackController* pack = nullptr;
  // Counts OnThingPlaced events, which need not equal the number of things taken from the pack
  // once a coefficient applies.
  int placed = 0;

  // A site at (10, 0, 0) and a unit away from it at the origin.
  void LoadSite(const std::vector<std::string>& kinds, const std::string& unitFields = "", bool user = true) {
    Load(SiteObject("Site", {10, 0, 0}, PatternConfigJson("TestPattern", kinds)) + "," +
         UnitObject("Unit", {0, 0, 0}, user, unitFields));
    pattern = w.Find("SitePattern")->GetComponent<ThingsPattern>();
    pack = Pack("Unit");
    // Subscribed after Load has stepped the scene, so nodes filled from a save record while
    // loading are not counted.
    pattern->OnThingPlaced.Subscribe([this](const ThingConfigPtr&) { ++placed; });
  }
  void Enter() { MoveTo("Unit", {10, 0, 0}); }
  void Leave() { MoveTo("Unit", {0, 0, 0}); }
  // The document matches by pattern name, so it must say "TestPattern", the name LoadSite gives
  // its config. The tests apply it before loading the site.
  void UseCoefficient(const std::string& kind, const std::string& coefficient) {
    Game::IncreasedPatternsController().ApplyRemoteDocument(
        R"({"UseIncreasedPattern": true, "IncreasedInfo": [{"PatternName": "TestPattern", "Coefficients": [
            {"ThingConfigName": ")" + kind + R"(", "PatternCoefficient": ")" + coefficient + R"("}]}]})");
  }
  // Returns -1 for a kind the pattern does not list, which keeps it apart from 0, a listed kind
  // with no free node.
  int Free(const std::string& kind) const {
    for (auto& [k, n] : pattern->NodesEstimatedCount())
      if (k == Kind(kind)) return n;
    return -1;
  }
};

TEST_F(Patterns, TenNodesWithSixLogsPlacedAreSixTenthsFullAndNeedOnlyPlanks) {
  LoadSite(Concat(Nodes("Logs", 6), Nodes("Planks", 4)));
  EXPECT_EQ(pattern->NodesCount(), 10);
  EXPECT_EQ(pattern->RequiredThings(), (ThingConfigSet{Kind("Logs").get(), Kind("Planks").get()}));
  Fill(pack, "Logs", 8);
  Enter();
  // Six logs need about 1.3 s at 13 frames each, so four seconds also shows that the two surplus
  // logs are not taken later.
  w.StepSeconds(4);
  EXPECT_FLOAT_EQ(pattern->FillRate(), 0.6f);
  EXPECT_EQ(pattern->RequiredThings(), ThingConfigSet{Kind("Planks").get()});
  EXPECT_EQ(Free("Logs"), 0);
  EXPECT_EQ(Free("Planks"), 4);
  EXPECT_EQ(pattern->GetCountOfThings(Kind("Logs").get()), 6);
  // A kind without nodes counts as zero instead of failing.
  EXPECT_EQ(pattern->GetCountOfThings(Kind("Stone").get()), 0);
  EXPECT_EQ(pack->Count(), 2);  // the surplus logs stay on the back
  EXPECT_FALSE(pack->IsUnpacking());
  EXPECT_EQ(placed, 6);
  EXPECT_EQ(w.Find("Unit")->GetComponent<test::DropSoundLog>()->drops, 6);
  // Every log landed in its node, in node order.
  const auto* logs = pattern->NodesOf(Kind("Logs").get());
  for (int i = 0; i < 6; ++i) {
    const ThingPtr& thing = logs->Nodes[i].CurrentThing;
    ASSERT_TRUE(thing);
    EXPECT_NEAR(thing->LocalPosition().x, static_cast<float>(i), 1e-4f);
    // Placed things become children of the pattern itself, which is why their local x can be
    // compared with the node index.
    EXPECT_EQ(thing->GetTransform()->parent(), &pattern->transform());
  }
  EXPECT_TRUE(Log::Errors().empty()) << ErrorText();
}

TEST_F(Patterns, HandsOverOneThingPerPassWithTheDelayAndAFrame) {
  LoadSite(Nodes("Logs", 5));
  Fill(pack, "Logs", 5);
  Enter();
  std::vector<int> frames;
  int last = pack->Count(), frame = 0;
  // The frame limit ends the loop if the hand-over stalls; the size check below then fails the
  // test.
  while (pack->Count() > 0 && frame < 600) {
    w.Step();
    ++frame;
    if (pack->Count() != last) {
      frames.push_back(frame);
      last = pack->Count();
    }
  }
  // Five recorded changes for five logs also prove that no frame took two things at once. The
  // first gap is left out below, because it includes entering the trigger.
  ASSERT_EQ(frames.size(), 5u);
  // 0.2 s of game time then one more frame: 13 frames at 60 a second.
  for (size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i] - frames[i - 1], 13);
}

TEST_F(Patterns, AMixedBackpackHandsOverTheNeededKindFromUnderneath) {
  LoadSite(Nodes("Planks", 3));
  Fill(pack, "Planks", 2);
  Fill(pack, "Logs", 3);  // on top
  Enter();
  // Two planks fill two of three nodes. The third stays free, yet unpacking ends, because the logs
  // still carried fit nowhere.
  w.StepSeconds(2);
  EXPECT_EQ(pattern->GetCountOfThings(Kind("Planks").get()), 2);
  EXPECT_EQ(pack->CountOfThings(Kind("Logs").get()), 3);
  EXPECT_EQ(pack->CountOfThings(Kind("Planks").get()), 0);
  EXPECT_FALSE(pack->IsUnpacking());
}

struct Coefficient {
  // Kept as text because the remote document carries coefficients as strings.
  const char* value;
  int carried;
  int filled;  // log nodes filled, of 10
  int left;    // logs still carried
};

// GoogleTest finds this by argument lookup and uses it to describe the parameter; without it a
// failure would show the struct as raw bytes.
void PrintTo(const Coefficient& c, std::ostream* os) { *os << "coefficient " << c.value << ", " << c.carried << " carried"; }

struct Coefficients : Patterns, ::testing::WithParamInterface<Coefficient> {};

TEST_P(Coefficients, ChangeHowManyNodesACarriedThingFills) {
  UseCoefficient("Logs", GetParam().value);
  LoadSite(Nodes("Logs", 10));
  Fill(pack, "Logs", GetParam().carried);
  Enter();
  w.StepSeconds(4);
  EXPECT_EQ(pattern->GetCountOfThings(Kind("Logs").get()), GetParam().filled);
  EXPECT_EQ(pack->Count(), GetParam().left);
  // Every node filled raises it, and so does every thing consumed without a node.
  int consumed = GetParam().carried - GetParam().left;
  // With "2" and three logs, six nodes are filled by three things, so the event comes six times.
  // With "0.5" and six logs, three nodes are filled but six things are used up, so it again comes
  // six times.
  EXPECT_EQ(placed, std::max(GetParam().filled, consumed));
}

// For "2.5" the first log fills two nodes and the half left over carries to the second, which
// fills three. For "2" with eight logs, five are enough for the ten nodes and three stay on the
// back.
INSTANTIATE_TEST_SUITE_P(Table, Coefficients,
                         ::testing::Values(Coefficient{"2", 3, 6, 0},      // each log fills two nodes
                                           Coefficient{"0.5", 6, 3, 0},    // every second log fills one
                                           Coefficient{"2.5", 2, 5, 0},    // two, then three
                                           Coefficient{"2", 8, 10, 3},    // the last free node is taken, then no more
                                           Coefficient{"1e30", 2, 10, 1}));  // no count overflows: what is free

TEST_F(Patterns, TheCoefficientShowsInTheCountsItIsAskedFor) {
  UseCoefficient("Logs", "2");
  LoadSite(Concat(Nodes("Logs", 5), Nodes("Planks", 2)));
  EXPECT_FLOAT_EQ(pattern->GetIncreasedPatternVisualCoefficient(Kind("Logs").get()), 2);
  EXPECT_FLOAT_EQ(pattern->GetIncreasedPatternVisualCoefficient(Kind("Planks").get()), 1);
  // The value is turned from nodes into things to carry: 5 nodes at 2 per log is 2.5, rounded up
  // to 3. Planks have no entry, so their coefficient is 1 and the value stays 2.
  EXPECT_EQ(pattern->GetPatternValueWithCoefficient(5, Kind("Logs").get()), 3);
  EXPECT_EQ(pattern->GetPatternValueWithCoefficient(2, Kind("Planks").get()), 2);
}

TEST_F(Patterns, ALockedSiteWaitsAndResumesWithoutReentering) {
  LoadSite(Nodes("Logs", 4));
  pattern->SetIsLocked(true);
  Fill(pack, "Logs", 4);
  Enter();
  w.StepSeconds(2);
  EXPECT_EQ(pack->Count(), 4);
  EXPECT_FLOAT_EQ(pattern->FillRate(), 0);
  // The unit has not moved since it entered, so the pattern has to notice the unlocking by itself
  // and not wait for a new trigger event.
  pattern->SetIsLocked(false);
  w.StepSeconds(2);
  EXPECT_TRUE(pack->IsEmpty());
  EXPECT_FLOAT_EQ(pattern->FillRate(), 1);
}

TEST_F(Patterns, LeavingTheTriggerStopsTheHandOver) {
  LoadSite(Nodes("Logs", 10));
  Fill(pack, "Logs", 10);
  Enter();
  // At 13 frames per thing, half a second hands over just a few of the ten logs, so the unit
  // leaves in the middle of unpacking.
  w.StepSeconds(0.5);
  EXPECT_TRUE(pack->IsUnpacking());
  Leave();
  // Two frames let the trigger notice that the unit has gone before the count is taken as final.
  w.Step(2);
  int carried = pack->Count();
  EXPECT_GT(carried, 0);
  EXPECT_FALSE(pack->IsUnpacking());
  w.StepSeconds(1);
  EXPECT_EQ(pack->Count(), carried);
}

TEST_F(Patterns, AWalkingUnitPlacesOnlyOnTheMainBuildingWhenHandOverOnTheRunIsOff) {
  Game::ResourcesTakeController().ApplyRemoteDocument(R"({"placeToFactoryOnRun": false})");
  LoadSite(Nodes("Logs", 4));
  // Held input makes the unit count as walking although its position does not change.
  w.Find("Unit")->GetComponent<test::HeldInput>()->held = true;
  Fill(pack, "Logs", 4);
  Enter();
  w.StepSeconds(1);
  EXPECT_EQ(pack->Count(), 4);
  // Set while the unit is still inside and walking: the main building is exempt from the setting,
  // so the hand-over starts without a new entry.
  pattern->IsMainConstruction = true;
  w.StepSeconds(1);
  EXPECT_LT(pack->Count(), 4);
}

TEST_F(Patterns, AllowedKindsNarrowToWhatIsStillRequiredAndStayNarrowed) {
  LoadSite(Concat(Nodes("Logs", 2), Nodes("Planks", 2)));
  // The pattern requires logs and planks, and of the allowed planks and stone only planks are in
  // both sets.
  pattern->AllowToGrabThings = ThingConfigSet{Kind("Planks").get(), Kind("Stone").get()};
  Fill(pack, "Logs", 2);
  Fill(pack, "Planks", 2);
  Enter();
  w.StepSeconds(2);
  EXPECT_EQ(pattern->GetCountOfThings(Kind("Planks").get()), 2);
  EXPECT_EQ(pattern->GetCountOfThings(Kind("Logs").get()), 0);  // never allowed
  // Once the planks are full, nothing allowed is still required. The set stays present but empty,
  // which accepts nothing, unlike an absent set, which puts no limit on kinds.
  EXPECT_TRUE(pattern->AllowToGrabThings->empty());
  EXPECT_EQ(pack->CountOfThings(Kind("Logs").get()), 2);
}

TEST_F(Patterns, ForceFillFillsEveryFreeNode) {
  LoadSite(Concat(Nodes("Logs", 3), Nodes("Stone", 2)));
  int changes = 0;
  pattern->OnChange.Subscribe([&] { ++changes; });
  pattern->ForceFill();
  EXPECT_TRUE(pattern->IsCompleted());
  EXPECT_TRUE(pattern->RequiredThings().empty());
  // Five nodes were filled, but listeners hear of a single change.
  EXPECT_EQ(changes, 1);
  w.StepSeconds(1);
  // The stones follow three logs, so the second stone node has index 4 and lies at x = 4. A second
  // passes first so that the thing has settled there.
  EXPECT_NEAR(pattern->NodesOf(Kind("Stone").get())->Nodes[1].CurrentThing->LocalPosition().x, 4, 1e-4f);
}

TEST_F(Patterns, NodesWithoutAKindAreIgnored) {
  LoadSite({"Logs", "", "Logs"});
  EXPECT_EQ(pattern->NodesCount(), 2);
  // NodeIndex keeps the place in the config, 2, although this is the second entry in the list of
  // log nodes. Save records use config indexes, so skipping an empty node must not shift them.
  EXPECT_EQ(pattern->NodesOf(Kind("Logs").get())->Nodes[1].NodeIndex, 2);
}

// ---- the main building's interstitial ----

struct MainBuilding : Patterns {
  std::shared_ptr<test::ScriptedInterstitials> ads;
  void SetUp() override {
    Patterns::SetUp();
    // Installed before any site is loaded, because MarkAsMainConstruction takes its advertisement
    // switch from the service.
    ads = UseInterstitials();
  }
  void LoadMain(bool user = true) {
    LoadSite(Concat(Nodes("Logs", 6), Nodes("Planks", 6)), "", user);
    pattern->MarkAsMainConstruction();
  }
};

TEST_F(MainBuilding, AfterTheInterstitialThePatternPullsOneThingPerSecondLost) {
  LoadMain();
  EXPECT_TRUE(pattern->showAdsOnClearUnit);
  // The lock stops the ordinary hand-over but not the reward, so the counts below come from the
  // reward alone.
  pattern->SetIsLocked(true);  // only the reward places things here
  Fill(pack, "Logs", 4);
  Fill(pack, "Planks", 4);
  Fill(pack, "Stone", 2);
  Enter();
  w.Step();
  EXPECT_EQ(ads->mainShown, 1);
  ads->Close(7);
  // The two stones on top are no required kind; seven of the rest go at once, without their delay.
  EXPECT_EQ(pattern->GetCountOfThings(Kind("Planks").get()) + pattern->GetCountOfThings(Kind("Logs").get()), 7);
  EXPECT_EQ(pack->CountOfThings(Kind("Stone").get()), 2);
  EXPECT_EQ(placed, 7);
  // One log or plank is still carried and has a free node, so a handler left subscribed would
  // place it here.
  ads->Close(7);  // the handler unsubscribed
  EXPECT_EQ(placed, 7);
}

TEST_F(MainBuilding, TheRewardTakesOnlyAllowedKindsAndStopsAtAFullKind) {
  LoadMain();
  pattern->SetIsLocked(true);
  pattern->AllowToGrabThings = ThingConfigSet{Kind("Logs").get()};
  Fill(pack, "Planks", 3);
  Fill(pack, "Logs", 9);
  Enter();
  w.Step();
  // Twenty seconds would allow twenty things, but logs have six nodes. Of the twelve things
  // carried, three logs and the three planks that are not allowed stay on the back.
  ads->Close(20);
  EXPECT_EQ(pattern->GetCountOfThings(Kind("Logs").get()), 6);
  EXPECT_EQ(pattern->GetCountOfThings(Kind("Planks").get()), 0);
  EXPECT_EQ(pack->Count(), 6);
}

TEST_F(MainBuilding, NoInterstitialWhenTheServiceSaysNo) {
  ads->ableOnMain = false;
  LoadMain();
  Fill(pack, "Logs", 3);
  Enter();
  w.Step();
  EXPECT_EQ(ads->mainShown, 0);
  // When the service refuses, the pattern must not subscribe either, or a later interstitial would
  // hand out a reward here.
  EXPECT_EQ(ads->timePassed.count(), 0u);
  EXPECT_EQ(pattern->GetCountOfThings(Kind("Logs").get()), 1);  // the hand-over goes on
}

TEST_F(MainBuilding, NoInterstitialForAUnitThatIsNotThePlayer) {
  // Without the UserUnit component the unit still carries and builds, but it does not count as the
  // player.
  LoadMain(/*user=*/false);
  Fill(pack, "Logs", 3);
  Enter();
  w.Step();
  EXPECT_EQ(ads->mainShown, 0);
}

TEST_F(MainBuilding, TheSettingsSwitchDecidesWhetherTheMainBuildingAsks) {
  // Changed before MarkAsMainConstruction, which reads the switch. The site still becomes the main
  // one; it just does not ask for an interstitial.
  ads->showOnMain = false;
  LoadSite(Nodes("Logs", 3));
  pattern->MarkAsMainConstruction();
  EXPECT_TRUE(pattern->IsMainConstruction);
  EXPECT_FALSE(pattern->showAdsOnClearUnit);
  Fill(pack, "Logs", 3);
  Enter();
  w.Step();
  EXPECT_EQ(ads->mainShown, 0);
}

// ---- saving ----

TEST_F(Patterns, TheRecordListsFilledNodesByKindAndNothingOnceComplete) {
  // Planks own nodes 0 and 2 and logs own nodes 1 and 3, so one plank and two logs fill 0, 1 and
  // 3.
  LoadSite({"Planks", "Logs", "Planks", "Logs"});
  Fill(pack, "Logs", 2);
  Fill(pack, "Planks", 1);
  Enter();
  w.StepSeconds(2);
  PatternSaveData record = pattern->GetSaveData();
  EXPECT_FALSE(record.IsCompleted);
  EXPECT_EQ(*record.Indexes, (std::vector<std::int32_t>{0, 1, 3}));  // planks first: its node comes first
  pattern->ForceFill();
  record = pattern->GetSaveData();
  EXPECT_TRUE(record.IsCompleted);
  // A complete pattern is described by its flag alone, so the list stays empty even though all
  // four nodes are filled.
  EXPECT_TRUE(record.Indexes->empty());
  EXPECT_EQ(pattern->GetSaveName(), "TestPattern");
}

TEST_F(Patterns, LoadingFillsTheListedNodesAndIgnoresIndexesThatNoLongerExist) {
  // The record must be in place before the site loads. Indexes 1 and 3 fill two of the four nodes,
  // hence the rate of 0.5, and 99 is passed over.
  Game::SavesController().ActiveSaveData().AddPattern("TestPattern", {false, std::vector<std::int32_t>{1, 3, 99}});
  LoadSite(Nodes("Logs", 4));
  const auto* logs = pattern->NodesOf(Kind("Logs").get());
  EXPECT_FALSE(logs->Nodes[0].IsFilled());
  EXPECT_TRUE(logs->Nodes[1].IsFilled());
  EXPECT_TRUE(logs->Nodes[3].IsFilled());
  EXPECT_FLOAT_EQ(pattern->FillRate(), 0.5f);
  w.StepSeconds(1);
  EXPECT_NEAR(logs->Nodes[3].CurrentThing->LocalPosition().x, 3, 1e-4f);
}

TEST_F(Patterns, ACompletedRecordReloadsFullEvenWhenTheConfigGainedNodes) {
  // The record lists no index, so the flag alone has to fill all seven nodes, however many there
  // were when it was saved.
  Game::SavesController().ActiveSaveData().AddPattern("TestPattern", {true, std::vector<std::int32_t>{}});
  LoadSite(Concat(Nodes("Logs", 4), Nodes("Stone", 3)));
  EXPECT_TRUE(pattern->IsCompleted());
  EXPECT_TRUE(pattern->RequiredThings().empty());
}

TEST_F(Patterns, ChangesAskToBeSaved) {
  LoadSite(Nodes("Logs", 2));
  Fill(pack, "Logs", 1);
  Enter();
  w.StepSeconds(1);
  // The record is written with the next save; here the saver writes it itself.
  pattern->UpdateSavableData();
  auto* entry = FindEntry(Game::SavesController().ActiveSaveData().Patterns, "TestPattern");
  ASSERT_TRUE(entry);
  // The one log carried goes to the first free node, so the record holds index 0.
  EXPECT_EQ(*entry->Indexes, std::vector<std::int32_t>{0});
}

// ---- the coefficients service ----

struct IncreasedData : test::ProductionTest {
  IncreasedPatternsController& controller() { return Game::IncreasedPatternsController(); }
  // Entries are looked up by config name, so a config without nodes is enough here.
  std::shared_ptr<ThingsPatternConfig> Config(const std::string& name) {
    auto config = std::make_shared<ThingsPatternConfig>();
    config->name = name;
    return config;
  }
};

TEST_F(IncreasedData, EntriesResolveByNameAndBadOnesAreSkipped) {
  controller().ApplyRemoteDocument(R"({"UseIncreasedPattern": true, "IncreasedInfo": [
      {"PatternName": "Other", "Coefficients": [{"ThingConfigName": "Logs", "PatternCoefficient": "9"}]},
      {"PatternName": "Main", "Coefficients": [
        {"ThingConfigName": "Logs", "PatternCoefficient": "1.5"},
        {"ThingConfigName": "NoSuchKind", "PatternCoefficient": "2"},
        {"ThingConfigName": "Stone", "PatternCoefficient": "1,5"},
        {"ThingConfigName": "Planks", "PatternCoefficient": "0"},
        {"ThingConfigName": "Wool", "PatternCoefficient": " 0.25 "}]},
      {"PatternName": "Main", "Coefficients": [{"ThingConfigName": "Logs", "PatternCoefficient": "7"}]}]})");
  EXPECT_TRUE(controller().UseIncreasedData());
  // Two of the five entries survive, in document order. The unknown kind, the comma number and the
  // zero are dropped, while the spaces around 0.25 are accepted. The second "Main" block is
  // ignored: logs keep 1.5 and not 7.
  auto got = controller().GetPatterns(*Config("Main"));
  ASSERT_TRUE(got);
  ASSERT_EQ(got->size(), 2u);
  EXPECT_EQ((*got)[0].ThingConfig, Kind("Logs"));
  EXPECT_FLOAT_EQ((*got)[0].IncreasedCoefficient, 1.5f);
  EXPECT_EQ((*got)[1].ThingConfig, Kind("Wool"));
  EXPECT_FLOAT_EQ((*got)[1].IncreasedCoefficient, 0.25f);
  // One error in all means that the unknown kind and the zero coefficient are skipped silently.
  EXPECT_EQ(Log::Errors().size(), 1u) << ErrorText();  // "1,5" is no number with a point
  EXPECT_FALSE(controller().GetPatterns(*Config("Unlisted")));
}

TEST_F(IncreasedData, SwitchedOffOrBrokenDocumentsGiveNothingAndKeepTheData) {
  // Before any document arrives, the service is off.
  EXPECT_FALSE(controller().UseIncreasedData());
  controller().ApplyRemoteDocument(R"({"UseIncreasedPattern": false, "IncreasedInfo": [
      {"PatternName": "Main", "Coefficients": [{"ThingConfigName": "Logs", "PatternCoefficient": "2"}]}]})");
  EXPECT_FALSE(controller().GetPatterns(*Config("Main")));
  controller().ApplyRemoteDocument(R"({"UseIncreasedPattern": true, "IncreasedInfo": [
      {"PatternName": "Main", "Coefficients": [{"ThingConfigName": "Logs", "PatternCoefficient": "2"}]}]})");
  controller().ApplyRemoteDocument("{not json");
  EXPECT_EQ(Log::Errors().size(), 1u);
  controller().ApplyRemoteDocument("");
  // Neither the broken text nor the empty one replaces the data of the last good document.
  ASSERT_TRUE(controller().GetPatterns(*Config("Main")));
  EXPECT_EQ(controller().GetPatterns(*Config("Main"))->size(), 1u);
}

TEST_F(Patterns, ASecondCoefficientForTheSameKindIsRefused) {
  Game::IncreasedPatternsController().ApplyRemoteDocument(
      R"({"UseIncreasedPattern": true, "IncreasedInfo": [{"PatternName": "TestPattern", "Coefficients": [
          {"ThingConfigName": "Logs", "PatternCoefficient": "2"}, {"ThingConfigName": "Logs", "PatternCoefficient": "3"}]}]})");
  LoadSite(Nodes("Logs", 4));
  EXPECT_EQ(Log::CountErrors("Already has config = Logs"), 1);
  // The first value, 2, stays in force; the second entry is reported once and dropped.
  EXPECT_FLOAT_EQ(pattern->GetIncreasedPatternVisualCoefficient(Kind("Logs").get()), 2);
}

}  // namespace
}  // namespace by
