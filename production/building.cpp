/*
 * Gives several kinds of building one face. Awake looks up the site, factory, farm and main
 * pattern, and from these sets the type and production lists; the getters query the same
 * references when called. Lock and hide states are stored here and handed on to the parts that
 * Parts() collects.
 */
#include "production/building.h"

#include "platform/core/registry.h"
#include "production/buildable_construction.h"
#include "production/factory_controller.h"
#include "production/farm_building.h"
#include "production/things_pattern_zone_builder.h"

namespace by {

BY_COMPONENT(Building);

void Building::Awake() {
  buildableConstruction_ = GetComponent<BuildableConstruction>();
  factoryController_ = GetComponentInChildren<FactoryController>(true);
  farmController_ = GetComponentInChildren<IFarmBuilding>(true);
  mainPattern_ = GetComponent<ThingsPatternZoneBuilder>();
  // The first match wins: a configured factory outranks a farm, and a farm outranks a main
  // pattern. A factory without a config falls through, so the type comes from the next part found.
  if (factoryController_ && factoryController_->Config()) {
    BuildingType = BuildingType::Factory;
    ProductionIn = factoryController_->Config()->InInfos;
    ProductionOut = factoryController_->Config()->OutInfos;
  } else if (farmController_) {
    BuildingType = BuildingType::Farm;
    ProductionOut = {ProductionInfo{"", farmController_->EstimatedThing(), 1, farmController_->SlotsCount()}};
  } else if (mainPattern_) {
    BuildingType = BuildingType::MainBuilding;
  }
  // Comes after the lookups because Parts() reads them; any earlier it would reach no part.
  SetIsLocked(false);
  SetIsHideaded(false);
}

ThingsPattern* Building::SitePattern() const {
  return buildableConstruction_ ? buildableConstruction_->ThingsPattern() : nullptr;
}

// A building without a site has nothing to wait for and counts as built.
bool Building::IsBuilt() const { return !buildableConstruction_ || buildableConstruction_->IsBuilt(); }

bool Building::BuiltByDefault() const { return !buildableConstruction_ || buildableConstruction_->BuiltByDefault(); }

std::vector<std::pair<ThingConfigPtr, int>> Building::RequiredForBuild() const {
  ThingsPattern* pattern = SitePattern();
  return pattern ? pattern->NodesEstimatedCount() : std::vector<std::pair<ThingConfigPtr, int>>{};
}

// Points into the pattern's own data, so the result must not outlive the pattern.
const std::vector<ThingsPattern::KindNodes>* Building::NodesMap() const {
  ThingsPattern* pattern = SitePattern();
  return pattern ? &pattern->NodesMap() : nullptr;
}

std::string Building::BuildingName() const {
  if (factoryController_ && factoryController_->Config()) return factoryController_->Config()->FactoryName;
  if (farmController_) return farmController_->FarmName();
  return defaultBuildingName;
}

std::string Building::BuildingIcon() const {
  if (factoryController_ && factoryController_->Config()) return factoryController_->Config()->FactoryIcon;
  if (farmController_) return farmController_->FarmIcon();
  return defaultBuildingIcon;
}

// The main pattern is left out, so locking and hiding do not reach it from here.
std::vector<ILockable*> Building::Parts() const {
  std::vector<ILockable*> parts;
  if (buildableConstruction_) parts.push_back(buildableConstruction_.get());
  if (factoryController_) parts.push_back(factoryController_.get());
  if (farmController_) parts.push_back(farmController_.get());
  return parts;
}

void Building::SetIsLocked(bool value) {
  isLocked_ = value;
  for (ILockable* part : Parts()) part->SetIsLocked(value);
}

void Building::SetIsHideaded(bool value) {
  isHideaded_ = value;
  for (ILockable* part : Parts()) part->SetIsHideaded(value);
}

}  // namespace by
