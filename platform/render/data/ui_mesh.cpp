/*
 * Appends triangles to one pair of vertex and index arrays and sums their area. Shapes go through
 * Add, whose returned index lets each one refer to its own vertices wherever they land in the
 * mesh.
 */
#include "platform/render/data/ui_mesh.h"

#include <cmath>

namespace by {

uint32_t UIMesh::Add(Vec2 p, Vec2 uv, Vec4 color) {
  // Position, uv and colour are overwritten below, so only the params and outline colour of style
  // take effect.
  UIVertex v = style;
  v.position = {p, 0};
  v.uv = uv;
  v.color = color;
  vertices.push_back(v);
  return static_cast<uint32_t>(vertices.size() - 1);
}

void UIMesh::AddQuad(Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi, Vec4 color) {
  if (hi.x <= lo.x || hi.y <= lo.y) return;
  uint32_t a = Add(lo, uvLo, color);
  uint32_t b = Add({hi.x, lo.y}, {uvHi.x, uvLo.y}, color);
  uint32_t c = Add(hi, uvHi, color);
  uint32_t d = Add({lo.x, hi.y}, {uvLo.x, uvHi.y}, color);
  indices.insert(indices.end(), {a, b, c, a, c, d});
}

void UIMesh::AddTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 uvA, Vec2 uvB, Vec2 uvC, Vec4 color) {
  uint32_t i = Add(a, uvA, color), j = Add(b, uvB, color), k = Add(c, uvC, color);
  indices.insert(indices.end(), {i, j, k});
}

float UIMesh::Area() const {
  float sum = 0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vec3 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position, c = vertices[indices[i + 2]].position;
    // Half the absolute cross product, so winding does not matter: (0,0), (4,0), (0,2) gives 4.
    sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return sum;
}

}  // namespace by
