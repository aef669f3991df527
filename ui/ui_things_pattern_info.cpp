/*
 * Keeps one board in the shared world-info panel for as long as this component is enabled.
 * Enabling and starting both lead to the same attach step, which does nothing once a board is
 * held, and disabling gives the board back.
 */
#include "ui/ui_things_pattern_info.h"

#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "production/things_pattern.h"
#include "ui/ui_things_pattern_info_element.h"

namespace by {

BY_COMPONENT(UiThingsPatternInfo);

Transform& UiThingsPatternInfo::TargetTransform() {
  if (targetTransform) return targetTransform->transform();
  // A point of its own: moving it must never move the building itself.
  if (!ownTarget_) ownTarget_ = World::Get().CreateObject("InfoTarget", &transform());
  return ownTarget_->transform();
}

void UiThingsPatternInfo::TrySetTargetTransformPosition(Vec3 point) {
  if (!manualTargetTransform) TargetTransform().SetPosition(point);
}

void UiThingsPatternInfo::OnEnable() { Attach(); }

void UiThingsPatternInfo::OnDisable() {
  if (element_ && panel_) panel_->RemoveElement(&element_->gameObject());
  // Forgetting the board lets the next enable attach a fresh one, because Attach stops while
  // element_ is set.
  element_.reset();
}

void UiThingsPatternInfo::Start() { Attach(); }

void UiThingsPatternInfo::Attach() {
  if (!panel_) panel_ = FindObjectOfType<IObjectInfosPanel>();
  if (!panel_ || element_) return;
  GameObject* made = panel_->AddElement(elementPrefab, &TargetTransform(), false);
  element_ = made ? made->GetComponentInChildren<UiThingsPatternInfoElement>(true) : nullptr;
  if (element_) element_->SetPattern(targetPattern.get());
}

}  // namespace by
