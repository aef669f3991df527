#include "platform/render/gl/box_batch.h"

#include <cstddef>

namespace by::gl {
namespace {

struct CubeVertex {
  Vec3 position;
  Vec3 normal;
};

// Each face's corners counter-clockwise as seen from outside (left-handed: right = cross(normal, up)).
void BuildCube(std::vector<CubeVertex>& v, std::vector<uint16_t>& idx) {
  const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vec3& n : normals) {
    Vec3 up = std::abs(n.y) > 0.5f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    Vec3 right = glm::cross(n, up);
    Vec3 c = n * 0.5f;
    uint16_t base = static_cast<uint16_t>(v.size());
    for (Vec2 k : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
      v.push_back({c + (right * k.x + up * k.y) * 0.5f, n});
    for (uint16_t i : {0, 1, 2, 0, 2, 3}) idx.push_back(static_cast<uint16_t>(base + i));
  }
}

}  // namespace

BoxBatch::BoxBatch() {
  std::vector<CubeVertex> verts;
  std::vector<uint16_t> idx;
  BuildCube(verts, idx);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &cube_);
  glGenBuffers(1, &indices_);
  glGenBuffers(1, &instances_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, cube_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(CubeVertex)), verts.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(CubeVertex), reinterpret_cast<void*>(offsetof(CubeVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(CubeVertex), reinterpret_cast<void*>(offsetof(CubeVertex, normal)));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint16_t)), idx.data(), GL_STATIC_DRAW);
  for (GLuint a = 2; a <= 7; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  glBindVertexArray(0);
}

BoxBatch::~BoxBatch() {
  if (!ContextAlive()) return;
  glDeleteVertexArrays(1, &vao_);
  GLuint buffers[] = {cube_, indices_, instances_};
  glDeleteBuffers(3, buffers);
}

void BoxBatch::Upload(const std::vector<BoxInstance>& instances) {
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  size_t bytes = instances.size() * sizeof(BoxInstance);
  if (bytes > capacity_) {
    capacity_ = bytes * 3 / 2 + sizeof(BoxInstance) * 64;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_DYNAMIC_DRAW);
  }
  if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
}

void BoxBatch::Draw(size_t first, size_t count) {
  if (!count) return;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  // No base instance in ES 3.0: the range starts where the attributes point.
  size_t base = first * sizeof(BoxInstance);
  for (GLuint col = 0; col < 4; ++col)
    glVertexAttribPointer(2 + col, 4, GL_FLOAT, GL_FALSE, sizeof(BoxInstance),
                          reinterpret_cast<void*>(base + offsetof(BoxInstance, model) + col * sizeof(Vec4)));
  glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(BoxInstance), reinterpret_cast<void*>(base + offsetof(BoxInstance, color)));
  glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(BoxInstance), reinterpret_cast<void*>(base + offsetof(BoxInstance, params)));
  glDrawElementsInstanced(GL_TRIANGLES, 36, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(count));
  glBindVertexArray(0);
}

}  // namespace by::gl
