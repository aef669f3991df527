#pragma once
// The rig: each frame (camera phase) it steps the enabled virtual cameras, picks the live one, blends
// when the live camera changes, and poses the main camera. A CameraBrain on the main camera's object
// sets the blends; without one every change blends with the default.
#include <string>
#include <vector>

#include "platform/camera/camera_state.h"
#include "platform/core/event.h"
#include "platform/core/world.h"

namespace by {

class VirtualCamera;
class Billboard;

class CameraBrain : public Behaviour {
 public:
  struct CustomBlend {
    std::string from;  // virtual camera object names; "" or "*" is any camera
    std::string to;
    BlendDefinition blend;
    template <class D> static void Describe(D& d) {
      d("from", &CustomBlend::from);
      d("to", &CustomBlend::to);
      d("blend", &CustomBlend::blend);
    }
  };
  BlendDefinition defaultBlend;
  std::vector<CustomBlend> customBlends;
  bool ignoreTimeScale = false;

  template <class D> static void Describe(D& d) {
    d("defaultBlend", &CameraBrain::defaultBlend);
    d("customBlends", &CameraBrain::customBlends);
    d("ignoreTimeScale", &CameraBrain::ignoreTimeScale);
  }
  // An exact pair first, then any camera to `to`, then `from` to any camera, else the default.
  BlendDefinition BlendFor(const std::string& from, const std::string& to) const;
};

class CameraRig {
 public:
  explicit CameraRig(World& world);
  static CameraRig& Get() { return World::Get().Module<CameraRig>(); }

  VirtualCamera* liveCamera() const { return live_.get(); }
  bool IsBlending() const { return blending_; }
  // The pose given to the main camera this frame.
  const CameraState& output() const { return output_; }
  // Raised when the live camera changes: (new, previous).
  Event<VirtualCamera*, VirtualCamera*> cameraActivated;

  // Bookkeeping of the cameras and billboards themselves.
  uint64_t Enable(VirtualCamera* cam);
  void Disable(VirtualCamera* cam);
  void Track(Billboard* b, bool on);

 private:
  void Step();
  VirtualCamera* PickLive() const;
  void StartBlend(VirtualCamera* next, const CameraBrain* brain);
  void ApplyToMainCamera();

  std::vector<VirtualCamera*> cameras_;
  std::vector<Billboard*> billboards_;
  uint64_t stamps_ = 0;
  Ref<VirtualCamera> live_;
  bool hadLive_ = false;
  // The blend: from a camera that keeps moving, or from a frozen pose when it began mid-blend.
  bool blending_ = false;
  Ref<VirtualCamera> blendFrom_;
  CameraState fromState_;
  BlendDefinition blend_;
  float blendElapsed_ = 0;
  CameraState output_;
};

}  // namespace by
