/*
 * Declares the configs as pairs of a test and a builder: AbleGenerateQuest looks at the generation
 * data, and GenerateQuestImpl returns the new quests as a list, which may be empty. The collect
 * classes form a family that inherits the amount limit and MakeCollect, while the others derive
 * straight from the base. Each Describe calls its parent's first, so that inherited fields are
 * described too; a new field needs its own line there.
 */
#pragma once
// The quest configuration kinds: each says when it can make quests for a generation step and which.
#include <string>

#include "production/building_type.h"
#include "quests/base_quest_config.h"

namespace by {

// Makes one quest for the step's kind, and only if the main pattern has nodes for it.
class PutResourcesOnMainBuildingQuestConfig : public BaseQuestConfig {
 public:
  template <class D> static void Describe(D& d) { DescribeBase(d); }
  bool AbleGenerateQuest(const QuestGenerationData& data) const override;
  std::vector<BaseQuestPtr> GenerateQuestImpl(const QuestGenerationData& data) const override;
};

// Makes one quest for the step's kind, which must be spawned in the scene or made by a factory.
class CollectResourcesQuestConfig : public BaseQuestConfig {
 public:
  // Largest amount a quest may ask for. Amounts below 0 become 0, and a limit of 0 or less makes
  // each amount 0.
  int maxCount = 16;
  template <class D> static void Describe(D& d) {
    DescribeBase(d);
    d("maxCount", &CollectResourcesQuestConfig::maxCount);
  }
  bool AbleGenerateQuest(const QuestGenerationData& data) const override;
  std::vector<BaseQuestPtr> GenerateQuestImpl(const QuestGenerationData& data) const override;
  by::QuestGenerationType GetQuestGenerationType() const override;

 protected:
  // The quest belongs to `config`, while the limit comes from this object, so a subclass can pass
  // a loaded asset and still apply its own maxCount.
  BaseQuestPtr MakeCollect(const BaseQuestConfigPtr& config, const QuestGenerationData& data,
                           const ThingConfigPtr& kind, int value) const;
};

// Differs from its base only in obeying one more remote switch.
class CollectResourcesForMainBuildingQuestConfig : public CollectResourcesQuestConfig {
 public:
  template <class D> static void Describe(D& d) { CollectResourcesQuestConfig::Describe(d); }
  by::QuestGenerationType GetQuestGenerationType() const override;
};

// Collect quests for a factory's inputs, each made with `collectResourcesQuestConfig` (an asset path).
class CollectInFactoryResourcesQuestConfig : public CollectResourcesQuestConfig {
 public:
  // If nothing loads from this path, no quests are made and an error is logged.
  std::string collectResourcesQuestConfig;
  template <class D> static void Describe(D& d) {
    CollectResourcesQuestConfig::Describe(d);
    d("collectResourcesQuestConfig", &CollectInFactoryResourcesQuestConfig::collectResourcesQuestConfig);
  }
  bool AbleGenerateQuest(const QuestGenerationData& data) const override;
  std::vector<BaseQuestPtr> GenerateQuestImpl(const QuestGenerationData& data) const override;
};

// Collect quests for what the chain's building still needs to be built.
class CollectToBuildBuildingResourcesQuestConfig : public CollectResourcesQuestConfig {
 public:
  // Supplies the config the quests belong to; without it the list stays empty. The amounts come
  // from the building's nodes.
  std::string collectResourcesQuestConfig;
  template <class D> static void Describe(D& d) {
    CollectResourcesQuestConfig::Describe(d);
    d("collectResourcesQuestConfig", &CollectToBuildBuildingResourcesQuestConfig::collectResourcesQuestConfig);
  }
  bool AbleGenerateQuest(const QuestGenerationData& data) const override;
  std::vector<BaseQuestPtr> GenerateQuestImpl(const QuestGenerationData& data) const override;
};

// Makes at most one quest, for the first factory that puts out the step's kind.
class CreateFactoryQuestConfig : public BaseQuestConfig {
 public:
  template <class D> static void Describe(D& d) { DescribeBase(d); }
  bool AbleGenerateQuest(const QuestGenerationData& data) const override;
  std::vector<BaseQuestPtr> GenerateQuestImpl(const QuestGenerationData& data) const override;
};

// Does not look at the step's kind, and may return several quests at once, one per suitable farm.
class CreateFarmQuestConfig : public BaseQuestConfig {
 public:
  template <class D> static void Describe(D& d) { DescribeBase(d); }
  bool AbleGenerateQuest(const QuestGenerationData& data) const override;
  std::vector<BaseQuestPtr> GenerateQuestImpl(const QuestGenerationData& data) const override;
};

// Building quests for the buildings that depend on the first building of `buildingType` making the kind.
class CreateResourceDependendBuildingsQuestConfig : public BaseQuestConfig {
 public:
  by::BuildingType buildingType = BuildingType::Factory;
  template <class D> static void Describe(D& d) {
    DescribeBase(d);
    d("buildingType", &CreateResourceDependendBuildingsQuestConfig::buildingType);
  }
  bool AbleGenerateQuest(const QuestGenerationData& data) const override;
  std::vector<BaseQuestPtr> GenerateQuestImpl(const QuestGenerationData& data) const override;

 private:
  // May be null; GenerateQuestImpl counts on AbleGenerateQuest having ruled that out.
  Building* Source(const QuestGenerationData& data) const;
};

// Building quests for the buildings that depend on the main building.
class MainBuildingDependendBuildingsQuestConfig : public BaseQuestConfig {
 public:
  template <class D> static void Describe(D& d) { DescribeBase(d); }
  bool AbleGenerateQuest(const QuestGenerationData& data) const override;
  std::vector<BaseQuestPtr> GenerateQuestImpl(const QuestGenerationData& data) const override;
};

}  // namespace by
