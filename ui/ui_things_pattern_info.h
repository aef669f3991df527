#pragma once
// On a site or a main building: while enabled, a board of the things its pattern still needs hangs over
// its target point in the world-info panel. The site switches it off while locked and once built.
#include "core/interface_ref.h"
#include "platform/core/behaviour.h"
#include "production/building_hooks.h"

namespace by {

class ThingsPattern;
class UiThingsPatternInfoElement;

class UiThingsPatternInfo : public Behaviour, public IThingsPatternDisplay {
 public:
  Ref<by::ThingsPattern> targetPattern;
  TemplateRef elementPrefab;
  Ref<GameObject> targetTransform;     // a point of its own under this object when empty
  bool manualTargetTransform = false;  // placed by hand: the zone builder leaves it where it is

  template <class D> static void Describe(D& d) {
    d("targetPattern", &UiThingsPatternInfo::targetPattern);
    d("elementPrefab", &UiThingsPatternInfo::elementPrefab);
    d("targetTransform", &UiThingsPatternInfo::targetTransform);
    d("manualTargetTransform", &UiThingsPatternInfo::manualTargetTransform);
  }

  Transform& TargetTransform();
  void TrySetTargetTransformPosition(Vec3 point) override;
  void SetDisplayEnabled(bool enabled) override { SetEnabled(enabled); }
  UiThingsPatternInfoElement* Element() const { return element_.get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The world-info panel may come into the scene after this object.
  void Start() override;

 private:
  void Attach();

  InterfaceRef<IObjectInfosPanel> panel_;
  Ref<GameObject> ownTarget_;
  Ref<UiThingsPatternInfoElement> element_;
};

}  // namespace by
