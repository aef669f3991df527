// Chains generated for small levels: the order of stage, prerequisite and end quests, groups, counts.
#include <gtest/gtest.h>

#include <cctype>

#include "core/nuvoro_game_config.h"
#include "platform/core/registry.h"
#include "production/farm_building.h"
#include "production/things_pattern.h"
#include "quests/quest_configs.h"
#include "quests/quests_generator.h"
#include "platform/sdk/sdk.h"
#include "quest_kit.h"

namespace by::test {
namespace {

using Chains = std::vector<std::vector<std::string>>;

const FactoryFixture kSawmill{"Sawmill", {{"Logs", 12}}, {{"Logs", 1}}, {{"Planks", 1}}};
const FactoryFixture kKiln{"Kiln", {{"Stone", 3}, {"Planks", 2}}, {{"Stone", 2}}, {{"Bricks", 1}}};

struct Case {
  const char* name;
  QuestLevel level;
  std::vector<std::string> spawned;
  Chains chains;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

struct GenerationTable : QuestTest, ::testing::WithParamInterface<Case> {};

TEST_P(GenerationTable, GivesTheChainsInOrder) {
  const Case& c = GetParam();
  Load(c.level);
  EXPECT_EQ(Describe(Generate(c.spawned)), c.chains) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, GenerationTable,
    ::testing::Values(
        // One stage of half the wood; the end chain asks for all of each kind, in stage-then-map order.
        Case{"worked example", {{{"Logs", 10}, {"Stone", 4}}, {Stage{{{"Logs", 0.5f}}}}, {}, "-"}, {"Logs", "Stone"},
             {{"Collect Logs 5 g1", "Put Logs 5 g1"}, {"Put Logs 10 g1", "Put Stone 4 g1"}}},
        // A kind asked for in full by its stage gets no end quest; a factor of 0 still asks for one.
        Case{"full stage, zero factor", {{{"Stone", 5}, {"Logs", 5}}, {Stage{{{"Stone", 1.0f}}}, Stage{{{"Logs", 0.0f}}}}, {}, "-"},
             {"Logs", "Stone"},
             {{"Collect Stone 5 g1", "Put Stone 5 g1"}, {"Collect Logs 1 g2", "Put Logs 1 g2"}, {"Put Logs 5 g2"}}},
        // A made kind: the factory's site, the factory, its inputs, the made kind, then the main building.
        Case{"one factory", {{{"Planks", 6}}, {Stage{{{"Planks", 1.0f}}}}, {kSawmill}, "-"}, {"Logs"},
             {{"Collect Logs 12 g1", "Build Sawmill g1", "Collect Logs 6 g1", "Collect Planks 6 g1", "Put Planks 6 g1"}}},
        // A factory that stands from the start is never a quest.
        Case{"factory built by default",
             {{{"Planks", 6}}, {Stage{{{"Planks", 1.0f}}}}, {{"Sawmill", {{"Logs", 12}}, {{"Logs", 1}}, {{"Planks", 1}}, true}}, "-"},
             {"Logs"},
             {{"Collect Logs 6 g1", "Collect Planks 6 g1", "Put Planks 6 g1"}}},
        // A site needing a made kind brings that kind's factory into the same chain, before it; a later
        // stage of that kind asks for no second factory.
        Case{"factory for a site",
             {{{"Bricks", 4}, {"Planks", 3}}, {Stage{{{"Bricks", 1.0f}}}, Stage{{{"Planks", 1.0f}}}}, {kSawmill, kKiln}, "-"},
             {"Logs", "Stone"},
             {{"Collect Logs 12 g1", "Build Sawmill g1", "Collect Logs 2 g1", "Collect Stone 3 g1", "Collect Planks 2 g1",
               "Build Kiln g1", "Collect Stone 8 g1", "Collect Bricks 4 g1", "Put Bricks 4 g1"},
              {"Collect Logs 3 g2", "Collect Planks 3 g2", "Put Planks 3 g2"}}},
        // Collect quests ask for at most 16.
        Case{"collect capped", {{{"Stone", 40}}, {Stage{{{"Stone", 1.0f}}}}, {}, "-"}, {"Stone"},
             {{"Collect Stone 16 g1", "Put Stone 40 g1"}}},
        // A kind no one can obtain still gets its main-building quest, without a collect quest.
        Case{"no source", {{{"Glass", 3}}, {Stage{{{"Glass", 1.0f}}}}, {}, "-"}, {}, {{"Put Glass 3 g1"}}}),
    [](const ::testing::TestParamInfo<Case>& info) {
      std::string name = info.param.name;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST_F(QuestTest, CustomStagesAfterEachStageJoinTheNextGroup) {
  QuestLevel level{{{"Stone", 3}, {"Logs", 3}, {"Wool", 3}},
                   {Stage{{{"Stone", 1.0f}}}, Stage{{{"Logs", 1.0f}}}, Stage{{{"Wool", 1.0f}}}}, {}, "-"};
  Load(level);
  QuestsGenerator generator;
  generator.initialQuestConfig = Resources::Load<BaseQuestConfig>("Quests/PutOnMain");
  generator.customStages.push_back({CustomAddType::AfterEachStage, Resources::Load<BaseQuestConfig>("Quests/PutOnMain"),
                                    Kind("Stone"), 1, false});
  QuestGenerationData base;
  base.MainPattern = w.Find("MainPattern")->GetComponent<ThingsPattern>();
  generator.Initialize(base);
  EXPECT_EQ(Describe(generator.GenerateAllQuests()),
            (Chains{{"Put Stone 3 g1"}, {"Put Stone 1 g2"}, {"Put Logs 3 g2"}, {"Put Stone 1 g3"}, {"Put Wool 3 g3"},
                    {"Put Stone 1 g3"}}));
}

TEST_F(QuestTest, SkippedCollectQuestsLeaveTheirPrerequisites) {
  Sdk::SetRemoteConfig({{"skipAllCollectQuests", 1}});
  NuvoroGameConfig::Remote();
  Load({{{"Planks", 6}}, {Stage{{{"Planks", 1.0f}}}}, {kSawmill}, "-"});
  EXPECT_EQ(Describe(Generate({"Logs"})), (Chains{{"Build Sawmill g1", "Put Planks 6 g1"}}));
  Sdk::SetRemoteConfig(nlohmann::json::object());
}

TEST_F(QuestTest, SkippedMainBuildingCollectQuestsOnly) {
  Sdk::SetRemoteConfig({{"skipMainBuildingCollectQuests", 1}});
  Load({{{"Logs", 10}, {"Stone", 4}}, {Stage{{{"Logs", 0.5f}}}}, {}, "-"});
  EXPECT_EQ(Describe(Generate({"Logs", "Stone"})), (Chains{{"Put Logs 5 g1"}, {"Put Logs 10 g1", "Put Stone 4 g1"}}));
  Sdk::SetRemoteConfig(nlohmann::json::object());
}

TEST_F(QuestTest, PrerequisitesAreChildrenOfTheQuestThatBroughtThem) {
  Load({{{"Planks", 6}}, {Stage{{{"Planks", 1.0f}}}}, {kSawmill}, "-"});
  QuestChainList chains = Generate({"Logs"});
  ASSERT_EQ(chains.size(), 1u);
  const BaseQuest& put = *chains[0]->Quests.back();
  std::vector<std::string> children;
  for (const BaseQuestPtr& c : put.ChildQuests) children.push_back(Describe(*c));
  EXPECT_EQ(children, (std::vector<std::string>{"Collect Planks 6 g1", "Build Sawmill g1"}));
}

}  // namespace
}  // namespace by::test

namespace by::test {
namespace {

// A farm as the building sees it: what it grows.
class WheatFarm : public Behaviour, public IFarmBuilding {
 public:
  std::string FarmName() const override { return "Farm"; }
  std::string FarmIcon() const override { return ""; }
  ThingConfigPtr EstimatedThing() const override { return QuestTest::Kind("Wheat"); }
  int SlotsCount() const override { return 4; }
  bool IsLocked() const override { return false; }
  void SetIsLocked(bool) override {}
  bool IsHideaded() const override { return false; }
  void SetIsHideaded(bool) override {}
};
BY_COMPONENT(WheatFarm);

// A building with a site and nothing else, standing for a building others depend on.
std::string PlainBuilding(const std::string& name, const std::string& siteKind, const std::string& extra = "") {
  return R"({"name": ")" + name + R"(", "components": [{"type": "Building"}, {"type": "BuildableConstruction", "thingsPattern": ")" +
         name + R"(Site"}], "children": [{"name": ")" + name + R"(Site", "components": [{"type": "ThingsPattern",
         "patternConfig": {"name": ")" + name + R"(SiteConfig", "Nodes": [{"Thing": "Things/)" + siteKind +
         R"(", "Position": [0, 0, 0]}]}}]})" + extra + "]}";
}

