#pragma once
// One frame as the renderer draws it: the view, the lighting, and plain lists of boxes and UI triangles.
// The frame builder fills it from the world; the renderer reads nothing else.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/data/ui_mesh.h"

namespace by {

// A box's per-instance values as the shaders read them: one vec4 attribute, so four floats in this order.
struct BoxParams {
  float style = 0;         // BlockStyle
  float patternScale = 1;  // world size of one tile or grain of the style
  float hiddenFaces = 0;   // bits of the faces against a neighbouring cube (+x, -x, +y, -y, +z, -z)
  float face = 0;          // the one face an instance draws, 0 ... 5 in the same order
};

// The unit cube under `model`, in one colour.
struct BoxInstance {
  glm::mat4 model{1};
  Vec4 color{1};
  BoxParams params;
};
static_assert(sizeof(BoxParams) == sizeof(Vec4));

struct DrawView {
  glm::mat4 viewProj{1};
  Vec3 position{0};
  Vec3 forward{0, 0, 1};
  bool orthographic = false;
};

struct DrawLighting {
  Vec3 skyColor{0};  // the clear colour
  Vec3 ambient{0};
  bool fog = false;
  Vec3 fogColor{0};
  float fogStart = 0, fogEnd = 0;  // linear fog, distances from the camera
  bool sun = false;
  Vec3 sunDirection{0, -1, 0};  // where the light travels
  Vec3 sunColor{0};             // times its intensity
  float shadowStrength = 0;     // 0: no darkening, 1: black shadows
  bool shadows = false;         // the sun casts them and the quality allows them
  float shadowDistance = 0;     // world units from the camera that the shadow map covers
  int shadowResolution = 0;
};

// A texture page the UI samples: the sprites (RGBA) or the glyphs' distance field (one channel).
struct TexturePage {
  const uint8_t* pixels = nullptr;
  int size = 0;  // square
  uint64_t generation = 0;  // changes whenever the pixels do
};

struct FrameDrawList {
  bool hasView = false;  // without a camera only the overlay UI is drawn
  DrawView view;
  DrawLighting lighting;
  // Boxes in the world (see-through where their alpha is below 1) and whether each casts a shadow.
  std::vector<BoxInstance> boxes;
  std::vector<uint8_t> castsShadow;
  // Particles: opaque, casting no shadow, moving every frame.
  std::vector<BoxInstance> particles;
  // Outline hulls, already grown around their boxes; only their inside shows.
  std::vector<BoxInstance> outlines;
  UIDrawList ui;
  TexturePage sprites, glyphs;
  // The texture camera's view, drawn into the camera texture before this frame (its `hasView` false when
  // no image shows it). Only its view, lighting and boxes are used; the sky colour is its background.
  std::unique_ptr<FrameDrawList> textureView;
  int textureWidth = 0, textureHeight = 0;
  float textureAlpha = 0;  // the background's

  // Empties the lists and keeps their memory.
  void Clear() {
    hasView = false;
    boxes.clear(), castsShadow.clear(), particles.clear(), outlines.clear();
    ui.overlay.Clear(), ui.world.Clear();
    if (textureView) textureView->Clear();
  }
};

}  // namespace by
