#include "platform/ui/world_anchor.h"

#include "platform/core/registry.h"
#include "platform/render/data/camera.h"
#include "platform/render/data/screen.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_module.h"

namespace by {

void WorldAnchor::Place() {
  Camera* cam = Camera::main();
  if (!target || !cam) return;
  Vec3 p = cam->WorldToScreenPoint(target->transform().position() + worldOffset);
  behind_ = p.z <= 0;
  if (behind_) return;
  Vec3 at = transform().position();
  transform().SetPosition({p.x + screenOffset.x, p.y + screenOffset.y, at.z});
}

void WorldAnchor::OnEnable() { UIModule::Get().TrackAnchor(this, true); }
void WorldAnchor::OnDisable() { UIModule::Get().TrackAnchor(this, false); }

void SafeArea::Fit() {
  auto* rt = GetOrAddComponent<RectTransform>(&gameObject());
  Rect safe = Screen::safeArea();
  Vec2 screen(Screen::width(), Screen::height());
  rt->anchorMin = safe.min() / screen;
  rt->anchorMax = safe.max() / screen;
  rt->sizeDelta = Vec2(0);
  rt->anchoredPosition = Vec2(0);
  rt->pivot = Vec2(0.5f);
}

BY_COMPONENT(WorldAnchor);
BY_COMPONENT(SafeArea);

}  // namespace by
