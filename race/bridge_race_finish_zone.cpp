/*
 * Takes a CharacterController that enters while the game is InGame as the winner, records whether
 * it is the player and then calls FinishLevel. Standing the racers on the pedestals is a separate
 * step, with places counted from 0.
 */
#include "race/bridge_race_finish_zone.h"

#include "core/user_unit.h"
#include "platform/anim/animator.h"
#include "platform/core/registry.h"
#include "platform/core/trace.h"
#include "platform/physics/character_controller.h"
#include "race/in_game_controller_bridge.h"

namespace by {

BY_COMPONENT(BridgeRaceFinishZone);

Transform& BridgeRaceFinishZone::DestinationTransform() const {
  if (!victoryPedestals.empty() && victoryPedestals.front()) return victoryPedestals.front()->transform();
  return const_cast<Transform&>(transform());
}

void BridgeRaceFinishZone::OnTriggerEnter(Collider* other) {
  auto* controller = InGameControllerBase::Find();
  // This state check turns later racers away once the level has left InGame.
  if (!controller || controller->GameState() != GameState::InGame || !other) return;
  auto* mover = other->gameObject().GetComponent<CharacterController>();
  // Another collider on the racer's object does not count; the mover itself has to enter.
  if (!mover || mover != other) return;
  // Both results are stored before FinishLevel, so code run by it can already read them.
  victorious_ = mover;
  isPlayerWin_ = other->gameObject().GetComponent<UserUnit>() != nullptr;
  controller->FinishLevel();
}

void BridgeRaceFinishZone::PlaceOnPedestal(GameObject& racer, int place) {
  if (place < 0 || place >= static_cast<int>(victoryPedestals.size()) || !victoryPedestals[place]) return;
  if (auto* mover = racer.GetComponent<CharacterController>()) mover->SetEnabled(false);
  const Transform& pedestal = victoryPedestals[place]->transform();
  racer.transform().SetPositionAndRotation(pedestal.position(), pedestal.rotation());
  // The animator and the trace count places from 1: place 0 sets Finish to 1.
  if (auto* animator = racer.GetComponentInChildren<Animator>()) animator->SetInteger("Finish", place + 1);
  Trace::Event("racer_finished", {{"racer", racer.name}, {"place", place + 1},
                                  {"player", racer.GetComponent<UserUnit>() != nullptr}});
}

}  // namespace by
