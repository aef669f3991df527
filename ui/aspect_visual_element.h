#pragma once
// One running boost in the interface's list: its picture, filled round by the time it has left.
#include "aspects/base_aspect.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace by {

class AspectVisualElement : public Behaviour {
 public:
  Ref<Image> mainImage;  // filled radially by the time left
  Ref<Image> backImage;
  Ref<Text> timeText;  // whole seconds left; empty for an endless boost

  template <class D> static void Describe(D& d) {
    d("mainImage", &AspectVisualElement::mainImage);
    d("backImage", &AspectVisualElement::backImage);
    d("timeText", &AspectVisualElement::timeText);
  }

  void Show(BaseAspect& aspect, const std::string& sprite);
  // The time left of a timed aspect.
  void Refresh();
  const BaseAspect* ActiveAspect() const { return activeAspect; }
  void Release() { activeAspect = nullptr; }

 private:
  BaseAspect* activeAspect = nullptr;
};

}  // namespace by
