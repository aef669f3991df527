/*
 * Turns named sound requests into events on a sound player. The operations hand their configured
 * event to the private Play, the one place that tests for a missing player or event, so an unset
 * sound is simply silent. The animation helper relays steps and swings to the controller, which
 * Awake looks up through the parents when none is assigned.
 */
#include "sound/character_sounds_controller.h"

#include "platform/core/registry.h"

namespace by {

BY_COMPONENT(CharacterSoundsController);
BY_COMPONENT(CharacterAnimationSoundsHelper);

void CharacterSoundsController::Awake() {
  if (!soundsReceiver) soundsReceiver = GetComponent<SoundEventReceiver>();
}

void CharacterSoundsController::Play(const SoundEventPtr& soundEvent) {
  if (soundsReceiver && soundEvent) soundsReceiver->Play(soundEvent);
}

void CharacterSoundsController::PlayBrickConfig(const std::shared_ptr<Asset>& soundEvent) {
  // An asset of another type casts to null, which Play ignores.
  Play(std::dynamic_pointer_cast<SoundEventConfig>(soundEvent));
}
void CharacterSoundsController::PlayFootSteps() { Play(footStepsConfig); }
void CharacterSoundsController::PlayItemSwing() { Play(itemSwingConfig); }
void CharacterSoundsController::PlayPickItem() { Play(pickItemConfig); }
void CharacterSoundsController::PlayDropItem() { Play(dropItemConfig); }
void CharacterSoundsController::PlayDropToTrash() { Play(dropToTrashItemConfig); }

void CharacterAnimationSoundsHelper::Awake() {
  if (!soundsController) soundsController = gameObject().GetComponentInParent<CharacterSoundsController>();
}

void CharacterAnimationSoundsHelper::PlayFootSteps() {
  if (soundsController) soundsController->PlayFootSteps();
}
void CharacterAnimationSoundsHelper::PlayItemSwing() {
  if (soundsController) soundsController->PlayItemSwing();
}

}  // namespace by
