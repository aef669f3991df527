#pragma once
// The reward showcase: a stand far above the play area that holds one model at a time (a boost's item, a
// reward) for the reward panels' own camera. One per scene: the first use makes it from its template
// unless the scene has one.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/resources.h"

namespace by {

class UnlockableCameraBlock : public Behaviour {
 public:
  static constexpr float Y_POSITION = 100;
  static constexpr const char* RESOURCES_UNLOCKABLE_CAMERA_PATH = "UnlockableCameraBlock";

  Ref<GameObject> unlockableItemVisualTransform;  // where the model stands; this object when unset

  template <class D> static void Describe(D& d) {
    d("unlockableItemVisualTransform", &UnlockableCameraBlock::unlockableItemVisualTransform);
  }

  // The scene's showcase, made at (0, Y_POSITION, 0) from its template when there is none; null only
  // when the template is missing.
  static UnlockableCameraBlock* Instance();

  // Shows the template's model in place of the one shown; the same model again is kept as it is.
  void PutUnlockableObject(const TemplateRef& model);
  GameObject* CurrentUnlockable() const { return currentUnlockable.get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Ref<GameObject> currentUnlockable;
};

}  // namespace by
