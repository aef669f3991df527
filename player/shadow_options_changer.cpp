/*
 * Saves the global shadow distance on waking, replaces it with the component's own, and puts the
 * saved value back on destruction.
 */
#include "player/shadow_options_changer.h"

#include "platform/core/registry.h"
#include "platform/render/data/render_settings.h"

namespace by {

void ShadowOptionsChanger::Awake() {
  QualitySettings& quality = QualitySettings::Get();
  oldShadowDistance_ = quality.shadowDistance;
  quality.shadowDistance = shadowDistance;
}

void ShadowOptionsChanger::OnDestroy() { QualitySettings::Get().shadowDistance = oldShadowDistance_; }

BY_COMPONENT(ShadowOptionsChanger);

}  // namespace by
