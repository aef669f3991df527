/*
 * Draws pictures from formulas evaluated at pixel centres, mainly signed distances to shapes,
 * negative inside. Paint walks the pixels and gives the formula the centre and one pixel's size in
 * units of the -1 to 1 square. Dividing a distance by that size turns it into pixels, which Cover
 * maps to an alpha with an edge one pixel soft. Shapes are joined by taking the smaller distance,
 * and Picture::Set stores the colour as bytes.
 */
#include "platform/ui/picture.h"

#include <algorithm>
#include <cmath>

namespace by {
namespace {

// Clamping first keeps the cast in range; 0.5 becomes 127.5 and rounds to 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255)); }

// Coverage of a signed distance (negative inside) over about one pixel.
float Cover(float distance) { return Clamp01(0.5f - distance); }

float RoundedBoxDistance(Vec2 p, Vec2 half, float r) {
  // Shrinks the box by r and measures from that, so subtracting r rounds the corners. With half
  // (1, 1) and r 0.5, the point (1, 0) gives q (0.5, -0.5) and distance 0, on the edge.
  Vec2 q = glm::abs(p) - half + Vec2(r);
  return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// Paints every pixel from a function of its centre in a -1 ... 1 square (y up), returning a colour.
template <class F>
Picture Paint(int size, F f) {
  Picture p(size, size);
  // The square is 2 units wide: at size 4 a pixel is 0.5 and the first centre is (-0.75, 0.75).
  float px = 2.0f / size;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) p.Set(x, y, f(Vec2((x + 0.5f) * px - 1, 1 - (y + 0.5f) * px), px));
  return p;
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Signed distance to a convex polygon given counter-clockwise.
float PolygonDistance(Vec2 p, const std::vector<Vec2>& poly) {
  // The largest -side is positive once p is outside an edge, which decides the sign; the nearest
  // segment gives the length. Clockwise points would turn the sign round, and neighbouring points
  // must differ because the edge length is a divisor.
  float inside = -1e9f, edge = 1e9f;
  for (size_t i = 0; i < poly.size(); ++i) {
    Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
    Vec2 e = b - a;
    float side = Cross(e, p - a) / glm::length(e);  // positive inside
    inside = std::max(inside, -side);
    float t = Clamp01(glm::dot(p - a, e) / glm::dot(e, e));
    edge = std::min(edge, glm::length(p - (a + e * t)));
  }
  return inside <= 0 ? -edge : edge;
}

// Distance to the segment from a to b.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 e = b - a;
  // Clamping keeps the nearest point between the ends; a and b must differ.
  float t = Clamp01(glm::dot(p - a, e) / glm::dot(e, e));
  return glm::length(p - (a + e * t));
}

}  // namespace

void Picture::Set(int x, int y, Vec4 c) {
  uint8_t* d = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  d[0] = Byte(c.r), d[1] = Byte(c.g), d[2] = Byte(c.b), d[3] = Byte(c.a);
}

Vec4 Picture::Get(int x, int y) const {
  const uint8_t* d = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  return Vec4(d[0], d[1], d[2], d[3]) / 255.0f;
}

Picture RoundedRectPicture(int size, float radius) {
  // Pixels to square units: radius 30 at size 96 is 0.625.
  float r = radius / size * 2;
  return Paint(size, [&](Vec2 p, float px) { return Vec4(1, 1, 1, Cover(RoundedBoxDistance(p, Vec2(1), r) / px)); });
}

Picture CirclePicture(int size) {
  return Paint(size, [](Vec2 p, float px) { return Vec4(1, 1, 1, Cover((glm::length(p) - 1) / px)); });
}

Picture RingPicture(int size, float thickness) {
  float t = thickness / size * 2;
  return Paint(size, [&](Vec2 p, float px) {
    // A band around the radius 1 - t/2, t/2 to each side, so its outer edge touches the picture's
    // border.
    return Vec4(1, 1, 1, Cover((std::abs(glm::length(p) - 1 + t * 0.5f) - t * 0.5f) / px));
  });
}

Picture ArrowPicture(int size) {
  std::vector<Vec2> head = {{-0.9f, 0.05f}, {0.9f, 0.05f}, {0, 0.95f}};
  return Paint(size, [&](Vec2 p, float px) {
    // The shaft reaches up to y 0.1, past the head's base at 0.05, so no gap shows between them.
    float shaft = RoundedBoxDistance(p - Vec2(0, -0.45f), Vec2(0.32f, 0.55f), 0.08f);
    return Vec4(1, 1, 1, Cover(std::min(PolygonDistance(p, head), shaft) / px));
  });
}

Picture FingerPicture(int size) {
  // A hand pointing up: the index finger over a fist with the thumb at its side, a dark edge round it.
  const Vec3 skin(1.0f, 0.86f, 0.72f), edge(0.35f, 0.22f, 0.15f), nail(1.0f, 0.95f, 0.9f);
  const float line = 0.07f;
  return Paint(size, [&](Vec2 p, float px) {
    float finger = RoundedBoxDistance(p - Vec2(-0.12f, 0.38f), Vec2(0.17f, 0.52f), 0.17f);
    float fist = RoundedBoxDistance(p - Vec2(0.08f, -0.42f), Vec2(0.46f, 0.4f), 0.2f);
    float thumb = RoundedBoxDistance(p - Vec2(-0.46f, -0.28f), Vec2(0.14f, 0.26f), 0.14f);
    // Joined before colouring, so the dark edge follows the whole outline and not the seams
    // between the parts.
    float hand = std::min({finger, fist, thumb});
    Vec3 c = hand > -line ? edge : skin;
    if (RoundedBoxDistance(p - Vec2(-0.12f, 0.72f), Vec2(0.08f, 0.1f), 0.08f) < 0) c = nail;
    // The knuckles' creases.
    if (std::abs(p.y + 0.18f) < line * 0.4f && p.x > -0.05f && p.x < 0.5f) c = edge;
    return Vec4(c, Cover(hand / px));
  });
}

Picture CheckPicture(int size) {
  const Vec2 left(-0.62f, 0.02f), bottom(-0.18f, -0.48f), right(0.66f, 0.52f);
  const float half = 0.15f;  // half the stroke
  return Paint(size, [&](Vec2 p, float px) {
    // Taking half off the distance to the two lines gives them width and round ends.
    float d = std::min(SegmentDistance(p, left, bottom), SegmentDistance(p, bottom, right)) - half;
    return Vec4(1, 1, 1, Cover(d / px));
  });
}

Picture SoftShadowPicture(int size, float radius) {
  float r = radius / size * 2;
  return Paint(size, [&](Vec2 p, float) {
    float d = RoundedBoxDistance(p, Vec2(1 - r), r * 0.5f);
    // Alpha falls from 0.6 at r/2 inside the box's edge, through 0.3 on it, to 0 at r/2 outside.
    return Vec4(0, 0, 0, Clamp01(1 - (d + r * 0.5f) / r) * 0.6f);
  });
}

Picture CoinPicture(int size) {
  const Vec3 rim(0.85f, 0.55f, 0.08f), face(1.0f, 0.80f, 0.18f), shine(1.0f, 0.95f, 0.65f);
  return Paint(size, [&](Vec2 p, float px) {
    float r = glm::length(p);
    Vec3 c = r > 0.78f ? rim : face;
    if (r < 0.55f && std::abs(p.x) < 0.12f) c = rim;  // the coin's mark
    if (glm::length(p - Vec2(-0.35f, 0.4f)) < 0.18f) c = glm::mix(c, shine, 0.8f);
    return Vec4(c, Cover((r - 1) / px));
  });
}

Picture BlockIconPicture(Vec4 color, int size) {
  // Three faces of an isometric cube around the centre.
  const Vec2 top(0, 1), left(-0.87f, 0.5f), right(0.87f, 0.5f), centre(0, 0), bl(-0.87f, -0.5f),
      br(0.87f, -0.5f), bottom(0, -1);
  // Every face and the outline run counter-clockwise, as PolygonDistance needs.
  std::vector<Vec2> topFace = {centre, right, top, left};
  std::vector<Vec2> leftFace = {bl, bottom, centre, left};
  std::vector<Vec2> rightFace = {bottom, br, right, centre};
  std::vector<Vec2> outline = {bottom, br, right, top, left, bl};
  Vec3 base(color);
  return Paint(size, [&](Vec2 p, float px) {
    p *= 1.08f;  // a margin for the edge line
    struct Face { const std::vector<Vec2>* poly; float shade; };
    float nearest = 1e9f;
    Vec3 c(0);
    for (Face f : {Face{&topFace, 1.15f}, Face{&leftFace, 0.8f}, Face{&rightFace, 0.62f}}) {
      float d = PolygonDistance(p, *f.poly);
      // The face holding p has the negative distance and wins; outside the cube the nearest face
      // still gives a colour for the soft edge. The minimum stops the 1.15 shade from passing 1.
      if (d < nearest) nearest = d, c = glm::min(base * f.shade, Vec3(1));
    }
    // Measured from the chosen face's own border, so the inner edges darken as well as the
    // outline.
    if (nearest > -2.5f * px) c *= 0.55f;  // the edge lines
    return Vec4(c, Cover(PolygonDistance(p, outline) / px));
  });
}

}  // namespace by

namespace by {

Picture VerticalGradientPicture(int size) {
  return Paint(size, [](Vec2 p, float) { return Vec4(1, 1, 1, 0.5f - 0.5f * p.y); });
}

}  // namespace by
