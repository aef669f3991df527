/*
 * Builds small quest levels as JSON scene text, loads them into a fresh world, and turns the
 * resulting quest chains into short strings that tests can compare. A test describes its level
 * with plain structs. Load turns them into scene objects that refer to each other by name, and
 * after that the test either calls Generate to run a generator directly or waits for the scene's
 * own controller to make its chains. Both routes read the world that Load filled, so Load has to
 * come first.
 */
#include "quest_kit.h"

#include <nlohmann/json.hpp>

#include "core/game.h"
#include "core/user_unit.h"
#include "platform/core/world.h"
#include "production/building.h"
#include "production/things_pattern.h"
#include "production/things_pattern_zone_builder.h"
#include "quests/quest_configs.h"
#include "quests/quest_kinds.h"
#include "quests/quests_controller.h"
#include "quests/quests_generator.h"
#include "things/back_pack_controller.h"
#include "things/thing.h"

namespace by::test {
namespace {

using nlohmann::json;

// Lays the nodes out in rows of ten along x, ten rows along z, then a new layer 0.25 higher. The
// counter runs on across kinds, so no two nodes share a place: node 123 lands at x 3, y 0.25, z 2.
// The divisions are on integers, which keeps the layers flat.
json Nodes(const std::vector<std::pair<std::string, int>>& kinds) {
  json nodes = json::array();
  int i = 0;
  for (auto& [kind, count] : kinds)
    for (int n = 0; n < count; ++n, ++i)
      nodes.push_back({{"Thing", "Things/" + kind}, {"Position", {i % 10, 0.25 * (i / 100), (i / 10) % 10}}});
  return nodes;
}

json Infos(const std::vector<std::pair<std::string, int>>& kinds) {
  json infos = json::array();
  for (auto& [kind, count] : kinds) infos.push_back({{"name", kind}, {"Thing", "Things/" + kind}, {"Count", count}});
  return infos;
}

// The site and the factory are children whose names derive from the fixture's, such as SawmillSite
// and SawmillFactory. The components refer to them by those names, so fixture names must differ
// within a level. With index 0 at x -20 and index 1 at x -12, the 4 wide site triggers stay 4
// apart.
json Factory(const FactoryFixture& f, int index) {
  json site = {{"name", f.name + "Site"},
               {"components",
                {{{"type", "ThingsPattern"}, {"triggerCollider", f.name + "Site"},
                  {"patternConfig", {{"name", f.name + "SiteConfig"}, {"Nodes", Nodes(f.site)}}}},
                 {{"type", "BoxCollider"}, {"isTrigger", true}, {"center", {0, 1, 0}}, {"size", {4, 2, 4}}}}}};
  json factory = {{"name", f.name + "Factory"},
                  {"components",
                   {{{"type", "FactoryController"},
                     {"factoryConfig",
                      {{"name", f.name}, {"FactoryName", f.name}, {"InInfos", Infos(f.in)}, {"OutInfos", Infos(f.out)}}}}}}};
  return {{"name", f.name},
          {"position", {-20 + 8 * index, 0, 20}},
          {"components",
           {{{"type", "Building"}, {"dependentBuildings", f.dependents}},
            {{"type", "BuildableConstruction"}, {"thingsPattern", f.name + "Site"}, {"builtByDefault", f.builtByDefault},
             {"forActivation", {f.name + "Factory"}}}}},
          {"children", {site, factory}}};
}

}  // namespace

void QuestTest::SetUp() {
  Game::ResetForTests();
  Game::Init();
  Log::Clear();
}

void QuestTest::TearDown() { Game::ResetForTests(); }

ThingConfigPtr QuestTest::Kind(const std::string& name) { return Resources::Load<ThingConfig>("Things/" + name); }

void QuestTest::Load(const QuestLevel& level) {
  World::Reset();  // a level loaded again starts from an empty world, as after a restart
  // Stage order is kept, and a factor is a share of the main building's count for that kind: 0.5
  // of 10 logs gives quests for 5.
  json stages = json::array();
  for (const Stage& s : level.stages) {
    json things = json::array();
    for (auto& [kind, factor] : s.things) things.push_back({{"Thing", "Things/" + kind}, {"Factor", factor}});
    stages.push_back({{"CompleteThings", things}});
  }
  json objects = json::array();
  objects.push_back({{"name", "Things"}, {"components", {{{"type", "ThingsPositionManager"}}}}});
  objects.push_back({{"name", "InGameController"}, {"components", {{{"type", "InGameController"}, {"mainConstruction", "Main"}}}}});
  if (level.controllerFields != "-") {
    json controller = {{"type", "QuestsController"}, {"questsGenerator", {{"initialQuestConfig", "Quests/PutOnMain"}}}};
    // The merge is shallow: a key given by the test replaces the default whole, so passing
    // questsGenerator also drops the initial quest config unless it is repeated.
    if (!level.controllerFields.empty()) controller.update(json::parse(level.controllerFields));
    objects.push_back({{"name", "Quests"}, {"components", {controller}}});
  }
  objects.push_back(
      {{"name", "Main"},
       {"position", {0, 0, 40}},
       {"components", {{{"type", "ThingsPatternZoneBuilder"}, {"pattern", "MainPattern"}}}},
       {"children",
        {{{"name", "MainPattern"},
          {"components",
           {{{"type", "ThingsPattern"}, {"triggerCollider", "MainPattern"}, {"IsMainConstruction", true},
             {"patternConfig", {{"name", "MainConfig"}, {"Nodes", Nodes(level.main)}, {"Stages", stages}}}},
            {{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {4, 2, 4}}}}}}}}});
  for (size_t i = 0; i < level.factories.size(); ++i) objects.push_back(Factory(level.factories[i], static_cast<int>(i)));
  for (const std::string& extra : level.extraObjects) objects.push_back(json::parse(extra));
  // The player starts at the origin, clear of the factory sites at z 20 and the main building at z
  // 40, so nothing is delivered until a test moves it.
  objects.push_back(json::parse(R"({"name": "Player", "position": [0, 0, 0], "components": [
      {"type": "CharacterController", "center": [0, 0.9, 0], "radius": 0.4, "height": 1.8}, {"type": "UserUnit"},
      {"type": "BackPackController", "root": "Back", "ableBuildThings": true, "keepsDifferentTypes": true,
       "defaultThingsCount": 60, "thingContainerType": "UserUnit"}],
      "children": [{"name": "Back", "position": [0, 1.2, -0.45]}]})"));
  w.LoadSceneText(json{{"objects", objects}}.dump());
}

