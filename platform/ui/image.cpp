/*
 * Turns a sprite's place in the atlas and an image's settings into coloured quads or triangles.
 * Populate finds the sprite, flips its v range to run bottom up, optionally fits the aspect, and
 * hands over to the plain, sliced or filled path; Filled passes circular fills on to Radial.
 * Positions and uvs are cut together throughout, so a partial fill reveals the sprite without
 * squeezing it.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/core/registry.h"
#include "platform/ui/sprite_atlas.h"

namespace by {

const std::vector<std::pair<ImageType, const char*>>* EnumNames<ImageType>::Get() {
  static const std::vector<std::pair<ImageType, const char*>> n = {
      {ImageType::Simple, "Simple"}, {ImageType::Sliced, "Sliced"}, {ImageType::Filled, "Filled"}};
  return &n;
}

const std::vector<std::pair<FillMethod, const char*>>* EnumNames<FillMethod>::Get() {
  static const std::vector<std::pair<FillMethod, const char*>> n = {
      {FillMethod::Horizontal, "Horizontal"}, {FillMethod::Vertical, "Vertical"}, {FillMethod::Radial360, "Radial360"}};
  return &n;
}

namespace {

// Takes the smaller of the two scales and centres the result: a 100 x 50 sprite in a 200 x 200
// rectangle scales by 2 to 200 x 100, with 50 free above and below. A sprite without a size leaves
// the rectangle as it is.
Rect FitAspect(const Rect& r, Vec2 size) {
  if (size.x <= 0 || size.y <= 0) return r;
  float scale = std::min(r.width / size.x, r.height / size.y);
  Vec2 s = size * scale;
  Vec2 c = r.center();
  return Rect{c.x - s.x * 0.5f, c.y - s.y * 0.5f, s.x, s.y};
}

}  // namespace

Vec2 Image::NativeSize() const { return SpriteAtlas::Get().Find(sprite).size; }

// This is the final size only where the anchors coincide; on a stretched axis sizeDelta is not the
// size itself.
void Image::SetNativeSize() { rectTransform().sizeDelta = NativeSize(); }

void Image::Populate(UIMesh& mesh, const Rect& rect) {
  const Sprite& s = SpriteAtlas::Get().Find(sprite);
  mesh.style.params = Vec4(static_cast<float>(UIShade::Sprite), 0, grayscale ? 1.0f : 0.0f, 0);
  // Rectangles run bottom up, the page top down.
  Vec2 uvLo(s.uvMin.x, s.uvMax.y), uvHi(s.uvMax.x, s.uvMin.y);
  // Slicing ignores preserveAspect, since it is meant to stretch everything but the corners.
  Rect r = preserveAspect && imageType != ImageType::Sliced ? FitAspect(rect, s.size) : rect;
  switch (imageType) {
    case ImageType::Simple: mesh.AddQuad(r.min(), r.max(), uvLo, uvHi, color); break;
    case ImageType::Sliced: Sliced(mesh, r, uvLo, uvHi, s.size, s.border); break;
    case ImageType::Filled: Filled(mesh, r, uvLo, uvHi); break;
  }
}

// Cuts rectangle and sprite at the borders into a 3 x 3 grid. The border holds left, bottom, right
// and top in sprite pixels.
void Image::Sliced(UIMesh& mesh, const Rect& r, Vec2 uvLo, Vec2 uvHi, Vec2 size, Vec4 border) {
  // Borders shrink together when the rectangle is smaller than both of them.
  float sx = std::min(1.0f, r.width / std::max(border.x + border.z, 1e-3f));
  // With a height of 30 and borders of 20 and 20 the factor is 0.75, so each takes 15 and the
  // middle row has no height. The small minimum avoids dividing by zero without borders.
  float sy = std::min(1.0f, r.height / std::max(border.y + border.w, 1e-3f));
  float xs[4] = {r.x, r.x + border.x * sx, r.x + r.width - border.z * sx, r.x + r.width};
  float ys[4] = {r.y, r.y + border.y * sy, r.y + r.height - border.w * sy, r.y + r.height};
  // Uv per sprite pixel. Its y is negative because v falls towards the top, which lets the same
  // sums serve both axes.
  Vec2 duv = (uvHi - uvLo) / glm::max(size, Vec2(1));
  float us[4] = {uvLo.x, uvLo.x + border.x * duv.x, uvHi.x - border.z * duv.x, uvHi.x};
  float vs[4] = {uvLo.y, uvLo.y + border.y * duv.y, uvHi.y - border.w * duv.y, uvHi.y};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      mesh.AddQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, color);
}

void Image::Filled(UIMesh& mesh, const Rect& r, Vec2 uvLo, Vec2 uvHi) {
  float f = Clamp01(fillAmount);
  if (f <= 0) return;
  if (fillMethod == FillMethod::Radial360) return Radial(mesh, r, uvLo, uvHi, f);
  Vec2 lo = r.min(), hi = r.max(), tLo = uvLo, tHi = uvHi;
  int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
  // Origin 0 keeps the low edge and any other value the high one. At 0.25, a bar from 0 to 200
  // covers 0 ... 50 or 150 ... 200.
  if (fillOrigin == 0) {
    hi[axis] = lo[axis] + (hi[axis] - lo[axis]) * f;
    tHi[axis] = tLo[axis] + (tHi[axis] - tLo[axis]) * f;
  } else {
    lo[axis] = hi[axis] - (hi[axis] - lo[axis]) * f;
    tLo[axis] = tHi[axis] - (tHi[axis] - tLo[axis]) * f;
  }
  mesh.AddQuad(lo, hi, tLo, tHi, color);
}

// Draws a fan of triangles around the centre, with a point at each corner the sweep passes so that
// the outline follows the rectangle.
void Image::Radial(UIMesh& mesh, const Rect& r, Vec2 uvLo, Vec2 uvHi, float f) {
  Vec2 c = r.center(), half = r.size() * 0.5f;
  // An empty side would make uvAt divide by zero.
  if (half.x <= 0 || half.y <= 0) return;
  auto uvAt = [&](Vec2 p) { return uvLo + (uvHi - uvLo) * ((p - r.min()) / r.size()); };
  // The rectangle's edge in the direction of angle a (radians).
  auto edge = [&](float a) {
    Vec2 d(std::cos(a), std::sin(a));
    // The ray leaves through whichever side it meets first; the huge fallback rules out sides it
    // runs parallel to.
    float t = std::min(std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f,
                       std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f);
    return c + d * t;
  };
  const float kPi = 3.14159265f;
  float start = (std::clamp(fillOrigin, 0, 3) - 1) * kPi * 0.5f;  // bottom, right, top, left
  // Angles grow counterclockwise with y up, so a clockwise sweep is negative.
  float sweep = f * 2 * kPi * (fillClockwise ? -1.0f : 1.0f);
  // The sweep's ends and every corner inside it, in sweep order.
  std::vector<float> angles = {start};
  float cornerAngles[4] = {std::atan2(half.y, half.x), std::atan2(half.y, -half.x), std::atan2(-half.y, -half.x),
                           std::atan2(-half.y, half.x)};
  std::vector<float> inside;
  for (float ca : cornerAngles) {
    float rel = ca - start;
    if (fillClockwise) rel = -rel;
    // Brings the corner's distance along the sweep into 0 ... 2 pi. For a square filled clockwise
    // from the top, the upper right corner lies at pi / 4 and the lower right at 3 pi / 4, so a
    // half fill takes in both and draws three triangles.
    rel = std::fmod(std::fmod(rel, 2 * kPi) + 2 * kPi, 2 * kPi);
    if (rel > 0 && rel < std::abs(sweep)) inside.push_back(rel);
  }
  std::sort(inside.begin(), inside.end());
  for (float rel : inside) angles.push_back(start + (fillClockwise ? -rel : rel));
  angles.push_back(start + sweep);
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    Vec2 a = edge(angles[i]), b = edge(angles[i + 1]);
    mesh.AddTriangle(c, a, b, uvAt(c), uvAt(a), uvAt(b), color);
  }
}

BY_COMPONENT(Image);

}  // namespace by
