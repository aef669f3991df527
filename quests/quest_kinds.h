#pragma once
// The quest kinds that the shipped levels' generation makes: collect a kind into the backpack, build a
// factory (farm, building), put a kind on the main building.
#include "platform/core/event.h"
#include "quests/base_quest.h"

namespace by {

class BackPackController;
class QuestsController;
class ThingsPattern;

class CollectResourcesQuest : public BaseQuest {
 public:
  CollectResourcesQuest(std::shared_ptr<const BaseQuestConfig> config, const QuestGenerationData& data);
  const char* KindName() const override { return "CollectResourcesQuest"; }
  std::string QuestName() const override;
  std::string GetDescription() const override;
  Transform* GetQuestTarget() const override;

 protected:
  void StartListen() override;
  void StopListen() override;

 private:
  BackPackController* playerBackPack;
  Subscription added_;
};

class CreateFactoryQuest : public BaseQuest, public IBuildingQuest, public IQuestWithLockable {
 public:
  CreateFactoryQuest(std::shared_ptr<const BaseQuestConfig> config, const QuestGenerationData& data,
                     by::Building* building);
  const char* KindName() const override { return "CreateFactoryQuest"; }
  by::Building* Building() const override { return building_; }
  ILockable* Lockable() const override;
  std::string QuestName() const override { return "CreateFactory-" + BuildingName(); }
  std::string GetDescription() const override;
  std::string GetQuestIcon() const override;
  Transform* GetQuestTarget() const override;

 protected:
  void StartListen() override;
  void StopListen() override;
  std::string BuildingName() const;

 private:
  by::Building* building_;
  Subscription built_;
};

class CreateFarmQuest : public CreateFactoryQuest {
 public:
  using CreateFactoryQuest::CreateFactoryQuest;
  const char* KindName() const override { return "CreateFarmQuest"; }
  std::string QuestName() const override { return "CreateFarm-" + BuildingName(); }
};

class CreateBuildingQuest : public CreateFactoryQuest {
 public:
  using CreateFactoryQuest::CreateFactoryQuest;
  const char* KindName() const override { return "CreateBuildingQuest"; }
  std::string QuestName() const override { return "CreateBuilding-" + BuildingName(); }
};

class PutResourcesOnMainBuildingQuest : public BaseQuest {
 public:
  PutResourcesOnMainBuildingQuest(std::shared_ptr<const BaseQuestConfig> config, const QuestGenerationData& data);
  const char* KindName() const override { return "PutResourcesOnMainBuildingQuest"; }
  // What earlier main-building quests of the same kind asked for: the panel shows progress beyond it.
  int GetBaseValue() const override;
  std::string QuestName() const override;
  std::string GetDescription() const override;
  Transform* GetQuestTarget() const override;
  // The chains the quest belongs to, for its base value.
  void SetChains(const QuestChainList* chains) { chains_ = chains; }

 protected:
  void StartListen() override;
  void StopListen() override;

 private:
  ThingsPattern* mainPattern;
  const QuestChainList* chains_ = nullptr;
  Subscription placed_;
};

// The localised label of a kind.
std::string ThingLabel(const ThingConfig* kind);

}  // namespace by
