#pragma once
// Shrinks its object, never enlarges it, until its rectangle fits inside its parent's: a fixed layout
// made for a portrait screen stays whole on a landscape one. The layout sets the object's scale.
#include "platform/core/game_object.h"
#include "platform/render/data/screen.h"

namespace by {

class RectTransform;

class ScaleToFitParent : public Component {
 public:
  bool DrivesLayout() const override { return true; }
  // `parentRect` in the parent's local units, `rect` the object's own after layout.
  static float ScaleFor(const Rect& rect, const Rect& parentRect);
  void Fit(const RectTransform& rt, const Rect& parentRect);
};

}  // namespace by
