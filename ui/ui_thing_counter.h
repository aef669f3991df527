#pragma once
// One kind's count on a site's board of things still needed: the kind's icon and how many are missing.
#include "core/thing_config.h"
#include "platform/anim/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace by {

class UiThingCounter : public Behaviour {
 public:
  static constexpr float kAppearSeconds = 0.3f;

  Ref<Text> counterText;
  Ref<Image> iconImage;

  template <class D> static void Describe(D& d) {
    d("counterText", &UiThingCounter::counterText);
    d("iconImage", &UiThingCounter::iconImage);
  }

  const ThingConfigPtr& Thing() const { return thing_; }
  // Shows the kind's icon (a kind without one leaves the icon as it is).
  void SetThing(ThingConfigPtr kind);
  void SetCount(int count);
  int Count() const { return count_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ThingConfigPtr thing_;
  int count_ = -1;
  Tween appear_;
};

}  // namespace by