TEST_F(QuestTest, FarmsAndDependentBuildingsGetBuildingQuests) {
  w.AddFile("Quests/TestPut.json", R"({"type": "PutResourcesOnMainBuildingQuestConfig",
      "generatedQuests": ["Quests/TestFarm", "Quests/TestDependents", "Quests/TestMainDependents"]})");
  w.AddFile("Quests/TestFarm.json", R"({"type": "CreateFarmQuestConfig"})");
  w.AddFile("Quests/TestDependents.json", R"({"type": "CreateResourceDependendBuildingsQuestConfig", "buildingType": "Factory"})");
  w.AddFile("Quests/TestMainDependents.json", R"({"type": "MainBuildingDependendBuildingsQuestConfig"})");
  FactoryFixture sawmill{"Sawmill", {{"Logs", 2}}, {{"Logs", 1}}, {{"Planks", 1}}, true, {"Shed"}};
  QuestLevel level{{{"Planks", 2}}, {Stage{{{"Planks", 1.0f}}}}, {sawmill}, "-"};
  // A farm whose site needs logs (mined here), one needing glass (no source), and the shed.
  level.extraObjects = {PlainBuilding("Farm", "Logs", R"(, {"name": "Crops", "components": [{"type": "WheatFarm"}]})"),
                        PlainBuilding("GlassFarm", "Glass", R"(, {"name": "Crops", "components": [{"type": "WheatFarm"}]})"),
                        PlainBuilding("Shed", "Stone")};
  Load(level);
  // The farm is chosen whatever the kind; the factory making planks brings the shed that needs it.
  EXPECT_EQ(Describe(Generate({"Logs"}, "Quests/TestPut")), (Chains{{"Build Shed g1", "Build Farm g1", "Put Planks 2 g1"}}));
  QuestChainList chains = Generate({"Logs"}, "Quests/TestPut");
  ASSERT_EQ(chains.size(), 1u);
  EXPECT_STREQ(chains[0]->Quests[0]->KindName(), "CreateBuildingQuest");
  EXPECT_STREQ(chains[0]->Quests[1]->KindName(), "CreateFarmQuest");
  EXPECT_EQ(chains[0]->Quests[1]->QuestName(), "CreateFarm-Farm");
}

}  // namespace
}  // namespace by::test
