#pragma once
// A value line over an object of the world: a bar filled by a value within a range (the trash merchant's
// line of things' worth).
#include "platform/ui/image.h"

namespace by {

class FillLineUIElement : public Behaviour {
 public:
  Ref<Image> fillImage;

  template <class D> static void Describe(D& d) { d("fillImage", &FillLineUIElement::fillImage); }

  void SetRange(float min, float max);
  void SetValue(float value);
  float Fill() const;
  void Show() { gameObject().SetActive(true); }
  void Hide() { gameObject().SetActive(false); }

 private:
  float min_ = 0, max_ = 1;
  float value_ = 0;
};

}  // namespace by
