/*
 * Holds the shader sources for boxes, their shadows and outlines, and UI triangles, and builds
 * single-style variants of the box fragment shader. A box face arrives as a 2D corner plus
 * per-instance data; the vertex shader places it and works out its light, and the fragment shader
 * adds pattern, shadow and fog. The stages meet by name and type, so a varying changed in one
 * source must change in its partner. The attribute locations must likewise match the vertex
 * layouts set up in C++.
 */
#include "platform/render/gl/shaders.h"

#include <string>

namespace by::gl::shaders {

// FaceCorner builds a face from its normal and two axes at right angles to it: for face 2 (+y) and
// k = (1, 1), the axes are +x and +z and the corner is (0.5, 0.5, 0.5). The model matrix's column
// lengths give the box's size. Transforming the normal by the matrix itself is enough for rotated,
// unevenly scaled boxes, since it lies along one cube axis and scaling changes only its length.
// uLightDir points the way the light travels, hence the minus sign. Lighting is constant over a
// flat face, so it is computed here, not per pixel.
const char* const kBoxVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec2 aCorner;
layout(location = 2) in vec4 iM0;
layout(location = 3) in vec4 iM1;
layout(location = 4) in vec4 iM2;
layout(location = 5) in vec4 iM3;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iParams;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec3 vWorld;
// The corner of the unit cube's face (params.w: +x, -x, +y, -y, +z, -z), counter-clockwise from outside.
vec3 FaceCorner(float face, vec2 k, out vec3 n) {
  int f = int(face + 0.5);
  float sign = (f & 1) == 0 ? 1.0 : -1.0;
  n = f < 2 ? vec3(sign, 0.0, 0.0) : (f < 4 ? vec3(0.0, sign, 0.0) : vec3(0.0, 0.0, sign));
  vec3 up = f == 2 || f == 3 ? vec3(0.0, 0.0, 1.0) : vec3(0.0, 1.0, 0.0);
  return n * 0.5 + (cross(n, up) * k.x + up * k.y) * 0.5;
}
flat out vec3 vAmbientLight;  // per face: the shaded face's ambient and sun parts
flat out vec3 vSunLight;
flat out float vNdl;
out vec3 vLocal;
flat out vec3 vSize;  // per box
flat out vec4 vColor;
out vec4 vLight;
flat out vec3 vFace;
flat out int vStyle;
flat out float vPattern;
void main() {
  vec3 aNormal;
  vec3 aPos = FaceCorner(iParams.w, aCorner, aNormal);
  mat4 m = mat4(iM0, iM1, iM2, iM3);
  vec4 world = m * vec4(aPos, 1.0);
  vWorld = world.xyz;
  vSize = vec3(length(iM0.xyz), length(iM1.xyz), length(iM2.xyz));
  vec3 n = normalize(mat3(m) * aNormal);
  float face = n.y > 0.5 ? 1.0 : (n.y < -0.5 ? 0.7 : 0.9);
  vNdl = max(dot(n, -uLightDir), 0.0);
  vAmbientLight = face * uAmbient;
  vSunLight = face * uLightColor * vNdl * 0.65;
  vLocal = aPos;
  vFace = aNormal;
  vColor = iColor;
  vStyle = int(iParams.x + 0.5);
  vPattern = iParams.y;
  vLight = uLightViewProj * world;
  gl_Position = uViewProj * world;
}
)";

// The pattern grid is measured in box units, so it does not stretch with the box: a face 4 wide
// with vPattern 2 gets 4 / 2 * 8 = 16 cells. Each cell's hash, shifted to -0.5 ... 0.5, drives the
// grain. Style 12 skips the dark border, which would cut up its world-space checker. Shadow dims
// only the sun's part; points outside the map count as lit, and shadows fade out over the last
// fifth of uShadowDistance. uFog holds start, end and greatest strength: with (50, 150, 0.8), a
// point 100 away gets 0.4.
const char* const kBoxFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
flat in vec3 vAmbientLight;
flat in vec3 vSunLight;
flat in float vNdl;
in vec3 vLocal;
flat in vec3 vSize;
flat in vec4 vColor;
in vec4 vLight;
flat in vec3 vFace;
#ifdef BOX_STYLE
#define vStyle BOX_STYLE  // one program per style: the other styles' code folds away
#else
flat in int vStyle;
#endif
flat in float vPattern;
uniform sampler2DShadow uShadow;
uniform float uShadowOn;
uniform float uShadowStrength;
uniform float uShadowDistance;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec3 uFog;
out vec4 outColor;

