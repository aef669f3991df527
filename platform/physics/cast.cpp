/*
 * Finds where a ray or a translating capsule first meets a single shape. Rays are solved directly:
 * a box by clipping against its three pairs of faces, a capsule as the nearest of its side and two
 * end spheres. A moving capsule is instead advanced in steps, measuring the distance between the
 * cores of both shapes and adding the radii and the skin afterwards. Ray distances rely on a unit
 * direction, while the capsule's result is a fraction of its motion.
 */
#include "platform/physics/cast.h"

#include <algorithm>

namespace by::geom {
namespace {

constexpr float kTinyCast = 1e-12f;

// With d of unit length the quadratic's leading factor is 1. For a sphere of radius 1 centred 5
// ahead, b = -5, c = 24, h = 1 and t = 4. A negative t means the sphere is behind or around the
// origin.
std::optional<float> RaySphere(Vec3 center, float r, Vec3 o, Vec3 d) {
  Vec3 oc = o - center;
  float b = glm::dot(oc, d);
  float c = glm::dot(oc, oc) - r * r;
  float h = b * b - c;
  if (h < 0) return std::nullopt;
  float t = -b - std::sqrt(h);
  if (t < 0) return std::nullopt;
  return t;
}

// Side of the cylinder between the capsule's ends (the flat ends lie inside the end spheres).
std::optional<float> RayCylinderSide(const Capsule& c, Vec3 o, Vec3 d) {
  Vec3 ba = c.b - c.a, oa = o - c.a;
  float baba = glm::dot(ba, ba), bard = glm::dot(ba, d), baoa = glm::dot(ba, oa);
  float qa = baba - bard * bard;
  // A capsule without length, or a ray along its axis, can only meet the end spheres.
  if (baba <= kTinyCast || qa <= kTinyCast) return std::nullopt;
  float qb = baba * glm::dot(d, oa) - baoa * bard;
  float qc = baba * glm::dot(oa, oa) - baoa * baoa - c.radius * c.radius * baba;
  float h = qb * qb - qa * qc;
  if (h < 0) return std::nullopt;
  float t = (-qb - std::sqrt(h)) / qa;
  // Position along the axis scaled by its squared length, hence the comparison with baba and not
  // with 1.
  float y = baoa + t * bard;
  if (t < 0 || y <= 0 || y >= baba) return std::nullopt;
  return t;
}

std::optional<CastHit> RayCapsule(const Capsule& c, Vec3 o, Vec3 d, float maxDistance) {
  Shape self = Shape::Of(c);
  // Needed because a ray starting in the middle part may lie outside an end sphere and would
  // otherwise report entering it from within.
  if (SegmentToCore(o, o, self).distance <= c.radius) return std::nullopt;
  float best = maxDistance;
  bool found = false;
  for (auto t : {RayCylinderSide(c, o, d), RaySphere(c.a, c.radius, o, d), RaySphere(c.b, c.radius, o, d)})
    if (t && *t <= best) {
      best = *t;
      found = true;
    }
  if (!found) return std::nullopt;
  Vec3 p = o + d * best;
  // The nearest point of the axis gives the normal for side and ends alike.
  Vec3 axisPoint = SegmentToCore(p, p, self).onShape;
  Vec3 n = SafeNormalize(p - axisPoint);
  return CastHit{best, p, n, n};
}

std::optional<CastHit> RayBox(const Box& box, Vec3 origin, Vec3 direction, float maxDistance) {
  Vec3 o = box.ToLocal(origin);
  Vec3 d = glm::transpose(box.axes) * direction;
  float enter = -std::numeric_limits<float>::max(), exit = std::numeric_limits<float>::max();
  Vec3 normal{0};
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) <= kTinyCast) {
      if (std::abs(o[i]) > box.half[i]) return std::nullopt;
      continue;
    }
    float t1 = (-box.half[i] - o[i]) / d[i];
    float t2 = (box.half[i] - o[i]) / d[i];
    // The ray is inside the box once it has entered all three slabs, so the last one entered
    // supplies the normal. From x = -5 along +x with half size 1, it enters at 4 through the face
    // pointing to -x.
    if (std::min(t1, t2) > enter) {
      enter = std::min(t1, t2);
      normal = box.axes[i] * (d[i] > 0 ? -1.0f : 1.0f);
    }
    exit = std::min(exit, std::max(t1, t2));
  }
  // A negative entry means the ray starts inside the box or has it behind.
  if (enter < 0 || enter > exit || enter > maxDistance) return std::nullopt;
  return CastHit{enter, origin + direction * enter, normal, normal};
}

Vec3 UpmostFace(const Shape& s, Vec3 point, Vec3 normal) {
  if (!s.isBox()) return normal;
  const Box& box = s.box;
  Vec3 local = box.ToLocal(point);
  Vec3 best = normal;
  for (int i = 0; i < 3; ++i) {
    // Skips the axes on which the point is not at a face; on an edge or a corner several remain,
    // and the one with the highest y wins.
    if (std::abs(local[i]) < box.half[i] - 1e-4f) continue;
    Vec3 face = box.axes[i] * (local[i] > 0 ? 1.0f : -1.0f);
    if (face.y > best.y) best = face;
  }
  return best;
}

}  // namespace

std::optional<CastHit> RayCast(const Shape& s, Vec3 origin, Vec3 direction, float maxDistance) {
  return s.isBox() ? RayBox(s.box, origin, direction, maxDistance)
                   : RayCapsule(s.capsule, origin, direction, maxDistance);
}

// The gap between a convex shape and a translating one is a convex function of time, and its slope is the
// motion along the line between the closest points. Newton steps on a convex function, taken from the
// left of a root, never pass it: each step is a safe advance, and the first root is found in few steps.
std::optional<CastHit> CapsuleCast(const Capsule& c, Vec3 motion, const Shape& target, float skin) {
  constexpr float kTolerance = 1e-5f;
  constexpr float kCoreContact = 1e-6f;
  constexpr int kMaxSteps = 32;
  // Distance between the cores at which the surfaces are exactly skin apart.
  float reach = c.radius + target.radius() + skin;
  float t = 0;
  for (int step = 0; step < kMaxSteps; ++step) {
    Vec3 shift = motion * t;
    Closest cl = SegmentToCore(c.a + shift, c.b + shift, target);
    // Touching cores leave no direction to take a normal from.
    if (cl.distance <= kCoreContact) return std::nullopt;
    Vec3 n = (cl.onSegment - cl.onShape) / cl.distance;
    // Rate at which the gap shrinks per unit of t, not per second.
    float closing = -glm::dot(motion, n);
    float gap = cl.distance - reach;
    if (gap <= kTolerance) {
      // A capsule already within the skin is stopped only if it moves closer, at t = 0; otherwise
      // it could not slide along or leave a surface.
      if (closing <= kTinyCast) return std::nullopt;
      Vec3 point = cl.onShape + n * target.radius();
      return CastHit{t, point, n, UpmostFace(target, point, n)};
    }
    // By convexity, a gap that is no longer shrinking will not shrink later.
    if (closing <= kTinyCast) return std::nullopt;
    // A gap of 2 closing at 4 advances t by 0.5.
    t += gap / closing;
    if (t > 1) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace by::geom
