#pragma once
// Something a canvas draws in its rectangle, and what pointer presses can hit.
#include "platform/core/behaviour.h"
#include "platform/ui/rect_transform.h"
#include "platform/render/data/ui_mesh.h"

namespace by {

class Graphic : public Behaviour {
 public:
  Vec4 color{1, 1, 1, 1};
  bool raycastTarget = true;

  // Geometry in the rectangle's local space, colours before canvas-group alpha.
  virtual void Populate(UIMesh& mesh, const Rect& rect) = 0;
  // The object's rectangle, added when missing.
  RectTransform& rectTransform();
  // Multiplies the colour while drawing: buttons show their pressed and disabled looks through it.
  Vec4 stateTint{1, 1, 1, 1};
};

}  // namespace by
