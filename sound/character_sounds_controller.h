#pragma once
// A character's sounds, one operation per sound, each raising its event on the character's sound player:
// steps and tool swings (from the animation), picking up, putting down and throwing away things, and the
// mining sound of the kind a hit yields.
#include "mining/mining_sounds.h"
#include "platform/core/behaviour.h"
#include "production/building_hooks.h"
#include "sound/sound_event_receiver.h"
#include "things/thing_sounds.h"

namespace by {

class CharacterSoundsController : public Behaviour, public IThingSounds, public IMiningSounds, public IDropItemSound {
 public:
  Ref<SoundEventReceiver> soundsReceiver;  // unset: the one on the same object
  SoundEventPtr footStepsConfig;
  SoundEventPtr itemSwingConfig;
  SoundEventPtr pickItemConfig;
  SoundEventPtr dropItemConfig;
  SoundEventPtr dropToTrashItemConfig;

  template <class D> static void Describe(D& d) {
    d("soundsReceiver", &CharacterSoundsController::soundsReceiver);
    d("footStepsConfig", &CharacterSoundsController::footStepsConfig);
    d("itemSwingConfig", &CharacterSoundsController::itemSwingConfig);
    d("pickItemConfig", &CharacterSoundsController::pickItemConfig);
    d("dropItemConfig", &CharacterSoundsController::dropItemConfig);
    d("dropToTrashItemConfig", &CharacterSoundsController::dropToTrashItemConfig);
  }

  void PlayBrickConfig(const std::shared_ptr<Asset>& soundEvent) override;
  void PlayFootSteps();
  void PlayItemSwing();
  void PlayPickItem() override;
  void PlayDropItem() override;
  void PlayDropToTrash() override;

 protected:
  void Awake() override;

 private:
  void Play(const SoundEventPtr& soundEvent);
};

// On the character's animated figure: the animation's step and swing frames call these by name.
class CharacterAnimationSoundsHelper : public Behaviour {
 public:
  Ref<CharacterSoundsController> soundsController;  // unset: the character's, above the figure

  template <class D> static void Describe(D& d) { d("soundsController", &CharacterAnimationSoundsHelper::soundsController); }
  template <class M> static void Methods(M& m) {
    m("PlayFootSteps", &CharacterAnimationSoundsHelper::PlayFootSteps);
    m("PlayItemSwing", &CharacterAnimationSoundsHelper::PlayItemSwing);
  }

  void PlayFootSteps();
  void PlayItemSwing();

 protected:
  void Awake() override;
};

}  // namespace by
