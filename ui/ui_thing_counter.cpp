#include "ui/ui_thing_counter.h"

#include <string>

#include "platform/core/registry.h"

namespace by {

BY_COMPONENT(UiThingCounter);

void UiThingCounter::SetThing(ThingConfigPtr kind) {
  thing_ = std::move(kind);
  if (!iconImage || !thing_ || thing_->Icon.empty()) return;
  iconImage->sprite = thing_->Icon;
  iconImage->preserveAspect = true;  // fits the icon's box whatever the picture's shape
}

void UiThingCounter::SetCount(int count) {
  if (count == count_) return;
  count_ = count;
  if (counterText) counterText->SetText(std::to_string(count));
}

void UiThingCounter::OnEnable() {
  // It grows in, then wobbles once to catch the eye.
  Transform& t = transform();
  t.SetLocalScale(Vec3(0));
  appear_.Kill();
  Ref<UiThingCounter> self(this);
  appear_ = Tween::Scale(t, 1.0f, kAppearSeconds).OnComplete([self] {
    if (self) self->appear_ = Tween::PunchScale(self->transform(), Vec3(0.2f), 3, 3, 1);
  });
}

void UiThingCounter::OnDisable() { appear_.Kill(); }

}  // namespace by