float Hash(vec3 p) {
  p = fract(p * 0.3183099 + vec3(0.71, 0.113, 0.419));
  p *= 17.0;
  return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

// Grain strength of the styles that are only noise: plain, dirt, stone, sand, wool, crystal.
float Grain(int style) {
  if (style == 2) return 0.22;
  if (style == 3) return 0.3;
  if (style == 7) return 0.08;
  if (style == 8) return 0.1;
  if (style == 11) return 0.35;
  return 0.05;
}

vec3 Styled(vec3 base, vec2 uv, vec2 halfSize, float texel, float v) {
  if (vStyle == 0 || vStyle == 2 || vStyle == 3 || vStyle == 7 || vStyle == 8)
    return base * (1.0 + v * Grain(vStyle));
  if (vStyle == 11) return base * (1.2 + v * Grain(vStyle));
  if (vStyle == 1) {  // grass: green top, a ragged fringe on the sides, soil below
    if (vFace.y > 0.5) return base * (1.0 + v * 0.22);
    if (vFace.y < -0.5) return vec3(0.52, 0.36, 0.22) * (1.0 + v * 0.2);
    float fromTop = halfSize.y - uv.y;
    return fromTop < 0.22 * texel + v * 0.1 ? base * (0.92 + v * 0.16) : vec3(0.55, 0.38, 0.24) * (1.0 + v * 0.22);
  }
  if (vStyle == 4) {  // wood: rings on the ends, bark stripes along the sides
    if (abs(vFace.y) > 0.5) {
      float r = length(uv) / max(min(halfSize.x, halfSize.y), 0.01);
      return base * (1.25 + 0.12 * step(0.5, fract(r * 3.0)) + v * 0.05);
    }
    return base * (0.86 + 0.2 * step(0.5, fract(uv.x * 4.0 / texel + v * 0.3)) + v * 0.08);
  }
  if (vStyle == 5) {  // planks with dark seams
    float board = fract((uv.y + halfSize.y) / (texel * 0.25));
    return base * (1.0 + v * 0.12) * (1.0 - step(board, 0.08) * 0.35);
  }
  if (vStyle == 6) return base * (0.78 + (v + 0.5) * 0.45);
  if (vStyle == 9) {  // bricks in running bond
    vec2 b = (uv + halfSize) / texel * vec2(2.0, 4.0);
    if (fract(b.y * 0.5) > 0.5) b.x += 0.5;
    vec2 f = fract(b);
    return (f.x < 0.06 || f.y < 0.1) ? vec3(0.8, 0.77, 0.72) : base * (1.0 + v * 0.15);
  }
  if (vStyle == 10) return base * (1.0 + 0.25 * (uv.y / max(halfSize.y, 0.01)) + v * 0.04);
  if (vStyle == 12) {  // ground tiles: a checker in world space with thin grout
    vec2 w = vWorld.xz / texel;
    float odd = mod(floor(w.x) + floor(w.y), 2.0);
    vec2 g = fract(w);
    float grout = step(min(min(g.x, g.y), min(1.0 - g.x, 1.0 - g.y)), 0.015);
    return base * (1.0 - odd * 0.06) * (1.0 - grout * 0.12) * (1.0 + v * 0.04);
  }
  return base * (1.0 + v * 0.05);
}

float ShadowLight(float ndl, float dist) {
  if (uShadowOn < 0.5 || ndl <= 0.0) return 1.0;
  vec3 s = vLight.xyz / vLight.w * 0.5 + 0.5;
  if (s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0 || s.z >= 1.0) return 1.0;
  float bias = 0.0008 + 0.0025 * (1.0 - ndl);
  // One filtered tap: the sampler compares and blends the four nearest texels, a soft enough edge at a
  // quarter of the cost of four taps on a software rasteriser.
  float lit = texture(uShadow, vec3(s.xy, s.z - bias));
  float fade = smoothstep(uShadowDistance * 0.8, uShadowDistance, dist);
  return mix(lit, 1.0, fade);
}

void main() {
  vec3 p = vLocal * vSize;
  bool top = abs(vFace.y) > 0.5, side = abs(vFace.x) > 0.5;
  vec2 uv = top ? p.xz : (side ? p.zy : p.xy);
  vec2 halfSize = (top ? vSize.xz : (side ? vSize.zy : vSize.xy)) * 0.5;
  float texel = vPattern > 0.0 ? vPattern : 1.0;
  // Eight texels per pattern unit: a pixel-art surface.
  vec2 cell = floor((uv + halfSize) / texel * 8.0);
  float v = Hash(vec3(cell, dot(vFace, vec3(1.0, 2.0, 3.0)) + float(vStyle))) - 0.5;
  vec3 c = Styled(vColor.rgb, uv, halfSize, texel, v);
  if (vStyle != 12) {
    vec2 edge = halfSize - abs(uv);
    c *= mix(0.72, 1.0, smoothstep(0.0, 0.045, min(edge.x, edge.y)));
  }
  float dist = length(vWorld - uCameraPos);
  float shadow = 1.0 - uShadowStrength * (1.0 - ShadowLight(vNdl, dist));
  vec3 lit = c * (vAmbientLight + vSunLight * shadow);
  float fog = uFog.z * clamp((dist - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
  outColor = vec4(mix(lit, uFogColor, fog), vColor.a);
}
)";

// FaceCorner is a copy of the one in kBoxVertex and must stay the same, or shadows and outlines
// would part from their boxes. The attribute locations match too, so the same instance data serves
// both programs. uViewProj is whichever view is being drawn, the light's or the camera's.
const char* const kDepthVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec2 aCorner;
layout(location = 2) in vec4 iM0;
layout(location = 3) in vec4 iM1;
layout(location = 4) in vec4 iM2;
layout(location = 5) in vec4 iM3;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iParams;
uniform mat4 uViewProj;
out vec4 vColor;
// The corner of the unit cube's face (params.w: +x, -x, +y, -y, +z, -z), counter-clockwise from outside.
vec3 FaceCorner(float face, vec2 k, out vec3 n) {
  int f = int(face + 0.5);
  float sign = (f & 1) == 0 ? 1.0 : -1.0;
  n = f < 2 ? vec3(sign, 0.0, 0.0) : (f < 4 ? vec3(0.0, sign, 0.0) : vec3(0.0, 0.0, sign));
  vec3 up = f == 2 || f == 3 ? vec3(0.0, 0.0, 1.0) : vec3(0.0, 1.0, 0.0);
  return n * 0.5 + (cross(n, up) * k.x + up * k.y) * 0.5;
}
void main() {
  vColor = iColor;
  vec3 n;
  gl_Position = uViewProj * (mat4(iM0, iM1, iM2, iM3) * vec4(FaceCorner(iParams.w, aCorner, n), 1.0));
}
)";

// Takes vColor from kDepthVertex and forces alpha to 1. With a depth-only target such as the
// shadow map, the colour is simply dropped.
const char* const kFlatFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 outColor;
void main() { outColor = vec4(vColor.rgb, 1.0); }
)";

