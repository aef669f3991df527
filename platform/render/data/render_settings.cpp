/*
 * Keeps one look and one quality setting per world, in a module that both Get methods reach
 * through State.
 */
#include "platform/render/data/render_settings.h"

#include <algorithm>

#include "platform/core/registry.h"
#include "platform/core/world.h"

namespace by {
namespace {

struct LookState {
  explicit LookState(World&) {}
  RenderSettings render;
  QualitySettings quality;
};

LookState& State() { return World::Get().Module<LookState>(); }

}  // namespace

RenderSettings& RenderSettings::Get() { return State().render; }
QualitySettings& QualitySettings::Get() { return State().quality; }

void QualitySettings::SetQualityLevel(int l) {
  struct Preset { bool shadows; float distance; int resolution; };
  static const Preset presets[] = {{false, 0, 1024}, {true, 30, 1024}, {true, 40, 2048}};
  // Keeps the index within the three presets: 7 becomes 2, -1 becomes 0.
  level = std::clamp(l, 0, 2);
  shadows = presets[level].shadows;
  shadowDistance = presets[level].distance;
  shadowResolution = presets[level].resolution;
}

// Replaces the whole look, including fields the scene left at their defaults.
void SceneRenderSettings::Awake() { RenderSettings::Get() = settings; }

BY_COMPONENT(SceneRenderSettings);

}  // namespace by
