/*
 * Turns the screen's safe area from pixels into offsets for stretched rectangles. On mobile builds
 * the controller polls the area each frame, and on a change stores it, fits its listed rectangles
 * and then raises OnChange. Reverters answer by applying negated offsets, and they read the stored
 * area, so it must be set before the event.
 */
#include "ui/canvas_safe_area.h"

#include "platform/core/registry.h"
#include "platform/ui/rect_transform.h"

namespace by {

BY_COMPONENT(CanvasSafeAreaController);
BY_COMPONENT(CanvasSafeAreaReverter);

SafeAreaOffsets ComputeSafeAreaOffsets(const Rect& safe, Vec2 screen, float parentWidth) {
  // Interface units per pixel, taken from the width and used on both axes. On a 1000 by 2000
  // screen with a parent 500 wide the scale is 0.5, so margins of 100 pixels at bottom and top
  // give offsets of 50 and -50.
  float w = screen.x > 0 ? parentWidth / screen.x : 0;
  SafeAreaOffsets o;
  o.offsetMin = {safe.min().x * w, safe.min().y * w};
  o.offsetMax = {-(screen.x - safe.max().x) * w, -(screen.y - safe.max().y) * w};
  return o;
}

// With anchors on the parent's corners, the size is relative to the parent. Offsets of 50 and -50
// give a sizeDelta of -100, and a pivot of 0.5 puts the position at 0.
void SetOffsets(RectTransform& rect, Vec2 offsetMin, Vec2 offsetMax) {
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = offsetMax - offsetMin;
  rect.anchoredPosition = offsetMin + rect.sizeDelta * rect.pivot;
}

bool CanvasSafeAreaController::IsMobilePlatform() {
#ifdef __EMSCRIPTEN__
  return true;  // the browser build is the phone build
#else
  return false;
#endif
}

void CanvasSafeAreaController::Update() {
  if (!IsMobilePlatform()) return;
  Rect safe = Screen::safeArea();
  if (safe == lastSafeArea_) return;
  Apply(safe);
  OnChange.SafeInvoke();
}

namespace {

// The parent's width in interface units. A parent that was never laid out (a panel not opened yet) spans
// its nearest laid-out ancestor, as the full-screen panels that hold safe areas do.
float ParentWidth(const RectTransform& rect, float screenWidth) {
  // The climb ends with the screen width at the first ancestor that has no RectTransform, or at
  // the root.
  for (Transform* t = rect.transform().parent(); t; t = t->parent()) {
    auto* parentRect = t->gameObject().GetComponent<RectTransform>();
    if (!parentRect) return screenWidth;
    if (parentRect->rect().width > 0) return parentRect->rect().width;
  }
  return screenWidth;
}

}  // namespace

void CanvasSafeAreaController::Apply(const Rect& safe) {
  lastSafeArea_ = safe;
  Vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  for (auto& r : safeAreas) {
    if (!r) continue;
    auto o = ComputeSafeAreaOffsets(safe, screen, ParentWidth(*r, screen.x));
    SetOffsets(*r, o.offsetMin, o.offsetMax);
  }
}

void CanvasSafeAreaReverter::Start() {
  scaler = GetComponentInParent<CanvasSafeAreaController>();
  if (!scaler) return;
  subscription = scaler->OnChange.Subscribe(this, [this] { Apply(); });
  // Catches up with an area the controller applied before this object subscribed.
  Apply();
}

void CanvasSafeAreaReverter::OnDestroy() { subscription.Unsubscribe(); }

void CanvasSafeAreaReverter::Apply() {
  auto* rect = GetComponent<RectTransform>();
  if (!rect || !scaler) return;
  Vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  auto* parent = transform().parent();
  auto* parentRect = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
  float parentWidth = parentRect ? parentRect->rect().width : screen.x;
  auto o = ComputeSafeAreaOffsets(scaler->lastSafeArea(), screen, parentWidth);
  SetOffsets(*rect, -o.offsetMin, -o.offsetMax);
}

}  // namespace by
