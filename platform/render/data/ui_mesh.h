#pragma once
// Geometry of UI graphics: coloured, textured triangles. Graphics fill it in their rectangle's local
// space; the draw list moves it to the screen (or the world, for world canvases).
#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace by {

enum class UIShade { Sprite = 0, Text = 1, CameraTexture = 2 };

struct UIVertex {
  Vec3 position{0};
  Vec2 uv{0};
  Vec4 color{1};
  // x: UIShade; y: text outline width (0 ... 0.5 of the glyph's distance range); z: 1 for grey;
  // w: text weight (0 regular, 1 bold).
  Vec4 params{0};
  Vec4 outlineColor{0, 0, 0, 1};
};

struct UIMesh {
  std::vector<UIVertex> vertices;
  std::vector<uint32_t> indices;
  UIVertex style;  // shade, params and outline colour copied into every vertex added

  // Corners counter-clockwise from the bottom left.
  void AddQuad(Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi, Vec4 color);
  void AddTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 uvA, Vec2 uvB, Vec2 uvC, Vec4 color);
  void Clear() {
    vertices.clear();
    indices.clear();
  }
  // Area covered by the triangles, for checks.
  float Area() const;

 private:
  uint32_t Add(Vec2 p, Vec2 uv, Vec4 color);
};

// A frame's UI: what the UI module draws over the world and in it.
struct UIDrawList {
  UIMesh overlay;  // screen pixels, canvases in drawing order
  UIMesh world;    // world units: world-space canvases
};

}  // namespace by
