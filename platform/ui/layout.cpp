/*
 * Answers how large an element wants to be, how much spare space it takes and which children take
 * part, for the layout groups and for ContentSizeFitter. Sizes are worked out afresh on each call,
 * and a nested group answers as a layout source of its own, so one question can run down a whole
 * subtree.
 */
#include "platform/ui/layout.h"

#include <algorithm>

#include "platform/core/registry.h"

namespace by {

const std::vector<std::pair<TextAnchor, const char*>>* EnumNames<TextAnchor>::Get() {
  static const std::vector<std::pair<TextAnchor, const char*>> n = {
      {TextAnchor::UpperLeft, "UpperLeft"},     {TextAnchor::UpperCenter, "UpperCenter"},
      {TextAnchor::UpperRight, "UpperRight"},   {TextAnchor::MiddleLeft, "MiddleLeft"},
      {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
      {TextAnchor::LowerLeft, "LowerLeft"},     {TextAnchor::LowerCenter, "LowerCenter"},
      {TextAnchor::LowerRight, "LowerRight"}};
  return &n;
}

const std::vector<std::pair<FitMode, const char*>>* EnumNames<FitMode>::Get() {
  static const std::vector<std::pair<FitMode, const char*>> n = {{FitMode::Unconstrained, "Unconstrained"},
                                                                  {FitMode::PreferredSize, "PreferredSize"}};
  return &n;
}

// Relies on the enum running row by row from the upper left: MiddleRight is 5, so x is 2 * 0.5 = 1
// and y is 1 - 1 * 0.5 = 0.5.
Vec2 AnchorFraction(TextAnchor a) {
  int i = static_cast<int>(a);
  return {(i % 3) * 0.5f, 1 - (i / 3) * 0.5f};
}

namespace layout {

float PreferredSize(GameObject& go, int axis) {
  if (auto* le = go.GetComponent<LayoutElement>()) {
    float v = axis == 0 ? le->preferredWidth : le->preferredHeight;
    // Zero counts as set; only a negative value falls through to the content.
    if (v >= 0) return v;
  }
  auto* rt = go.GetComponent<RectTransform>();
  bool found = false;
  float best = 0;
  for (auto& c : go.components()) {
    auto* source = dynamic_cast<ILayoutSource*>(c.get());
    auto* b = dynamic_cast<Behaviour*>(c.get());
    if (!source || !c->IsAlive() || (b && !b->enabled())) continue;
    // Heights are asked for at the current width, so the width should be settled first. Without a
    // rectangle the sources get -1.
    float width = rt ? rt->rect().width : -1;
    // The largest answer wins when several components on the object have one.
    best = std::max(best, axis == 0 ? source->PreferredWidth() : source->PreferredHeight(width));
    found = true;
  }
  if (found) return best;
  if (!rt) return 0;
  // With coinciding anchors sizeDelta is the size; when stretched, only the resolved rectangle
  // tells it.
  return rt->anchorMin[axis] == rt->anchorMax[axis] ? rt->sizeDelta[axis] : rt->rect().size()[axis];
}

float FlexibleSize(GameObject& go, int axis) {
  auto* le = go.GetComponent<LayoutElement>();
  return le ? std::max(0.0f, axis == 0 ? le->flexibleWidth : le->flexibleHeight) : 0;
}

std::vector<RectTransform*> Children(GameObject& parent) {
  std::vector<RectTransform*> out;
  for (Transform* t : parent.transform().children()) {
    GameObject& go = t->gameObject();
    if (!go.IsAlive() || !go.activeSelf()) continue;
    auto* le = go.GetComponent<LayoutElement>();
    if (le && le->ignoreLayout) continue;
    // Asking for the children can change them: one without a RectTransform gets it here.
    out.push_back(GetOrAddComponent<RectTransform>(&go));
  }
  return out;
}

}  // namespace layout

void ContentSizeFitter::Fit(RectTransform& rt) {
  // Width goes first, since the preferred height of wrapped content depends on it.
  if (horizontalFit == FitMode::PreferredSize) rt.SetSizeWithCurrentAnchors(0, layout::PreferredSize(gameObject(), 0));
  if (verticalFit == FitMode::PreferredSize) rt.SetSizeWithCurrentAnchors(1, layout::PreferredSize(gameObject(), 1));
}

BY_COMPONENT(LayoutElement);
BY_COMPONENT(ContentSizeFitter);

}  // namespace by
