#pragma once
// Builds a level's quest chains from its main building's stages, the quest configs and what the scene
// holds (buildings, spawners). The same scene and configuration give the same chains, so stored progress
// matches its quests by position.
#include <memory>
#include <vector>

#include "platform/core/serialize.h"
#include "quests/base_quest_config.h"

namespace by {

enum class CustomAddType { BeforeAll = 0, AfterEachStage = 10, BeforeEndQuests = 20 };

template <>
struct EnumNames<CustomAddType> {
  static const std::vector<std::pair<CustomAddType, const char*>>* Get() {
    static const std::vector<std::pair<CustomAddType, const char*>> names = {
        {CustomAddType::BeforeAll, "BeforeAll"},
        {CustomAddType::AfterEachStage, "AfterEachStage"},
        {CustomAddType::BeforeEndQuests, "BeforeEndQuests"}};
    return &names;
  }
};

struct PatternStage;

class QuestsGenerator {
 public:
  struct CustomStage {
    CustomAddType AddType = CustomAddType::BeforeAll;
    std::shared_ptr<BaseQuestConfig> Quest;
    ThingConfigPtr ThingConfig;
    int DestinationValue = 1;
    bool GenerateChildQuests = true;

    template <class D> static void Describe(D& d) {
      d("AddType", &CustomStage::AddType);
      d("Quest", &CustomStage::Quest);
      d("ThingConfig", &CustomStage::ThingConfig);
      d("DestinationValue", &CustomStage::DestinationValue);
      d("GenerateChildQuests", &CustomStage::GenerateChildQuests);
    }
  };

  std::shared_ptr<BaseQuestConfig> initialQuestConfig;  // the main-building config of stage and end quests
  std::vector<CustomStage> customStages;

  template <class D> static void Describe(D& d) {
    d("initialQuestConfig", &QuestsGenerator::initialQuestConfig);
    d("customStages", &QuestsGenerator::customStages);
  }

  // Reads the scene: the main pattern of the level's controller, the buildings, the spawners, the player.
  // False (logged) when the scene has no in-game controller.
  bool Initialize();
  // The same from a record made by hand (tests, benchmarks).
  void Initialize(const QuestGenerationData& base);
  QuestChainList GenerateAllQuests();

 private:
  QuestGenerationData CreateNewChainAndData();
  void OpenNextGroup();
  void GenerateCustomStages(CustomAddType type);
  void GenerateStageQuests(const PatternStage& stage);
  void GenerateEndQuests(const std::vector<PatternStage>& stages);
  int NodesOf(const ThingConfig* kind) const;

  QuestChainList questChains;
  QuestGenerationData baseQuestGenerationData;
  std::shared_ptr<QuestsGroup> currentQuestsGroup;
  bool initialized_ = false;
};

}  // namespace by
