/*
 * Answers closest-point, overlap and push-out questions for capsules and oriented boxes by
 * measuring between cores: a capsule's core is its segment, a box is all core. Overlap and
 * Penetrate compare the core distance with the summed radii. Two boxes have no segment to measure
 * from, so they go through a separating-axis test instead. When cores touch or cross, the closest
 * points give no usable direction, and Penetrate falls back to PushOutOfBox or PushApart.
 */
#include "platform/physics/geometry.h"

#include <algorithm>
#include <array>

namespace by::geom {
namespace {

constexpr float kTiny = 1e-12f;

// Finds s and t in [0, 1] for the nearest points of p1-q1 and p2-q2. A segment whose squared
// length is at most kTiny counts as a point and keeps its parameter at 0, which is how spheres get
// through.
Closest SegmentToSegment(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
  Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  float s = 0, t = 0;
  if (a <= kTiny && e > kTiny) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else if (a > kTiny) {
    float c = glm::dot(d1, r);
    if (e <= kTiny) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      float b = glm::dot(d1, d2);
      float denom = a * e - b * b;
      // Parallel segments make denom vanish; s then starts at 0 and is corrected below if t has to
      // be clamped.
      s = denom > kTiny ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      // The best point on the second line for this s. Outside [0, 1] it is clamped and s solved
      // again for that end: t = 1.4 becomes 1, and s becomes (b - c) / a, clamped.
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  Closest out;
  out.onSegment = p1 + d1 * s;
  out.onShape = p2 + d2 * t;
  out.distance = glm::length(out.onSegment - out.onShape);
  return out;
}

// Squared distance from a + d*s to the box [-h, h], as a quadratic that holds on the interval around `mid`.
struct Quadratic {
  float a2 = 0, a1 = 0;  // s * s * a2 + 2 * s * a1 + constant
};
// Within one piece each axis stays on one side of its faces or between them, so the midpoint
// settles the case for the whole piece. With a = -3, d = 4, h = 1 and mid = 0.25 on one axis, x is
// -2 and the offset -2, which adds 16 to a2 and -8 to a1.
Quadratic PieceAround(Vec3 a, Vec3 d, Vec3 h, float mid) {
  Quadratic q;
  for (int i = 0; i < 3; ++i) {
    float x = a[i] + d[i] * mid;
    float offset;
    if (x > h[i]) offset = a[i] - h[i];
    else if (x < -h[i]) offset = a[i] + h[i];
    else continue;
    q.a2 += d[i] * d[i];
    q.a1 += offset * d[i];
  }
  return q;
}

// The squared distance to a box along a segment is piecewise quadratic, with pieces bounded where the
// segment crosses the planes of the faces: minimise each piece exactly.
Closest SegmentToBox(Vec3 p, Vec3 q, const Box& box) {
  Vec3 a = box.ToLocal(p);
  Vec3 d = glm::transpose(box.axes) * (q - p);
  const Vec3& h = box.half;
  // A segment without length, such as a sphere's core, has no parameter to solve for; clamping the
  // point is enough, and a point inside the box gives distance 0.
  if (glm::dot(d, d) <= kTiny) {
    Vec3 inside = glm::clamp(a, -h, h);
    return {glm::length(a - inside), p, box.center + box.axes * inside};
  }
  std::array<float, 8> cuts{};
  int n = 0;
  cuts[n++] = 0;
  cuts[n++] = 1;
  for (int i = 0; i < 3; ++i) {
    // An axis along which the segment does not move crosses no plane, and the division below would
    // blow up.
    if (std::abs(d[i]) <= kTiny) continue;
    for (float plane : {-h[i], h[i]}) {
      float s = (plane - a[i]) / d[i];
      if (s > 0 && s < 1) cuts[n++] = s;
    }
  }
  // At most eight cuts: an insertion sort.
  for (int i = 1; i < n; ++i)
    for (int j = i; j > 0 && cuts[j] < cuts[j - 1]; --j) std::swap(cuts[j], cuts[j - 1]);
  float bestS = 0, bestD2 = std::numeric_limits<float>::max();
  for (int k = 0; k + 1 < n; ++k) {
    float lo = cuts[k], hi = cuts[k + 1];
    Quadratic piece = PieceAround(a, d, h, (lo + hi) / 2);
    // The derivative is zero at -a1 / a2, clamped so that the minimum stays in its piece. An a2
    // near 0 means a constant distance, as inside the box, so the start of the piece will do.
    float s = piece.a2 > kTiny ? std::clamp(-piece.a1 / piece.a2, lo, hi) : lo;
    Vec3 x = a + d * s;
    Vec3 gap = x - glm::clamp(x, -h, h);
    float d2 = glm::dot(gap, gap);
    if (d2 < bestD2) {
      bestD2 = d2;
      bestS = s;
    }
  }
  Vec3 x = a + d * bestS;
  Closest out;
  out.onSegment = p + (q - p) * bestS;
  out.onShape = box.center + box.axes * glm::clamp(x, -h, h);
  out.distance = std::sqrt(bestD2);
  return out;
}

// Separating-axis test of two boxes: their face normals and the nine edge cross products.
bool BoxesOverlap(const Box& A, const Box& B) {
  // Pads the entries of AbsR: the cross product of nearly parallel edges is close to zero, and
  // rounding alone could then pass for a separation.
  constexpr float kParallel = 1e-6f;
  float R[3][3], AbsR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      R[i][j] = glm::dot(A.axes[i], B.axes[j]);
      AbsR[i][j] = std::abs(R[i][j]) + kParallel;
    }
  Vec3 d = B.center - A.center;
  // The offset between centres in A's frame, where R holds B's axes.
  Vec3 t{glm::dot(d, A.axes[0]), glm::dot(d, A.axes[1]), glm::dot(d, A.axes[2])};
  const Vec3& a = A.half;
  const Vec3& b = B.half;
  for (int i = 0; i < 3; ++i)
    if (std::abs(t[i]) > a[i] + b[0] * AbsR[i][0] + b[1] * AbsR[i][1] + b[2] * AbsR[i][2]) return false;
  for (int j = 0; j < 3; ++j) {
    float ra = a[0] * AbsR[0][j] + a[1] * AbsR[1][j] + a[2] * AbsR[2][j];
    if (std::abs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + b[j]) return false;
  }
  // Each axis here is A's edge i crossed with B's edge j. Those two edges have no extent along it,
  // so only the other two of each box count.
  for (int i = 0; i < 3; ++i) {
    int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      float ra = a[i1] * AbsR[i2][j] + a[i2] * AbsR[i1][j];
      float rb = b[j1] * AbsR[i][j2] + b[j2] * AbsR[i][j1];
      if (std::abs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

// A capsule whose core is inside the box leaves along the box axis that needs the shortest push.
Penetration PushOutOfBox(const Capsule& c, const Box& box) {
  Penetration best{Vec3(0), std::numeric_limits<float>::max()};
  for (int i = 0; i < 3; ++i) {
    // `up` brings the lower core end, radius included, out through the upper face; `down` is its
    // mirror. With half 1, radius 0.5 and ends at 0.2 and 0.6, up is 1.3 and down 2.1.
    float pa = glm::dot(c.a - box.center, box.axes[i]);
    float pb = glm::dot(c.b - box.center, box.axes[i]);
    float up = box.half[i] + c.radius - std::min(pa, pb);
    float down = std::max(pa, pb) + box.half[i] + c.radius;
    if (up < best.depth) best = {box.axes[i], up};
    if (down < best.depth) best = {-box.axes[i], down};
  }
  return best;
}

// Crossing cores: part them across both of their directions.
Penetration PushApart(const Capsule& c, const Capsule& other, float reach) {
  Vec3 n = glm::cross(c.b - c.a, other.b - other.a);
  // Parallel or zero-length cores have no cross product to normalise, so a direction across one
  // core is tried, and kUp is left for cores that run along kRight or have no length.
  if (glm::dot(n, n) <= kTiny) n = glm::cross(c.b - c.a, kRight);
  if (glm::dot(n, n) <= kTiny) n = glm::cross(other.b - other.a, kRight);
  if (glm::dot(n, n) <= kTiny) n = kUp;
  return {glm::normalize(n), reach};
}

}  // namespace

bool Aabb::Overlaps(const Aabb& o) const {
  return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
         max.z >= o.min.z;
}

Aabb Aabb::Union(const Aabb& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }

Aabb BoundsOf(const Shape& s) {
  if (s.isBox()) {
    const Box& b = s.box;
    Vec3 e = glm::abs(b.axes[0]) * b.half.x + glm::abs(b.axes[1]) * b.half.y + glm::abs(b.axes[2]) * b.half.z;
    return {b.center - e, b.center + e};
  }
  const Capsule& c = s.capsule;
  return Aabb{glm::min(c.a, c.b), glm::max(c.a, c.b)}.Grown(c.radius);
}

Closest SegmentToCore(Vec3 p, Vec3 q, const Shape& s) {
  return s.isBox() ? SegmentToBox(p, q, s.box) : SegmentToSegment(p, q, s.capsule.a, s.capsule.b);
}

bool Overlap(const Shape& a, const Shape& b) {
  if (a.isBox() && b.isBox()) return BoxesOverlap(a.box, b.box);
  const Shape& cap = a.isBox() ? b : a;
  const Shape& other = a.isBox() ? a : b;
  return SegmentToCore(cap.capsule.a, cap.capsule.b, other).distance <= cap.capsule.radius + other.radius();
}

std::optional<Penetration> Penetrate(const Capsule& c, const Shape& s) {
  constexpr float kCoreContact = 1e-5f;
  Closest cl = SegmentToCore(c.a, c.b, s);
  float reach = c.radius + s.radius();
  // Exact touching yields no penetration here, although Overlap counts it.
  if (cl.distance >= reach) return std::nullopt;
  if (cl.distance > kCoreContact) return Penetration{(cl.onSegment - cl.onShape) / cl.distance, reach - cl.distance};
  return s.isBox() ? PushOutOfBox(c, s.box) : PushApart(c, s.capsule, reach);
}

}  // namespace by::geom
