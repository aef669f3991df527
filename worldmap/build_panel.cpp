/*
 * Reveals the build button with a pop and, on its press, moves the level sequence on. The press
 * completes the current level only when that is the map and also the level the sequence wants;
 * either way the next level is then loaded.
 */
#include "worldmap/build_panel.h"

#include "core/game.h"
#include "core/levels_controller.h"
#include "platform/anim/tween.h"
#include "platform/core/game_object.h"
#include "platform/core/registry.h"
#include "platform/core/trace.h"
#include "worldmap/map_level_reports.h"

namespace by {

void BuildPanel::ShowBuildButton() {
  if (showBuildButtonAnimator) showBuildButtonAnimator->Play("Show", 0);
  if (!buildButton) return;
  buildButton->SetActive(true);
  Transform& t = buildButton->transform();
  t.SetLocalScale(Vec3(0.6f));
  Tween::Scale(t, Vec3(1), 0.3f).SetEase(Ease::OutBack).SetUpdate(true);
}

void BuildPanel::LoadNextLevel() {
  LevelsController& levels = Game::LevelsController();
  const LevelInfoRef& current = levels.Current();
  bool completes = current && current->GameType == GameType::MapMeta && current == levels.GetDesiredLevelInfo();
  Trace::Event("map_build", {{"completes", completes}});
  if (completes) {
    // Reported before CompleteCurrent, because the report reads the current level's index and
    // name.
    MapLevelReports::Completed();
    levels.CompleteCurrent();
  }
  levels.LoadNext();
  if (soundReceiver && soundConfig) soundReceiver->Play(soundConfig);
}

BY_COMPONENT(BuildPanel);

}  // namespace by
