#pragma once
// The level's UI elements glued to points of the world (what a site still needs, production bars, the
// rewarded buttons over objects). Elements live under this panel, drawn below the joystick, or under the
// joystick overlay parent, drawn above it; each follows its target until the target goes.
#include <vector>

#include "platform/core/behaviour.h"
#include "production/building_hooks.h"

namespace by {

class UiObjectInfosPanel : public Behaviour, public IObjectInfosPanel {
 public:
  struct TrackedElement {
    Ref<GameObject> Element;
    Ref<GameObject> Target;
  };

  Ref<GameObject> joystickOverlayTransform;  // elements that must stay above the joystick; this panel when empty

  template <class D> static void Describe(D& d) {
    d("joystickOverlayTransform", &UiObjectInfosPanel::joystickOverlayTransform);
  }

  GameObject* AddElement(const TemplateRef& element, Transform* target, bool overlayJoystick) override;
  void RemoveElement(GameObject* element) override;
  const std::vector<TrackedElement>& TrackedElements() const { return trackedElements_; }

 protected:
  void LateUpdate() override;

 private:
  std::vector<TrackedElement> trackedElements_;
};

}  // namespace by
