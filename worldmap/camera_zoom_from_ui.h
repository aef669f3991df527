#pragma once
// Two-finger zoom of the world map: spreading the fingers either moves the rig forward along its view
// axis, between the heights minY and maxY, or shrinks the virtual camera's orthographic lens. The mouse
// wheel zooms the same way on the desktop.
#include <map>

#include "platform/camera/virtual_camera.h"
#include "platform/core/event.h"
#include "platform/ui/pointer_events.h"

namespace by {

class BackEventTrigger;

class CameraZoomFromUI : public Behaviour {
 public:
  static constexpr float kWheelStep = 0.02f;  // zoom change of one wheel notch

  bool moveZoom = true;
  float moveZoomStrength = 30;
  float minY = 10;
  float maxY = 20;
  bool ortoZoom = false;
  float ortoZoomStrength = 30;
  float ortoMinSize = 10;
  float ortoMaxSize = 20;
  Ref<VirtualCamera> virtualCamera;  // the one on this object when unset

  template <class D> static void Describe(D& d) {
    d("moveZoom", &CameraZoomFromUI::moveZoom);
    d("moveZoomStrength", &CameraZoomFromUI::moveZoomStrength);
    d("minY", &CameraZoomFromUI::minY);
    d("maxY", &CameraZoomFromUI::maxY);
    d("ortoZoom", &CameraZoomFromUI::ortoZoom);
    d("ortoZoomStrength", &CameraZoomFromUI::ortoZoomStrength);
    d("ortoMinSize", &CameraZoomFromUI::ortoMinSize);
    d("ortoMaxSize", &CameraZoomFromUI::ortoMaxSize);
    d("virtualCamera", &CameraZoomFromUI::virtualCamera);
  }

  // 0 on the lower height plane, 1 on the upper one.
  float CurrentZoomFactor() const;
  // change > 0 zooms in (fingers spread), as a share of the screen's diagonal.
  void Zoom(float change);
  int PointerCount() const { return static_cast<int>(activePointers.size()); }

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct PointerData {
    int PointerId = 0;
    Vec2 StartPosition{0};
    Vec2 LastPosition{0};
    double StartTime = 0;
  };
  void OnPointerDown(const PointerEventData& e);
  void OnPointerUp(const PointerEventData& e);
  void OnDrag(const PointerEventData& e);
  void MoveZoom(float change);
  void LensZoom(float change);

  std::map<int, PointerData> activePointers;
  Subscription down_, up_, drag_;
};

}  // namespace by
