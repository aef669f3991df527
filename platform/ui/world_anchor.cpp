/*
 * Moves UI elements to the screen point of a world object, and fits rectangles to the safe area.
 * UIModule calls Place once the canvases are laid out, and leaves an element's subtree undrawn
 * while behind_ is set.
 */
#include "platform/ui/world_anchor.h"

#include "platform/core/registry.h"
#include "platform/render/data/camera.h"
#include "platform/render/data/screen.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_module.h"

namespace by {

void WorldAnchor::Place() {
  Camera* cam = Camera::main();
  // Without a target or a camera, both the position and behind_ stay as they were.
  if (!target || !cam) return;
  Vec3 p = cam->WorldToScreenPoint(target->transform().position() + worldOffset);
  behind_ = p.z <= 0;
  if (behind_) return;
  Vec2 to(p.x + screenOffset.x, p.y + screenOffset.y);
  if (keepOnScreen) to = KeptOnScreen(to);
  transform().SetPosition({to.x, to.y, transform().position().z});
}

Vec2 WorldAnchor::KeptOnScreen(Vec2 at) const {
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return at;
  Vec3 scale = transform().lossyScale();
  Rect r = rt->rect();
  Vec2 lo = at + r.min() * Vec2(scale.x, scale.y), hi = at + r.max() * Vec2(scale.x, scale.y);
  Vec2 screen(Screen::width(), Screen::height());
  // A point off the screen is not pulled in: the element would point at the wrong place.
  if (at.x < 0 || at.y < 0 || at.x > screen.x || at.y > screen.y) return at;
  for (int axis = 0; axis < 2; ++axis) {
    if (hi[axis] - lo[axis] >= screen[axis]) continue;  // wider than the screen: left as it is
    // An element reaching from -12 to 88 moves by 12, which puts its edge at 0.
    if (lo[axis] < 0) at[axis] -= lo[axis];
    else if (hi[axis] > screen[axis]) at[axis] -= hi[axis] - screen[axis];
  }
  return at;
}

void WorldAnchor::OnEnable() { UIModule::Get().TrackAnchor(this, true); }
void WorldAnchor::OnDisable() { UIModule::Get().TrackAnchor(this, false); }

void SafeArea::Fit() {
  auto* rt = GetOrAddComponent<RectTransform>(&gameObject());
  Rect safe = Screen::safeArea();
  Vec2 screen(Screen::width(), Screen::height());
  // Anchors are fractions of the parent: on a screen 1000 pixels wide, a safe area from 50 to 950
  // gives 0.05 and 0.95. The zero sizeDelta below then adds nothing to that span.
  rt->anchorMin = safe.min() / screen;
  rt->anchorMax = safe.max() / screen;
  rt->sizeDelta = Vec2(0);
  rt->anchoredPosition = Vec2(0);
  rt->pivot = Vec2(0.5f);
}

BY_COMPONENT(WorldAnchor);
BY_COMPONENT(SafeArea);

}  // namespace by
