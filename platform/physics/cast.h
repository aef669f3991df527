#pragma once
// Rays and moving capsules against one shape.
#include <optional>

#include "platform/physics/geometry.h"

namespace by::geom {

struct CastHit {
  float distance = 0;  // along a ray; for a moving capsule, the fraction of the motion
  Vec3 point{0};       // on the surface of the shape that was hit
  Vec3 normal{0};      // of that surface, pointing back towards the caster
  // The most upward face through the point: on an edge or a corner of a box, the contact normal leans
  // between faces while what the caster stands on is one of them. Elsewhere the same as `normal`.
  Vec3 face{0};
};

// `direction` has unit length. A ray that starts inside the shape does not hit it.
std::optional<CastHit> RayCast(const Shape& s, Vec3 origin, Vec3 direction, float maxDistance);

// First moment the capsule, moved by `motion`, comes within `skin` of `target`. None when it never comes
// that close, when it is moving away or along the surface, or when its core starts inside the target.
std::optional<CastHit> CapsuleCast(const Capsule& c, Vec3 motion, const Shape& target, float skin);

}  // namespace by::geom
