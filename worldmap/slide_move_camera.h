#pragma once
// Panning of the world map: the ground point under the finger stays under it, a fling keeps the mean of
// the last frame moves as inertia, and beyond the bounds the rig stretches less and less, no further than
// elasticDistance, and springs back once no finger holds it. Two fingers pan by their midpoint.
#include <deque>
#include <vector>

#include "platform/core/event.h"
#include "platform/ui/pointer_events.h"

namespace by {

class CameraZoomFromUI;

struct MapBox {
  Vec3 center{0};
  Vec3 size{0};
  template <class D> static void Describe(D& d) {
    d("center", &MapBox::center);
    d("size", &MapBox::size);
  }
  bool Contains(Vec3 p) const;
  Vec3 ClosestPoint(Vec3 p) const;
};

class SlideMoveCamera : public Behaviour {
 public:
  static constexpr float kTapTravel = 0.03f;  // pixels of finger travel below which a release is a tap
  static constexpr size_t kDeltaCacheSize = 4;

  Vec2 moveSpeed{1, 0};  // screen-space pan factors, when the ground cannot be hit
  float inertiaSmoothDamp = 0.25f;
  MapBox bounds;
  float elasticDistance = 5;
  Ref<CameraZoomFromUI> cameraZoomFrom;

  template <class D> static void Describe(D& d) {
    d("moveSpeed", &SlideMoveCamera::moveSpeed);
    d("inertiaSmoothDamp", &SlideMoveCamera::inertiaSmoothDamp);
    d("bounds", &SlideMoveCamera::bounds);
    d("elasticDistance", &SlideMoveCamera::elasticDistance);
    d("cameraZoomFrom", &SlideMoveCamera::cameraZoomFrom);
  }

  Event<const PointerEventData&> OnClick;
  Vec3 CurrentVelocity() const { return currentVelocity; }
  int TouchCount() const { return static_cast<int>(activeTouches.size()); }

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct TouchInfo {
    int id = 0;
    Vec2 last{0}, previous{0};
    float travel = 0;
  };
  void OnPointerDown(const PointerEventData& e);
  void OnPointerUp(const PointerEventData& e);
  void OnDrag(const PointerEventData& e);
  void ApplyVelocity(float dt);
  TouchInfo* Find(int id);

  std::vector<TouchInfo> activeTouches;
  std::deque<Vec3> deltaCache;
  Vec3 currentVelocity{0};
  Vec3 backVelocity{0};
  Vec3 currentVelocitySmoothDamp{0};
  Subscription down_, up_, drag_;
};

}  // namespace by
