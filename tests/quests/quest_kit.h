#pragma once
// Small building levels for the quest tests: a main building with inline stages, factory buildings on
// construction sites, the player's unit, and the level's quests controller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/thing_config.h"
#include "harness/test_world.h"
#include "quests/base_quest.h"

namespace by {
class BackPackController;
class QuestsController;
}  // namespace by

namespace by::test {

struct Stage {
  std::vector<std::pair<std::string, float>> things;  // kind, factor
};

struct FactoryFixture {
  std::string name;
  std::vector<std::pair<std::string, int>> site;  // what the site needs
  std::vector<std::pair<std::string, int>> in, out;
  bool builtByDefault = false;
  std::vector<std::string> dependents = {};  // buildings that need this one
};

struct QuestLevel {
  std::vector<std::pair<std::string, int>> main;  // the main building's nodes per kind
  std::vector<Stage> stages;
  std::vector<FactoryFixture> factories;
  std::string controllerFields;  // extra fields of the quests controller ("" for none; no controller: "-")
  std::vector<std::string> extraObjects = {};  // more scene objects, as JSON text
};

struct QuestTest : ::testing::Test {
  TestWorld w;
  void SetUp() override;
  void TearDown() override;

  static ThingConfigPtr Kind(const std::string& name);
  // Loads the level with the shipped quest configs.
  void Load(const QuestLevel& level);
  // The chains of the level, generated from the shipped configs (or `initial`) with the given kinds mined.
  QuestChainList Generate(const std::vector<std::string>& spawned, const std::string& initial = "Quests/PutOnMain");
  QuestsController* Controller();
  BackPackController* Pack();
  // Steps until the controller has made its chains.
  void WaitForQuests();
  // Adds things of a kind to the player's backpack at once.
  void Give(const std::string& kind, int count);
};

// "Collect Logs 12 g1", "Build Sawmill g1", "Put Planks 6 g1".
std::string Describe(const BaseQuest& q);
std::vector<std::vector<std::string>> Describe(const QuestChainList& chains);

}  // namespace by::test
