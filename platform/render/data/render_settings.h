#pragma once
// Scene-wide look (fog, ambient light, sky) and the quality settings the renderer honours.
// Both live with the world; a scene sets its look through a SceneRenderSettings component.
#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace by {

struct RenderSettings {
  bool fog = true;
  Vec4 fogColor{0.74f, 0.86f, 0.96f, 1};
  float fogStartDistance = 35;  // linear fog, distances from the camera
  float fogEndDistance = 110;
  Vec4 ambientLight{0.55f, 0.58f, 0.66f, 1};
  Vec4 skyColor{0.62f, 0.80f, 0.97f, 1};  // the clear colour

  template <class D> static void Describe(D& d) {
    d("fog", &RenderSettings::fog);
    d("fogColor", &RenderSettings::fogColor);
    d("fogStartDistance", &RenderSettings::fogStartDistance);
    d("fogEndDistance", &RenderSettings::fogEndDistance);
    d("ambientLight", &RenderSettings::ambientLight);
    d("skyColor", &RenderSettings::skyColor);
  }
  static RenderSettings& Get();
};

struct QualitySettings {
  bool shadows = true;
  float shadowDistance = 30;  // world units from the camera that the shadow map covers
  int shadowResolution = 1024;
  int level = 1;

  // Presets: 0 low (no shadows), 1 medium (the default), 2 high.
  void SetQualityLevel(int level);
  static QualitySettings& Get();
};

// Put in a scene to give it its fog, ambient light and sky on load.
class SceneRenderSettings : public Behaviour {
 public:
  RenderSettings settings;

  template <class D> static void Describe(D& d) { d("settings", &SceneRenderSettings::settings); }
  void Awake() override;
};

}  // namespace by
