/*
 * Shifts the shared fog distances by the camera's height, measured from the values saved at the
 * start, so that changes do not pile up.
 */
#include "race/bridge_fog_controller.h"

#include <cmath>

#include "platform/core/registry.h"
#include "platform/render/data/render_settings.h"
#include "race/bridge_main_camera.h"

namespace by {

BY_COMPONENT(BridgeFogController);

void BridgeFogController::Start() {
  camera_ = GetComponent<BridgeMainCamera>();
  RenderSettings& look = RenderSettings::Get();
  fogStart_ = look.fogStartDistance;
  fogEnd_ = look.fogEndDistance;
  started_ = true;
}

void BridgeFogController::LateUpdate() {
  float h = camera_ ? camera_->CurrentHeight() : 0;
  // Compares with the last height applied, not the last frame's, so a slow rise still adds up and
  // takes effect.
  if (std::abs(h - lastHeight_) < kMinChange) return;
  lastHeight_ = h;
  RenderSettings& look = RenderSettings::Get();
  look.fogStartDistance = fogStart_ + h * heightScale;
  look.fogEndDistance = fogEnd_ + h * heightScale;
}

void BridgeFogController::OnDestroy() {
  // Without Start the saved distances are still zero and must not be written back.
  if (!started_) return;
  RenderSettings& look = RenderSettings::Get();
  look.fogStartDistance = fogStart_;
  look.fogEndDistance = fogEnd_;
}

}  // namespace by
