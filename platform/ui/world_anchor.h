#pragma once
// Keeps a UI element on the screen point of a world position (counters above buildings, labels over
// characters). Placed each frame after the cameras have moved; hidden while the point is behind the camera.
#include "platform/core/behaviour.h"

namespace by {

class WorldAnchor : public Behaviour {
 public:
  Ref<GameObject> target;  // the element stays where it is without one
  Vec3 worldOffset{0};
  Vec2 screenOffset{0};       // pixels
  bool keepOnScreen = false;  // slid inwards rather than cut by the screen's edge, while its point is on it

  template <class D> static void Describe(D& d) {
    d("target", &WorldAnchor::target);
    d("worldOffset", &WorldAnchor::worldOffset);
    d("screenOffset", &WorldAnchor::screenOffset);
    d("keepOnScreen", &WorldAnchor::keepOnScreen);
  }
  bool behindCamera() const { return behind_; }
  void Place();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 KeptOnScreen(Vec2 at) const;

  bool behind_ = false;
};

// Fits its rectangle to the screen's safe area; put it right under an overlay canvas.
class SafeArea : public Component {
 public:
  void Fit();
  bool DrivesLayout() const override { return true; }
};

}  // namespace by
