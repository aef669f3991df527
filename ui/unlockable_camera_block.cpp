/*
 * Finds or makes the single showcase and swaps the model on its stand. The shared reference is
 * filled by Awake, not by Instance itself, so a showcase already in the scene and one made from
 * the template register the same way.
 */
#include "ui/unlockable_camera_block.h"

#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"

namespace by {

BY_COMPONENT(UnlockableCameraBlock);

namespace {
Ref<UnlockableCameraBlock> instance;
}  // namespace

UnlockableCameraBlock* UnlockableCameraBlock::Instance() {
  if (instance) return instance.get();
  TemplateRef showcase = Resources::LoadTemplate(RESOURCES_UNLOCKABLE_CAMERA_PATH);
  if (!showcase) return nullptr;
  GameObject* go = Instantiate(showcase, Vec3(0, Y_POSITION, 0), kIdentity);
  if (!go->GetComponent<UnlockableCameraBlock>())
    Log::Error("UnlockableCameraBlock: its template has no UnlockableCameraBlock");
  return instance.get();
}

void UnlockableCameraBlock::Awake() {
  transform().SetPosition(Vec3(0, Y_POSITION, 0));
  instance = this;
}

void UnlockableCameraBlock::OnDestroy() {
  // Another showcase may have taken the reference since, and it must then stay.
  if (instance.get() == this) instance = nullptr;
}

void UnlockableCameraBlock::PutUnlockableObject(const TemplateRef& model) {
  if (!model) return;
  if (currentUnlockable && currentUnlockable->name == model->name()) return;
  if (currentUnlockable) Destroy(currentUnlockable.get());
  Transform* stand = unlockableItemVisualTransform ? &unlockableItemVisualTransform->transform() : &transform();
  GameObject* shown = Instantiate(model, stand);
  // The next call compares this name with its template's, so the two must match.
  shown->name = model->name();
  currentUnlockable = shown;
}

}  // namespace by
