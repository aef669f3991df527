#pragma once
// The rectangle of a UI object inside its parent's: anchors (fractions of the parent's rectangle),
// a pivot (fraction of its own), an offset of the pivot from the anchors and a size beyond them.
// The UI layout writes the result into the object's Transform, whose world space is screen pixels for
// overlay canvases; moving the Transform by code moves the rectangle the same way.
#include "platform/core/game_object.h"
#include "platform/render/data/screen.h"

namespace by {

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  template <class D> static void Describe(D& d) {
    d("anchorMin", &RectTransform::anchorMin);
    d("anchorMax", &RectTransform::anchorMax);
    d("pivot", &RectTransform::pivot);
    d("anchoredPosition", &RectTransform::anchoredPosition);
    d("sizeDelta", &RectTransform::sizeDelta);
  }

  // In local units, relative to the pivot; valid after the last layout (or Apply).
  const Rect& rect() const { return rect_; }
  // Stretches over the whole parent with the given insets (left, bottom, right, top).
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  // Lays this rectangle out in `parentRect` (the parent's rect, in the parent's local units) and writes
  // the Transform's local position; takes first any move made to the Transform since the last layout.
  void Apply(const Rect& parentRect);
  // Again in the parent rectangle of the last layout: makes field changes visible within the frame.
  void Apply() { Apply(parentRect_); }
  // A root's rectangle: from its size and pivot alone, the Transform left where it is.
  void ApplyAsRoot();
  // Sets the size along axis 0 (width) or 1 (height) whatever the anchors span.
  void SetSizeWithCurrentAnchors(int axis, float size);
  // Corners in world space (screen pixels on overlay canvases): bottom left, top left, top right, bottom right.
  void GetWorldCorners(Vec3 out[4]) const;
  // Screen point to a point in the rect's local space; false when the rect is seen edge-on.
  bool ScreenToLocal(Vec2 screen, Vec2& local) const;

 private:
  Rect rect_;
  Rect parentRect_;
  Vec2 written_{0, 0};  // the local position this rectangle last gave its Transform
};

}  // namespace by
