/*
 * Creates interface elements that follow world objects and removes them with their targets.
 * AddElement attaches a WorldAnchor and records the pair; LateUpdate destroys an element whose
 * target is gone, and RemoveElement serves callers that finish earlier.
 */
#include "ui/ui_object_infos_panel.h"

#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "platform/ui/world_anchor.h"

namespace by {

BY_COMPONENT(UiObjectInfosPanel);

GameObject* UiObjectInfosPanel::AddElement(const TemplateRef& element, Transform* target, bool overlayJoystick) {
  if (!element || !target) return nullptr;
  Transform* parent =
      overlayJoystick && joystickOverlayTransform ? &joystickOverlayTransform->transform() : &transform();
  GameObject* created = Instantiate(element, parent);
  if (!created) return nullptr;
  // The UI phase places anchors after the cameras moved, so the element never lags a frame behind.
  auto* anchor = GetOrAddComponent<WorldAnchor>(created);
  anchor->target = &target->gameObject();
  // Placing it now gives the element its position before the next UI phase.
  anchor->Place();
  trackedElements_.push_back({created, &target->gameObject()});
  return created;
}

void UiObjectInfosPanel::RemoveElement(GameObject* element) {
  std::erase_if(trackedElements_, [element](const TrackedElement& t) { return t.Element == element || !t.Element; });
  if (element) World::Get().Destroy(element);
}

void UiObjectInfosPanel::LateUpdate() {
  std::erase_if(trackedElements_, [](const TrackedElement& t) {
    // While the target lives, an entry is dropped only if its element was already destroyed
    // elsewhere.
    if (t.Target) return !t.Element;
    if (t.Element) World::Get().Destroy(t.Element.get());
    return true;
  });
}

}  // namespace by
