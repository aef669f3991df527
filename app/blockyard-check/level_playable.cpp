/*
 * Looks through a built level scene for the objects without which it cannot be played and reports
 * the missing ones. Look walks the whole tree once and gathers flags; CheckLevelPlayable then
 * judges them by the kind of level, a race or one with a main building.
 */
#include "level_playable.h"

#include "core/in_game_controller.h"
#include "core/level_goal.h"
#include "core/user_unit.h"
#include "player/joystick_controller.h"
#include "player/player_movement.h"
#include "player/visible_floating_joystick.h"
#include "race/bridge_race_finish_zone.h"
#include "race/in_game_controller_bridge.h"

namespace by::check {
namespace {

// Flags are only ever raised, so the order in which objects are visited does not matter.
struct Found {
  bool player = false;
  bool joystick = false;
  bool mainBuilding = false;
  bool raceController = false;
  bool finishZone = false;
  bool finish() const { return raceController && finishZone; }
};

Found Look(const std::vector<GameObject*>& roots) {
  Found found;
  for (auto* root : roots)
    root->transform().Visit([&](Transform& t) {
      GameObject& go = t.gameObject();
      // Both components must sit on the same object, whereas the two parts of a race finish may be
      // on different ones.
      if (go.GetComponent<UserUnit>() && go.GetComponent<PlayerMovement>()) found.player = true;
      // The controller alone is not enough: the object it refers to must hold the visible
      // joystick, itself or below it.
      if (auto* controls = go.GetComponent<JoystickController>();
          controls && controls->joystick && controls->joystick->GetComponentInChildren<VisibleFloatingJoystick>(true))
        found.joystick = true;
      if (auto* controller = go.GetComponent<InGameController>(); controller && controller->MainConstruction())
        found.mainBuilding = true;
      if (go.GetComponent<InGameControllerBridge>()) found.raceController = true;
      if (go.GetComponent<BridgeRaceFinishZone>()) found.finishZone = true;
    });
  return found;
}

}  // namespace

void CheckLevelPlayable(const LevelScene& level, Problems& problems) {
  Found found = Look(level.roots);
  if (!found.player) problems.Add(level.scene, "no player: no object with a UserUnit and a PlayerMovement");
  if (!found.joystick) problems.Add(level.scene, "no joystick: no JoystickController showing a VisibleFloatingJoystick");
  // Races return early and are not asked for a main building or a pattern.
  if (level.race) {
    if (!found.finish()) problems.Add(level.scene, "no finish: a race needs an InGameControllerBridge and a BridgeRaceFinishZone");
    return;
  }
  // The pattern is looked at only once a building is found, so a level gets one of these two
  // messages, not both.
  if (!found.mainBuilding)
    problems.Add(level.scene, "no main building: no InGameController whose mainConstruction is a main building");
  else if (!level.mainPattern)
    problems.Add(level.level, "no main building: the level names no mainPattern");
}

}  // namespace by::check
