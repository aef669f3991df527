/*
 * Tests whether a generation step can yield quests and builds them. Each kind pairs
 * AbleGenerateQuest with GenerateQuestImpl, and several of the latter dereference what the former
 * has checked, so the test has to pass first on the same data. Building kinds skip a building that
 * already has a quest in some chain, so results depend on what earlier steps have put into
 * QuestChains. The collect kinds build their quests through MakeCollect, which limits the amount.
 */
#include "quests/quest_configs.h"

#include <algorithm>

#include "core/nuvoro_game_config.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "production/building.h"
#include "production/things_pattern.h"
#include "quests/quest_kinds.h"

namespace by {

BY_ASSET(PutResourcesOnMainBuildingQuestConfig);
BY_ASSET(CollectResourcesQuestConfig);
BY_ASSET(CollectResourcesForMainBuildingQuestConfig);
BY_ASSET(CollectInFactoryResourcesQuestConfig);
BY_ASSET(CollectToBuildBuildingResourcesQuestConfig);
BY_ASSET(CreateFactoryQuestConfig);
BY_ASSET(CreateFarmQuestConfig);
BY_ASSET(CreateResourceDependendBuildingsQuestConfig);
BY_ASSET(MainBuildingDependendBuildingsQuestConfig);

namespace {

// Kinds are matched by the identity of the config object, not by name, and the output's count
// plays no part.
bool Outputs(const Building& b, const ThingConfig* kind) {
  return std::any_of(b.ProductionOut.begin(), b.ProductionOut.end(),
                     [&](const ProductionInfo& p) { return p.Thing.get() == kind; });
}

// The first factory building (in scene order) that makes the kind.
Building* FactoryMaking(const QuestGenerationData& data, const ThingConfig* kind) {
  for (Building* b : data.AllBuildings)
    if (b->BuildingType == BuildingType::Factory && Outputs(*b, kind)) return b;
  return nullptr;
}

bool Spawned(const QuestGenerationData& data, const ThingConfig* kind) {
  return std::any_of(data.SpawnedThings.begin(), data.SpawnedThings.end(),
                     [&](const ThingConfigPtr& k) { return k.get() == kind; });
}

// A building quest of any kind about the building, in any chain.
bool HasBuildingQuest(const QuestGenerationData& data, const Building* building) {
  bool found = false;
  ForEachQuest(*data.QuestChains, [&](BaseQuest& q) {
    auto* bq = dynamic_cast<IBuildingQuest*>(&q);
    if (bq && bq->Building() == building) found = true;
  });
  return found;
}

// The upper bound is raised to at least 0 because std::clamp needs low <= high. With maxCount 16 a
// value of 20 becomes 16; with maxCount -1 the result is 0.
int Clamp(int value, int maxCount) { return std::clamp(value, 0, std::max(0, maxCount)); }

// Buildings that stand from the start are left out, so the list can be empty even when
// AnyDependentWithoutQuest is true.
std::vector<Building*> OpenDependents(const QuestGenerationData& data, const Building& source) {
  std::vector<Building*> out;
  for (const Ref<Building>& d : source.DependendBuildings())
    if (d && !d->BuiltByDefault() && !HasBuildingQuest(data, d.get())) out.push_back(d.get());
  return out;
}

// Some building that depends on `source` has no building quest yet.
bool AnyDependentWithoutQuest(const QuestGenerationData& data, const Building* source) {
  // A missing source gives false here, which keeps the GenerateQuestImpl methods from
  // dereferencing a null building.
  if (!source) return false;
  const auto& dependents = source->DependendBuildings();
  return std::any_of(dependents.begin(), dependents.end(),
                     [&](const Ref<Building>& d) { return d && !HasBuildingQuest(data, d.get()); });
}

std::vector<BaseQuestPtr> BuildingQuests(const BaseQuestConfigPtr& config, const QuestGenerationData& data,
                                         const std::vector<Building*>& buildings) {
  std::vector<BaseQuestPtr> out;
  for (Building* b : buildings) out.push_back(std::make_shared<CreateBuildingQuest>(config, data, b));
  return out;
}

// Climbs from the pattern's own object towards the root. The nearest Building decides: if it is of
// another type the result is null, even if a main building sits higher up.
Building* MainBuildingOf(const QuestGenerationData& data) {
  if (!data.MainPattern) return nullptr;
  for (Transform* t = &data.MainPattern->transform(); t; t = t->parent())
    if (auto* b = t->gameObject().GetComponent<Building>())
      return b->BuildingType == BuildingType::MainBuilding ? b : nullptr;
  return nullptr;
}

}  // namespace

// ---- main building ----

bool PutResourcesOnMainBuildingQuestConfig::AbleGenerateQuest(const QuestGenerationData& data) const {
  // The pattern must have nodes for the kind, otherwise the quest could not progress.
  return data.MainPattern && data.ThingConfig && data.MainPattern->NodesOf(data.ThingConfig.get());
}

std::vector<BaseQuestPtr> PutResourcesOnMainBuildingQuestConfig::GenerateQuestImpl(
    const QuestGenerationData& data) const {
  return {std::make_shared<PutResourcesOnMainBuildingQuest>(Self(), data)};
}

// ---- collect ----

bool CollectResourcesQuestConfig::AbleGenerateQuest(const QuestGenerationData& data) const {
  const ThingConfig* kind = data.ThingConfig.get();
  // Only buildings of type Factory count as makers here; a kind that just a farm puts out does not
  // pass unless it is also spawned.
  return kind && (Spawned(data, kind) || FactoryMaking(data, kind));
}

BaseQuestPtr CollectResourcesQuestConfig::MakeCollect(const BaseQuestConfigPtr& config,
                                                      const QuestGenerationData& data, const ThingConfigPtr& kind,
                                                      int value) const {
  // Works on a copy, so the caller's record keeps its own kind and amount when several quests are
  // made from it.
  QuestGenerationData record = data;
  record.ThingConfig = kind;
  // The limit is this object's maxCount, not one from the config passed in, which may be a
  // different asset.
  record.DestinationValue = Clamp(value, maxCount);
  return std::make_shared<CollectResourcesQuest>(config, record);
}

std::vector<BaseQuestPtr> CollectResourcesQuestConfig::GenerateQuestImpl(const QuestGenerationData& data) const {
  return {MakeCollect(Self(), data, data.ThingConfig, data.DestinationValue)};
}

QuestGenerationType CollectResourcesQuestConfig::GetQuestGenerationType() const {
  // The remote switch outranks the type set in the asset.
  if (NuvoroGameConfig::Remote().skipAllCollectQuests != 0) return QuestGenerationType::Fake;
  return questGenerationType;
}

QuestGenerationType CollectResourcesForMainBuildingQuestConfig::GetQuestGenerationType() const {
  // Either switch is enough: this one is looked at first, then the base applies the one for all
  // collect quests.
  if (NuvoroGameConfig::Remote().skipMainBuildingCollectQuests != 0) return QuestGenerationType::Fake;
  return CollectResourcesQuestConfig::GetQuestGenerationType();
}

namespace {

// A missing asset is logged and returned as null; both callers then return no quests.
BaseQuestConfigPtr LoadCollectConfig(const std::string& owner, const std::string& path) {
  auto config = Resources::Load<BaseQuestConfig>(path);
  if (!config) Log::Error("Quest config " + owner + ": collectResourcesQuestConfig " + path + " is missing");
  return config;
}

}  // namespace

bool CollectInFactoryResourcesQuestConfig::AbleGenerateQuest(const QuestGenerationData& data) const {
  return data.ThingConfig && FactoryMaking(data, data.ThingConfig.get());
}

std::vector<BaseQuestPtr> CollectInFactoryResourcesQuestConfig::GenerateQuestImpl(
    const QuestGenerationData& data) const {
  Building* factory = FactoryMaking(data, data.ThingConfig.get());
  if (!factory) {
    Log::Error("WTF? Can't find factory for conifg " + data.ThingConfig->name);
    return {};
  }
  BaseQuestConfigPtr config = LoadCollectConfig(name, collectResourcesQuestConfig);
  std::vector<BaseQuestPtr> out;
  if (!config) return out;
  for (const ProductionInfo& in : factory->ProductionIn)
    out.push_back(MakeCollect(config, data, in.Thing, in.Count * data.DestinationValue));
  return out;
}

// Looks only in the target chain, so the build quest has to be there before this config is tried.
// TargetChain must not be null.
bool CollectToBuildBuildingResourcesQuestConfig::AbleGenerateQuest(const QuestGenerationData& data) const {
  return std::any_of(data.TargetChain->Quests.begin(), data.TargetChain->Quests.end(),
                     [](const BaseQuestPtr& q) { return dynamic_cast<CreateFactoryQuest*>(q.get()) != nullptr; });
}

std::vector<BaseQuestPtr> CollectToBuildBuildingResourcesQuestConfig::GenerateQuestImpl(
    const QuestGenerationData& data) const {
  Building* building = nullptr;
  // The first build quest in the chain decides, and later ones are ignored.
  for (const BaseQuestPtr& q : data.TargetChain->Quests)
    if (auto* build = dynamic_cast<CreateFactoryQuest*>(q.get())) {
      building = build->Building();
      break;
    }
  std::vector<BaseQuestPtr> out;
  BaseQuestConfigPtr config = LoadCollectConfig(name, collectResourcesQuestConfig);
  if (!building || !config || !building->NodesMap()) return out;
  // One quest per kind in the building's map, sized by all nodes of that kind, filled ones
  // included. DestinationValue is not used: 12 nodes ask for 12, and 20 are cut to 16 by the
  // default maxCount.
  for (const ThingsPattern::KindNodes& kind : *building->NodesMap())
    out.push_back(MakeCollect(config, data, kind.Kind, static_cast<int>(kind.Nodes.size())));
  return out;
}

// ---- buildings ----

bool CreateFactoryQuestConfig::AbleGenerateQuest(const QuestGenerationData& data) const {
  Building* factory = data.ThingConfig ? FactoryMaking(data, data.ThingConfig.get()) : nullptr;
  // A factory that stands from the start or already has a quest needs none. Only the first maker
  // is looked at, so a second factory for the kind is not tried in its place.
  return factory && !factory->BuiltByDefault() && !HasBuildingQuest(data, factory);
}

std::vector<BaseQuestPtr> CreateFactoryQuestConfig::GenerateQuestImpl(const QuestGenerationData& data) const {
  // Repeats the lookup of the test, which gives the same factory as long as the building list is
  // unchanged; the kind must be set.
  return {std::make_shared<CreateFactoryQuest>(Self(), data, FactoryMaking(data, data.ThingConfig.get()))};
}

namespace {

// Every kind the farm needs to be built can be had: mined, made by a building that a quest builds, or
// made by a building that stands from the start.
bool FarmSuitable(const QuestGenerationData& data, const Building& farm) {
  // A farm without a node map is turned down, since its needs cannot be checked.
  if (HasBuildingQuest(data, &farm) || !farm.NodesMap()) return false;
  for (const ThingsPattern::KindNodes& need : *farm.NodesMap()) {
    const ThingConfig* kind = need.Kind.get();
    if (Spawned(data, kind)) continue;
    // Makers of any building type count here, unlike in FactoryMaking. One that is neither
    // standing nor covered by a quest does not, so a farm may become suitable only after its
    // supplier's quest is in a chain.
    bool made = std::any_of(data.AllBuildings.begin(), data.AllBuildings.end(), [&](Building* b) {
      return Outputs(*b, kind) && (b->BuiltByDefault() || HasBuildingQuest(data, b));
    });
    if (!made) return false;
  }
  return true;
}

std::vector<Building*> SuitableFarms(const QuestGenerationData& data) {
  std::vector<Building*> out;
  for (Building* b : data.AllBuildings)
    if (b->BuildingType == BuildingType::Farm && FarmSuitable(data, *b)) out.push_back(b);
  return out;
}

}  // namespace

bool CreateFarmQuestConfig::AbleGenerateQuest(const QuestGenerationData& data) const {
  return !SuitableFarms(data).empty();
}

std::vector<BaseQuestPtr> CreateFarmQuestConfig::GenerateQuestImpl(const QuestGenerationData& data) const {
  std::vector<BaseQuestPtr> out;
  // Suitability is worked out for all farms before the first quest is made, so the quests made
  // here do not influence which farms are picked.
  for (Building* farm : SuitableFarms(data)) out.push_back(std::make_shared<CreateFarmQuest>(Self(), data, farm));
  return out;
}

// Like FactoryMaking, but for the configured building type. Null means no kind or no maker.
Building* CreateResourceDependendBuildingsQuestConfig::Source(const QuestGenerationData& data) const {
  if (!data.ThingConfig) return nullptr;
  for (Building* b : data.AllBuildings)
    if (b->BuildingType == buildingType && Outputs(*b, data.ThingConfig.get())) return b;
  return nullptr;
}

bool CreateResourceDependendBuildingsQuestConfig::AbleGenerateQuest(const QuestGenerationData& data) const {
  return AnyDependentWithoutQuest(data, Source(data));
}

std::vector<BaseQuestPtr> CreateResourceDependendBuildingsQuestConfig::GenerateQuestImpl(
    const QuestGenerationData& data) const {
  // Source is dereferenced unchecked and relies on AbleGenerateQuest having been true for this
  // data.
  return BuildingQuests(Self(), data, OpenDependents(data, *Source(data)));
}

bool MainBuildingDependendBuildingsQuestConfig::AbleGenerateQuest(const QuestGenerationData& data) const {
  return AnyDependentWithoutQuest(data, MainBuildingOf(data));
}

std::vector<BaseQuestPtr> MainBuildingDependendBuildingsQuestConfig::GenerateQuestImpl(
    const QuestGenerationData& data) const {
  // The same precondition holds for the main building.
  return BuildingQuests(Self(), data, OpenDependents(data, *MainBuildingOf(data)));
}

}  // namespace by
