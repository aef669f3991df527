#pragma once
// World-space collision shapes and the exact distance and overlap tests between them. Spheres are
// capsules whose two ends coincide, so every pair is a capsule or a box against a capsule or a box.
#include <optional>

#include <glm/mat3x3.hpp>

#include "platform/core/math.h"

namespace by::geom {

struct Aabb {
  Vec3 min{0};
  Vec3 max{0};
  bool Overlaps(const Aabb& o) const;
  Aabb Grown(float r) const { return {min - Vec3(r), max + Vec3(r)}; }
  Aabb Union(const Aabb& o) const;
};

// The points within `radius` of the segment a-b.
struct Capsule {
  Vec3 a{0};
  Vec3 b{0};
  float radius = 0;
};

// Centre, unit axes (the columns of `axes`) and half sizes along them.
struct Box {
  Vec3 center{0};
  glm::mat3 axes{1};
  Vec3 half{0.5f};
  Vec3 ToLocal(Vec3 p) const { return glm::transpose(axes) * (p - center); }
};

struct Shape {
  enum class Kind { Capsule, Box };
  Kind kind = Kind::Capsule;
  Capsule capsule;
  Box box;

  static Shape Of(const Capsule& c) { return {Kind::Capsule, c, {}}; }
  static Shape Of(const Box& b) { return {Kind::Box, {}, b}; }
  bool isBox() const { return kind == Kind::Box; }
  // What surrounds the core: the capsule's radius; a box is all core.
  float radius() const { return isBox() ? 0.0f : capsule.radius; }
};

Aabb BoundsOf(const Shape& s);

// Closest points between the segment p-q and the core of `s` (its segment, or the solid box).
struct Closest {
  float distance = 0;
  Vec3 onSegment{0};
  Vec3 onShape{0};
};
Closest SegmentToCore(Vec3 p, Vec3 q, const Shape& s);

bool Overlap(const Shape& a, const Shape& b);

// How far and which way to push a capsule so that it no longer overlaps `s`; none when they do not overlap.
struct Penetration {
  Vec3 normal{0};
  float depth = 0;
};
std::optional<Penetration> Penetrate(const Capsule& c, const Shape& s);

}  // namespace by::geom
