#pragma once
// The scene's fog recedes as the race camera rises with the player's stack, so that the view stays clear.
// The fog the scene started with comes back when the race ends.
#include "platform/core/behaviour.h"

namespace by {

class BridgeMainCamera;

class BridgeFogController : public Behaviour {
 public:
  static constexpr float kMinChange = 0.1f;  // smaller height changes leave the fog alone

  float heightScale = 1;  // fog metres per metre of camera height

  template <class D> static void Describe(D& d) { d("heightScale", &BridgeFogController::heightScale); }

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  Ref<BridgeMainCamera> camera_;
  float fogStart_ = 0, fogEnd_ = 0;
  float lastHeight_ = 0;
  bool started_ = false;
};

}  // namespace by
