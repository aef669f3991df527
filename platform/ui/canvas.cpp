/*
 * Works out the scale of a canvas and what an object inherits from the objects above it. The scale
 * comes from a CanvasScaler on the canvas's own object and applies to overlay canvases only. The
 * root canvas and the group state are found by walking up the parents on each call, with nothing
 * cached, so they follow a change of parent at once.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/registry.h"
#include "platform/render/data/screen.h"
#include "platform/ui/ui_module.h"

namespace by {

const std::vector<std::pair<RenderMode, const char*>>* EnumNames<RenderMode>::Get() {
  static const std::vector<std::pair<RenderMode, const char*>> names = {
      {RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"}, {RenderMode::WorldSpace, "WorldSpace"}};
  return &names;
}

const std::vector<std::pair<ScaleMode, const char*>>* EnumNames<ScaleMode>::Get() {
  static const std::vector<std::pair<ScaleMode, const char*>> names = {
      {ScaleMode::ConstantPixelSize, "ConstantPixelSize"}, {ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}};
  return &names;
}

const std::vector<std::pair<ScreenMatchMode, const char*>>* EnumNames<ScreenMatchMode>::Get() {
  static const std::vector<std::pair<ScreenMatchMode, const char*>> names = {
      {ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"}, {ScreenMatchMode::MatchShorterSide, "MatchShorterSide"}};
  return &names;
}

float CanvasScaler::ScaleFor(Vec2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  // A reference side of zero or less would spoil the divisions and logarithms below.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  if (screenMatchMode == ScreenMatchMode::MatchShorterSide)
    return std::min(screen.x, screen.y) / std::min(referenceResolution.x, referenceResolution.y);
  // Mixed in log space, so that 2x wider and 2x narrower screens are treated alike.
  float w = std::log2(screen.x / referenceResolution.x);
  float h = std::log2(screen.y / referenceResolution.y);
  // With a reference of 1000 by 1000 and a screen of 2000 by 500, w is 1 and h is -1; a match of
  // 0.5 gives exp2(0) = 1, where the plain mean of 2 and 0.5 would be 1.25.
  return std::exp2(w + (h - w) * Clamp01(matchWidthOrHeight));
}

float Canvas::scaleFactor() const {
  if (renderMode != RenderMode::ScreenSpaceOverlay) return 1;
  auto* scaler = GetComponent<CanvasScaler>();
  return scaler ? scaler->ScaleFor({Screen::width(), Screen::height()}) : 1;
}

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::OnEnable() { UIModule::Get().TrackCanvas(this, true); }
void Canvas::OnDisable() { UIModule::Get().TrackCanvas(this, false); }

GroupState GroupStateOf(const GameObject& go) {
  GroupState s;
  for (const Transform* t = &go.transform(); t; t = t->parent()) {
    auto* g = t->gameObject().GetComponent<CanvasGroup>();
    if (!g) continue;
    s.alpha *= g->alpha;
    s.interactable = s.interactable && g->interactable;
    s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
    // Tested after the group's own values are folded in, so this group still counts and only those
    // above it are skipped.
    if (g->ignoreParentGroups) break;
  }
  return s;
}

Canvas* RootCanvasOf(GameObject& go) {
  Canvas* found = nullptr;
  // The walk does not stop at the first canvas: each higher one replaces it, so the topmost wins,
  // and the result is null when there is none.
  for (Transform* t = &go.transform(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
  return found;
}

BY_COMPONENT(Canvas);
BY_COMPONENT(CanvasScaler);
BY_COMPONENT(CanvasGroup);

}  // namespace by