// Locations 0 to 4 follow the order of the attribute table in UiBatcher's constructor. A single
// matrix places the vertices, so the caller's choice of uProj decides whether they lie on the
// screen or in the world.
const char* const kUiVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aParams;
layout(location = 4) in vec4 aOutline;
uniform mat4 uProj;
out vec2 vUv;
out vec4 vColor;
out vec4 vParams;
out vec4 vOutline;
void main() {
  vUv = aUv;
  vColor = aColor;
  vParams = aParams;
  vOutline = aOutline;
  gl_Position = uProj * vec4(aPos, 1.0);
}
)";

// vParams.x picks the source: below 0.5 a sprite, above 1.5 the camera picture, otherwise a glyph.
// Sprites with vParams.z set turn grey after tinting, so white tinted pure red becomes 0.299 grey.
// For glyphs, vParams.w moves the edge outward and vParams.y adds an outline beyond it: w = 1 and
// y = 0.1 put the fill's edge at 0.43 and the rim's at 0.33. fwidth keeps the soft edge about a
// pixel wide at different text sizes.
const char* const kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec4 vParams;
in vec4 vOutline;
uniform sampler2D uSprites;
uniform sampler2D uGlyphs;
uniform sampler2D uCamera;
out vec4 outColor;
void main() {
  if (vParams.x > 1.5) {
    outColor = texture(uCamera, vUv) * vColor;
    return;
  }
  if (vParams.x < 0.5) {
    vec4 c = texture(uSprites, vUv) * vColor;
    if (vParams.z > 0.5) c.rgb = vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114)));
    outColor = c;
    return;
  }
  float d = texture(uGlyphs, vUv).r;
  float w = max(fwidth(d) * 0.75, 0.01);
  float edge = 0.5 - vParams.w * 0.07;
  float fill = smoothstep(edge - w, edge + w, d);
  if (vParams.y <= 0.0) {
    outColor = vec4(vColor.rgb, vColor.a * fill);
    return;
  }
  float rim = smoothstep(edge - vParams.y - w, edge - vParams.y + w, d);
  vec4 c = mix(vOutline, vColor, fill);
  outColor = vec4(c.rgb, c.a * rim);
}
)";

std::string BoxFragmentForStyle(int style) {
  std::string s = kBoxFragment;
  // #version has to stay the first line, so the define goes right after it: style 4 gives "#define
  // BOX_STYLE 4" as line two. It must come before the #ifdef that replaces the vStyle input with
  // this constant.
  s.insert(s.find('\n') + 1, "#define BOX_STYLE " + std::to_string(style) + "\n");
  return s;
}

}  // namespace by::gl::shaders
