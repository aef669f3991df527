#pragma once
// GLSL ES 3.00 sources (valid for WebGL 2 too).
#include <string>

namespace by::gl::shaders {

// Instanced box faces: per-vertex corner of the face, per-instance model matrix, colour and (style,
// pattern scale, hidden faces, face).
extern const char* const kBoxVertex;
extern const char* const kBoxFragment;
// The box fragment shader for one style only: a software rasteriser runs every branch of the general
// one for each pixel.
std::string BoxFragmentForStyle(int style);
// The same boxes, positions only: into the shadow map, and inflated in one flat colour for outlines.
extern const char* const kDepthVertex;
extern const char* const kFlatFragment;
// UI triangles: sprites from the sprite page, text from the distance-field page.
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace by::gl::shaders
