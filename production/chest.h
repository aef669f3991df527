#pragma once
// A chest in the level: the player's character walking into it bursts it open, its loot scatters on the
// ground around it, and it is gone about three seconds later.
#include <memory>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "production/chest_config.h"
#include "sound/sound_event_receiver.h"

namespace by {

class DropItemController;

class Chest : public Behaviour {
 public:
  float dropRadius = 2;
  Ref<GameObject> topTransform;            // the lid
  Ref<SoundEventReceiver> soundsReceiver;  // the object's own when unset
  SoundEventPtr chestOpening;
  std::shared_ptr<by::ChestConfig> ChestConfig;  // set by the config that made it

  template <class D> static void Describe(D& d) {
    d("dropRadius", &Chest::dropRadius, Range{0, 100});
    d("topTransform", &Chest::topTransform);
    d("soundsReceiver", &Chest::soundsReceiver);
    d("chestOpening", &Chest::chestOpening);
  }

  Event<Chest&> OnOpened;  // once

  bool IsOpened() const { return isOpened; }
  // Nothing when already open.
  void OpenChest();
  void SpawnItems();
  void PlayChestOpening();

 protected:
  void Awake() override;
  void OnTriggerEnter(Collider* other) override;

 private:
  bool isOpened = false;
  Ref<DropItemController> dropItemController;
};

}  // namespace by
