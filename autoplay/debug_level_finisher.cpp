/*
 * Drives levels to their end without play, one step per Update chosen from the controller's state.
 * It starts a waiting race with a touch, finishes a level once its time in game is up, then taps
 * continue. A scene without an in-game controller is handled as a world map, where the build
 * button is tapped instead. The timer and the two flags belong to the current scene and are
 * cleared when the active scene id changes.
 */
#include "autoplay/debug_level_finisher.h"

#include <memory>

#include "autoplay/screen_reading.h"
#include "worldmap/world_map_buildings_controller.h"
#include "core/in_game_controller_base.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/ui/button.h"
#include "race/in_game_controller_bridge.h"
#include "platform/ui/rect_transform.h"
#include "ui/base_rewarded_finish_panel.h"
#include "ui/game_ui_controller.h"

namespace by {

BY_COMPONENT_ADDED_BY_CODE(DebugLevelFinisher);

namespace {
constexpr double kStartTouchSeconds = 0.2;  // how long the touch that starts a race is held
}  // namespace

DebugLevelFinisher* DebugLevelFinisher::Enable(float finishAfterSeconds) {
  GameObject* go = World::Get().CreateObject("[DebugLevelFinisher]");
  // Keeps the object through scene loads, so one Enable serves the whole run.
  World::Get().DontDestroyOnLoad(go);
  auto* finisher = go->AddComponent<DebugLevelFinisher>();
  finisher->finishAfter = finishAfterSeconds;
  return finisher;
}

void DebugLevelFinisher::Update() {
  // Without this reset, pressed_ left from the last scene would block the next continue or build
  // tap.
  if (World::Get().activeSceneId() != sceneId_) {
    sceneId_ = World::Get().activeSceneId();
    inGameSince_ = -1;
    pressed_ = false;
    touched_ = false;
  }
  auto* controller = InGameControllerBase::Find();
  if (!controller) return PassMap();
  if (controller->GameState() == GameState::PrepareGame && dynamic_cast<InGameControllerBridge*>(controller)) {
    TouchToStart();
  } else if (controller->GameState() == GameState::InGame) {
    // Negative means the clock has not started. In game at second 12 with finishAfter 5, the level
    // is finished in the first update at 17 or later.
    if (inGameSince_ < 0) inGameSince_ = Time::time();
    if (Time::time() - inGameSince_ >= finishAfter) {
      Trace::Event("debug_finish", {{"scene", World::Get().activeSceneName()}});
      controller->FinishLevel();
    }
  } else if (controller->GameState() == GameState::Finished && !pressed_) {
    PressContinueWhenShown();
  }
}

void DebugLevelFinisher::PassMap() {
  auto* map = World::Get().FindObjectOfType<WorldMapBuildingsController>();
  if (!map || pressed_) return;
  // The map borrows the level's clock, counting from the first update that finds it.
  if (inGameSince_ < 0) inGameSince_ = Time::time();
  Vec2 center;
  if (Time::time() - inGameSince_ < finishAfter || !screen::ButtonCenter("BuildButton", center)) return;
  Tap(center);
}

void DebugLevelFinisher::Tap(Vec2 center) {
  auto script = std::make_shared<ScriptedInput>();
  script->Tap(0, kMousePointer, center);
  Input::Get().Play(script);
  // Shared by continue and build: one tap per scene, with no second try.
  pressed_ = true;
  Trace::Event("debug_continue", {{"x", center.x}, {"y", center.y}});
}

// A race waits for a touch before it starts.
void DebugLevelFinisher::TouchToStart() {
  if (touched_) return;
  // Set before the touch plays, because the state may stay PrepareGame for several updates and
  // each would queue another touch.
  touched_ = true;
  Vec2 center = Input::Get().screenSize() * 0.5f;
  auto script = std::make_shared<ScriptedInput>();
  script->PointerDown(0, kMousePointer, center).PointerUp(kStartTouchSeconds, kMousePointer, center);
  Input::Get().Play(script);
}

void DebugLevelFinisher::PressContinueWhenShown() {
  auto* ui = GameUIController::Instance();
  auto* panel = ui ? ui->FinishPanel() : nullptr;
  if (!panel || !panel->proceedGroup) return;
  GameObject& button = panel->proceedGroup->gameObject();
  // Waits until the group has fully faded in; pressed_ stays false meanwhile, so the next update
  // checks again.
  if (!button.activeInHierarchy() || panel->proceedGroup->alpha < 1 || !button.GetComponent<Button>()) return;
  Vec3 corners[4];
  GetOrAddComponent<RectTransform>(&button)->GetWorldCorners(corners);
  // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 40) and (300, 100)
  // give (200, 70).
  Tap((Vec2(corners[0]) + Vec2(corners[2])) * 0.5f);
}

}  // namespace by
