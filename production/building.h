#pragma once
// How quests and the interface talk about any building: its type, name, icon, what it makes, what it
// still needs, and its lock state, which it passes on to its site, factory and farm.
#include <string>
#include <utility>
#include <vector>

#include "core/interface_ref.h"
#include "platform/core/behaviour.h"
#include "production/building_type.h"
#include "production/ilockable.h"
#include "production/production_info.h"
#include "production/things_pattern.h"

namespace by {

class BuildableConstruction;
class FactoryController;
class IFarmBuilding;
class ThingsPatternZoneBuilder;

class Building : public Behaviour, public ILockable {
 public:
  std::vector<Ref<Building>> dependentBuildings;  // buildings that need this one
  std::string defaultBuildingName = "Building";
  std::string defaultBuildingIcon;
  by::BuildingType BuildingType = BuildingType::Non;
  std::vector<ProductionInfo> ProductionIn;
  std::vector<ProductionInfo> ProductionOut;

  template <class D> static void Describe(D& d) {
    d("dependentBuildings", &Building::dependentBuildings);
    d("defaultBuildingName", &Building::defaultBuildingName);
    d("defaultBuildingIcon", &Building::defaultBuildingIcon);
  }

  const std::vector<Ref<Building>>& DependendBuildings() const { return dependentBuildings; }
  BuildableConstruction* Construction() const { return buildableConstruction_.get(); }
  FactoryController* Factory() const { return factoryController_.get(); }
  ThingsPatternZoneBuilder* MainPattern() const { return mainPattern_.get(); }

  bool IsBuilt() const;
  bool BuiltByDefault() const;
  // Free nodes per kind of the site's pattern; empty without a site.
  std::vector<std::pair<ThingConfigPtr, int>> RequiredForBuild() const;
  // The site pattern's nodes by kind; none without a site.
  const std::vector<ThingsPattern::KindNodes>* NodesMap() const;
  std::string BuildingName() const;
  std::string BuildingIcon() const;

  bool IsLocked() const override { return isLocked_; }
  void SetIsLocked(bool value) override;
  bool IsHideaded() const override { return isHideaded_; }
  void SetIsHideaded(bool value) override;

 protected:
  void Awake() override;

 private:
  ThingsPattern* SitePattern() const;
  std::vector<ILockable*> Parts() const;

  Ref<BuildableConstruction> buildableConstruction_;
  Ref<FactoryController> factoryController_;
  InterfaceRef<IFarmBuilding> farmController_;
  Ref<ThingsPatternZoneBuilder> mainPattern_;
  bool isLocked_ = false;
  bool isHideaded_ = false;
};

}  // namespace by
