#pragma once
// Shows the texture camera's picture in its rectangle, tinted by its colour. While one is enabled the
// texture camera draws; without a texture camera it draws nothing.
#include "platform/ui/graphic.h"

namespace by {

class CameraImage : public Graphic {
 public:
  template <class D> static void Describe(D& d) {
    d("color", &CameraImage::color);
    d("raycastTarget", &CameraImage::raycastTarget);
  }
  void Populate(UIMesh& mesh, const Rect& rect) override;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace by