// Uses its own generator instead of the scene's controller, so it also works on levels loaded with
// "-".
QuestChainList QuestTest::Generate(const std::vector<std::string>& spawned, const std::string& initial) {
  QuestGenerationData base;
  base.MainPattern = w.Find("MainPattern")->GetComponent<ThingsPattern>();
  base.AllBuildings = World::Get().FindObjectsOfType<Building>();
  base.PlayerBackPack = Pack();
  for (const std::string& kind : spawned) base.SpawnedThings.push_back(Kind(kind));
  QuestsGenerator generator;
  generator.initialQuestConfig = Resources::Load<BaseQuestConfig>(initial);
  generator.Initialize(base);
  return generator.GenerateAllQuests();
}

QuestsController* QuestTest::Controller() { return World::Get().FindObjectOfType<QuestsController>(); }

BackPackController* QuestTest::Pack() { return w.Find("Player")->GetComponent<BackPackController>(); }

// Needs a level that has a controller, and gives it at most ten frames. A failed assertion here
// ends only this helper, so the calling test still runs on.
void QuestTest::WaitForQuests() {
  for (int i = 0; i < 10 && !Controller()->Initialized(); ++i) w.Step();
  ASSERT_TRUE(Controller()->Initialized());
}

void QuestTest::Give(const std::string& kind, int count) {
  for (int i = 0; i < count; ++i) Pack()->AddThing(Kind(kind)->CrateOne(Vec3(0), Quat(1, 0, 0, 0)), false);
}

// The building check goes through the interface, so farm quests also read as "Build"; tests that
// must tell them apart compare KindName. A quest without a group loses the suffix, and other kinds
// give their bare kind name.
std::string Describe(const BaseQuest& q) {
  std::string group = q.QuestsGroup() ? " g" + std::to_string(q.QuestsGroup()->Index) : "";
  std::string kind = q.ThingConfig() ? q.ThingConfig()->name : "";
  if (auto* build = dynamic_cast<const IBuildingQuest*>(&q))
    return std::string("Build ") + (build->Building() ? build->Building()->gameObject().name : "?") + group;
  if (dynamic_cast<const CollectResourcesQuest*>(&q)) return "Collect " + kind + " " + std::to_string(q.DestinationValue) + group;
  if (dynamic_cast<const PutResourcesOnMainBuildingQuest*>(&q)) return "Put " + kind + " " + std::to_string(q.DestinationValue) + group;
  return q.KindName();
}

std::vector<std::vector<std::string>> Describe(const QuestChainList& chains) {
  std::vector<std::vector<std::string>> out;
  for (const auto& chain : chains) {
    // Added before the quests are read, so an empty chain still shows up as an empty list.
    out.emplace_back();
    for (const BaseQuestPtr& q : chain->Quests) out.back().push_back(Describe(*q));
  }
  return out;
}

}  // namespace by::test
