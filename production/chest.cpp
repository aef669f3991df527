/*
 * Creates chests from a config and plays out their opening. A touch by a user unit leads to
 * OpenChest, which marks the chest, raises OnOpened and queues one tween sequence: punch, lid,
 * loot, punch, shrink, destroy. The loot goes to the scene's drop item controller.
 */
#include "production/chest.h"

#include <glm/geometric.hpp>

#include "core/user_unit.h"
#include "platform/anim/tween.h"
#include "platform/core/random.h"
#include "platform/core/trace.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "things/drop_item_controller.h"
#include "things/scene_lookup.h"

namespace by {

BY_COMPONENT(Chest);

namespace {
constexpr Vec3 kPunch{0.3f, 0, 0.3f};
constexpr float kPickUpLock = 0.5f;

Tween Punch(Transform& t) { return Tween::PunchScale(t, kPunch, 1, 4, 1); }
}  // namespace

BY_ASSET(ChestConfig);

Chest* ChestConfig::CrateOne(const std::shared_ptr<ChestConfig>& config, Vec3 position, Quat rotation) {
  GameObject* made = config ? Instantiate(config->ChestVisual, position, rotation) : nullptr;
  Chest* chest = made ? made->GetComponent<Chest>() : nullptr;
  if (chest) chest->ChestConfig = config;
  return chest;
}

void Chest::Awake() {
  FindSceneService(dropItemController);
  if (!soundsReceiver) soundsReceiver = gameObject().GetComponent<SoundEventReceiver>();
}

void Chest::OnTriggerEnter(Collider* other) {
  // Testing isOpened here also keeps a second touch from replaying the sound, which OpenChest's
  // own test would not prevent.
  if (isOpened || !other || !other->gameObject().GetComponent<UserUnit>()) return;
  OpenChest();
  PlayChestOpening();
}

void Chest::OpenChest() {
  if (isOpened) return;
  // Set before OnOpened, so a listener that calls OpenChest again returns at once.
  isOpened = true;
  const Vec3 at = transform().position();
  Trace::Event("chest_opened", {{"x", at.x}, {"z", at.z}});
  OnOpened.SafeInvoke(*this);
  Transform& self = transform();
  Sequence s = Tween::NewSequence();
  s.Append(Punch(self));
  if (topTransform) {
    Transform& lid = topTransform->transform();
    s.Append(Tween::LocalRotate(lid, {30 + lid.localRotation().x, 0, 0}, 0.5f).SetEase(Ease::Linear));
  }
  // The callbacks hold a Ref and test it, since the chest may be destroyed while the sequence
  // still runs.
  Ref<Chest> me(this);
  s.AppendCallback([me] {
    if (!me) return;
    me->SpawnItems();
    me->PlayChestOpening();
  });
  s.Append(Punch(self));
  s.Append(Tween::Scale(self, Vec3{1.4f, 1, 1.4f}, 0.4f).SetEase(Ease::Linear));
  s.Append(Tween::Scale(self, Vec3{0.001f}, 0.2f).SetEase(Ease::Linear));
  s.AppendCallback([me] {
    if (me) Destroy(&me->gameObject());
  });
}

void Chest::SpawnItems() {
  // A chest without a config still opens and vanishes, but yields nothing.
  if (!ChestConfig || !dropItemController) return;
  const Vec3 origin = transform().position();
  for (auto& stack : ChestConfig->LootStacks) {
    if (!stack.ThingConfig) continue;
    for (int i = 0; i < stack.ThingsCount; ++i) {
      Vec3 direction{Random::Range(-1.0f, 1.0f), 0, Random::Range(-1.0f, 1.0f)};
      // Normalising puts the targets on a circle of dropRadius: a draw of (0.3, 0, -0.4) becomes
      // (0.6, 0, -0.8), which at radius 2 is 1.2 and -1.6 from the chest. A near-zero draw has no
      // usable direction and stays at the centre.
      direction = glm::length(direction) > 0.00001f ? glm::normalize(direction) : Vec3{0};
      ThingPtr thing = stack.ThingConfig->CrateOne(origin + Vec3{0, 1, 0}, kIdentity);
      dropItemController->AddItem(thing, origin + Vec3{0, 0.5f, 0} + direction * dropRadius, kPickUpLock);
    }
  }
}

void Chest::PlayChestOpening() {
  if (soundsReceiver && chestOpening) soundsReceiver->Play(chestOpening);
}

}  // namespace by
