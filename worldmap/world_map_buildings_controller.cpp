/*
 * Sets up the world map for the player's current level and plays the reveal of newly passed
 * buildings. Start gives each building its level number, rebuilds those already passed and places
 * the camera. It then compares their count with the saved one. When the count has grown, the
 * newest group is hidden and Reveal brings it in, moves the camera on and hands control back
 * through BuildButtonAfter. Otherwise the camera goes straight to the next site and the build
 * panel is enabled at once.
 */
#include "worldmap/world_map_buildings_controller.h"

#include <algorithm>
#include <climits>

#include "core/game.h"
#include "core/levels_controller.h"
#include "core/player_data.h"
#include "platform/anim/tween.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"
#include "worldmap/camera_zoom_from_ui.h"
#include "worldmap/map_level_reports.h"
#include "worldmap/meta_game_ui.h"
#include "worldmap/slide_move_camera.h"
#include "worldmap/ui_map_biom_income_panel.h"
#include "worldmap/world_map_building.h"

namespace by {

void WorldMapBuildingsController::Awake() {
  uiMapBiomIncomePanel = FindObjectOfType<UiMapBiomIncomePanel>(true);
  metaGameUI = FindObjectOfType<MetaGameUI>(true);
}

// In Start, so that every building woke first; the income areas start after this.
void WorldMapBuildingsController::Start() {
  LevelsController& levels = Game::LevelsController();
  int current = Game::PlayerData().CurrentLevelIndex();
  if (levels.Current() && levels.Current()->GameType == GameType::MapMeta) MapLevelReports::Started();
  saveController.Load();
  int biom = levels.GetActiveBiomIndex(current);
  for (auto& marker : biomsOpenControllers)
    if (marker) marker->Initialize(biom);

  std::vector<WorldMapBuilding*> all = FindObjectsOfType<WorldMapBuilding>(true);
  // Finds go in hierarchy order: the sibling order of the scene file.
  for (WorldMapBuilding* building : all) Decide(*building, current);
  std::vector<WorldMapBuilding*> built;
  // Decide must have run for all buildings by now, as being active is what marks one as passed.
  // Rebuild follows before any middle is read for the camera.
  for (WorldMapBuilding* building : all)
    if (building->IsActive()) built.push_back(building);
  for (WorldMapBuilding* building : built) building->Rebuild();
  // Several buildings can share a level; a stable sort keeps those in hierarchy order.
  std::stable_sort(built.begin(), built.end(),
                   [](WorldMapBuilding* a, WorldMapBuilding* b) { return a->LevelId() < b->LevelId(); });

  if (built.empty()) {
    auto first = std::find_if(all.begin(), all.end(), [](WorldMapBuilding* b) { return b->LevelId() == 0; });
    // Nothing has been rebuilt in this case, so the middle is simply the building's anchor.
    if (first != all.end()) PutCamera((*first)->MiddlePosition());
    return EnableBuildButton();
  }
  auto newestIt = std::find_if(built.begin(), built.end(), [&](WorldMapBuilding* b) { return b->LevelId() == current - 1; });
  // The level just passed may have no building on the map; the built one with the highest level
  // then stands in.
  WorldMapBuilding* newest = newestIt != built.end() ? *newestIt : built.back();
  PutCamera(newest->MiddlePosition());
  if (current - 1 < 0) return EnableBuildButton();

  // With current at 3 and one building each for levels 0, 1 and 2 the count is 3; a saved count of
  // 2 starts the reveal, a saved 3 does not.
  int count = static_cast<int>(std::count_if(built.begin(), built.end(), [&](WorldMapBuilding* b) { return b->LevelId() <= current - 1; }));
  std::optional<Vec3> next;
  int nextId = INT_MAX;
  for (WorldMapBuilding* building : all)
    if (building->LevelId() >= current && building->LevelId() < nextId) {
      // Keeps the lowest level from current upwards, so levels without a building are passed over.
      // None left means there is no next site.
      nextId = building->LevelId();
      next = building->MiddlePosition();
    }

  if (count > saveController.OpenedBuildingsCount()) {
    SetCamerasEnabled(false);
    for (WorldMapBuilding* building : built)
      if (building->LevelId() == newest->LevelId()) {
        group_.push_back(building);
        // Scaled to nothing now, or the finished building would be seen during the wait before
        // Show.
        building->Hide();
      }
    revealing_ = true;
    Trace::Event("map_reveal", {{"levelId", newest->LevelId()}, {"buildings", group_.size()}, {"built", count}});
    StartCoroutine(Reveal(next));
    // Recorded as the reveal starts, not when it ends.
    saveController.SetOpenedBuildingsCount(count);
    return;
  }
  if (next) PutCamera(*next);
  EnableBuildButton();
}

void WorldMapBuildingsController::Decide(WorldMapBuilding& building, int current) {
  if (!building.IsExits()) return building.Deactivate();
  int index = 0;
  for (const BiomInfoRef& biom : Game::LevelsController().GameBioms())
    for (const LevelInfoRef& level : biom->Levels) {
      if (level == building.LevelInfo()) {
        // The index runs on across bioms: with five levels in the first, the third level of the
        // second gets 5 + 2 = 7. It stands once current is 8. The number is set before Deactivate
        // because that raises OnChange, whose listeners may read it.
        building.SetLevelId(index);
        if (index >= current) building.Deactivate();
        return;
      }
      ++index;
    }
  building.Deactivate();
}

void WorldMapBuildingsController::PutCamera(Vec3 middle) {
  if (cameraAnchor) cameraAnchor->transform().SetPosition(middle + cameraOffset);
}

void WorldMapBuildingsController::EnableBuildButton() {
  if (metaGameUI) metaGameUI->EnableBuildPanel();
}

void WorldMapBuildingsController::SetCamerasEnabled(bool on) {
  if (slideCamera) slideCamera->SetEnabled(on);
  if (zoomCamera) zoomCamera->SetEnabled(on);
}

// The waits and the camera tween run in real time, so a changed game time scale does not stall the
// reveal. The group must be filled and hidden before this starts.
Routine WorldMapBuildingsController::Reveal(std::optional<Vec3> next) {
  if (uiMapBiomIncomePanel) uiMapBiomIncomePanel->HideAll();
  co_await WaitRealSeconds(kBeforeShow);
  for (WorldMapBuilding* building : group_) building->Show();
  co_await WaitRealSeconds(kBeforeSalute);
  if (salutFx) salutFx->Play();
  if (soundReceiver && salutSoundConfig) soundReceiver->Play(salutSoundConfig);
  // With no site to travel to, the camera stays on the new building and the button follows after
  // its own delay.
  if (!next || !cameraAnchor) {
    StartCoroutine(BuildButtonAfter(kLastSiteButtonDelay));
    co_return;
  }
  co_await WaitRealSeconds(kBeforeTravel);
  Tween::Move(cameraAnchor->transform(), *next + cameraOffset, kTravelSeconds)
      .SetEase(Ease::InOutQuad)
      .SetUpdate(true)
      .OnComplete([this] { StartCoroutine(BuildButtonAfter(kAfterTravelButtonDelay)); });
}

// Both endings of the reveal come through here, the one place that switches the cameras back on
// and undoes HideAll. An ending that skipped it would leave the map without panning and without
// its income panel.
Routine WorldMapBuildingsController::BuildButtonAfter(double seconds) {
  co_await WaitRealSeconds(seconds);
  revealing_ = false;
  if (metaGameUI) metaGameUI->ShowBuildPanelButton();
  SetCamerasEnabled(true);
  if (uiMapBiomIncomePanel) uiMapBiomIncomePanel->ShowAll();
}

BY_COMPONENT(WorldMapBuildingsController);

}  // namespace by
