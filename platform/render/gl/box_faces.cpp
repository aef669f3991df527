#include "platform/render/gl/box_faces.h"

namespace by::gl {

void AppendFaces(const BoxInstance& box, Vec4 eye, float side, std::vector<BoxInstance>& out) {
  int hidden = static_cast<int>(box.params.hiddenFaces + 0.5f);
  glm::mat3 m(box.model);
  float det = glm::determinant(m);
  // Normals of the faces in the world; a mirrored box turns its winding over, so all of its faces go.
  glm::mat3 normals = glm::transpose(glm::inverse(m));
  bool cull = side != 0 && det > 0;
  for (int f = 0; f < 6; ++f) {
    if (hidden >> f & 1) continue;
    int axis = f / 2;
    float sign = f % 2 == 0 ? 1.0f : -1.0f;
    if (cull) {
      Vec3 n = normals[axis] * sign;
      Vec3 point = Vec3(box.model * Vec4(Vec3(axis == 0, axis == 1, axis == 2) * (0.5f * sign), 1));
      Vec3 toEye = Vec3(eye) - point * eye.w;
      if (side * glm::dot(n, toEye) < -1e-3f * glm::length(n) * glm::length(toEye)) continue;
    }
    BoxInstance face = box;
    face.params.face = static_cast<float>(f);
    out.push_back(face);
  }
}

}  // namespace by::gl
