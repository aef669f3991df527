/*
 * Sorts whatever falls in by its components: an object without a CharacterController is ignored,
 * one with a UserUnit is the player and leads to a restart, and another is a bot that leaves the
 * race. For a bot the ground slots are recoloured first, then its backpack is emptied and the
 * object switched off.
 */
#include "race/bridge_race_death_zone.h"

#include "core/game.h"
#include "core/levels_controller.h"
#include "core/user_unit.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/random.h"
#include "platform/core/registry.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"
#include "platform/physics/character_controller.h"
#include "race/bridge_main_camera.h"
#include "race/ground_item_controller.h"
#include "race/racer_colour.h"
#include "things/scene_lookup.h"
#include "things/things_position_manager.h"

namespace by {

BY_COMPONENT(BridgeRaceDeathZone);

void BridgeRaceDeathZone::Awake() { FindSceneService(groundItems_); }

void BridgeRaceDeathZone::OnTriggerEnter(Collider* other) {
  if (!other || !other->gameObject().GetComponent<CharacterController>()) return;
  if (other->gameObject().GetComponent<UserUnit>()) return PlayerFell();
  BotFell(other->gameObject());
}

void BridgeRaceDeathZone::PlayerFell() {
  // Touching the trigger again must not trace a second fall or restart the level twice.
  if (playerFell_) return;
  playerFell_ = true;
  Trace::Event("racer_fell", {{"player", true}});
  // The race camera's guide points hang on the player and have to be detached; a plain camera just
  // lets go of its targets.
  if (auto* race = virtualCamera ? virtualCamera->GetComponent<BridgeMainCamera>() : nullptr) {
    race->StopAndDetach();
  } else if (virtualCamera) {
    virtualCamera->follow.reset();
    virtualCamera->lookAt.reset();
  }
  if (restartPanel) return restartPanel->SetActive(true);
  if (Game::initialized()) Game::LevelsController().RestartLevel();
}

void BridgeRaceDeathZone::BotFell(GameObject& bot) {
  Trace::Event("racer_fell", {{"player", false}, {"racer", bot.name}});
  auto* pack = bot.GetComponent<BackPackController>();
  if (pack && groundItems_) {
    // Stays null, and is passed on as null, when no player with a backpack is found.
    ThingConfig* playerColour = nullptr;
    if (auto* player = FindObjectOfType<UserUnit>())
      if (auto* playerPack = player->gameObject().GetComponent<BackPackController>()) playerColour = RacerColour(*playerPack);
    groundItems_->ReplaceAll(RacerColour(*pack), playerColour);
  }
  auto* mover = FindObjectOfType<ThingsPositionManager>();
  // The loop ends because GetAnyThing takes the block out of the backpack.
  while (pack && !pack->IsEmpty()) {
    ThingPtr thing = pack->GetAnyThing(nullptr);
    // One random time serves both the flight and the delayed destruction, so a block does not
    // vanish halfway.
    float time = Random::Range(0.3f, 0.6f);
    ThingsPositionManager::FlyOrPlace(mover, thing, nullptr, thing->Position(), Vec3(0), Vec3(0), time, false);
    thing->Destroy(time);
  }
  bot.SetActive(false);
  if (deathCommentPanel) deathCommentPanel->SetActive(true);
}

}  // namespace by
