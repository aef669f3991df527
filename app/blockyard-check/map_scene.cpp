/*
 * Walks the objects of a built world-map scene once, noting the parts it needs and the levels its
 * buildings stand for, then reports what is absent. The second pass goes the other way, from the
 * game biomes' levels to the buildings, so it relies on the finished walk.
 */
#include "map_scene.h"

#include <set>

#include "worldmap/back_event_trigger.h"
#include "worldmap/meta_game_ui.h"
#include "worldmap/world_map_building.h"
#include "worldmap/world_map_buildings_controller.h"

namespace by::check {

void CheckMapScene(const LevelScene& map, const std::vector<BiomInfo>& gameBioms, Problems& problems) {
  bool controller = false, background = false, buildPanel = false;
  // Levels are matched by address: a building covers a level only when both refer to the same
  // LevelInfo object.
  std::set<const LevelInfo*> shown;
  for (auto* root : map.roots)
    root->transform().Visit([&](Transform& t) {
      GameObject& go = t.gameObject();
      if (go.GetComponent<WorldMapBuildingsController>()) controller = true;
      if (go.GetComponent<BackEventTrigger>()) background = true;
      if (auto* ui = go.GetComponent<MetaGameUI>(); ui && ui->buildPanel) buildPanel = true;
      auto* building = go.GetComponent<WorldMapBuilding>();
      if (!building) return;
      // A building that fails this test is reported and not added to shown, so its level can also
      // be reported below.
      if (!building->IsExits())
        problems.Add(map.scene, "map building " + go.name + ": no level with a main pattern");
      else
        shown.insert(building->LevelInfo().get());
    });
  if (!controller) problems.Add(map.scene, "no WorldMapBuildingsController");
  if (!background) problems.Add(map.scene, "no BackEventTrigger: the map cannot be dragged");
  if (!buildPanel) problems.Add(map.scene, "no MetaGameUI with a build panel: the map cannot be left");
  for (auto& biom : gameBioms)
    for (auto& level : biom.Levels)
      if (level && level->GameType == GameType::BuildingGame && level->MainPattern() && !shown.count(level.get()))
        problems.Add(map.scene, "level " + level->name + " has no map building");
}

}  // namespace by::check
