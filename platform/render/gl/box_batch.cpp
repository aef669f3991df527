/*
 * Draws many box faces by instancing one shared four-corner quad. The constructor records the quad
 * and switches on the per-instance attributes, Upload replaces the instance data, and Draw points
 * the attributes at a range of it. A GL context must be current for all three.
 */
#include "platform/render/gl/box_batch.h"

#include <cstddef>

namespace by::gl {

BoxBatch::BoxBatch() {
  const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  const uint16_t idx[6] = {0, 1, 2, 0, 2, 3};
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &corners_);
  glGenBuffers(1, &indices_);
  glGenBuffers(1, &instances_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), nullptr);
  // The vertex array remembers this binding, so it is made while vao_ is bound and Draw need not
  // repeat it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof idx, idx, GL_STATIC_DRAW);
  for (GLuint a = 2; a <= 7; ++a) {
    glEnableVertexAttribArray(a);
    // Advances once per instance instead of once per corner; Draw sets the pointers.
    glVertexAttribDivisor(a, 1);
  }
  glBindVertexArray(0);
}

BoxBatch::~BoxBatch() {
  // Once the context is gone no GL call may be made.
  if (!ContextAlive()) return;
  glDeleteVertexArrays(1, &vao_);
  GLuint buffers[] = {corners_, indices_, instances_};
  glDeleteBuffers(3, buffers);
}

void BoxBatch::Upload(const std::vector<BoxInstance>& instances) {
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  size_t bytes = instances.size() * sizeof(BoxInstance);
  if (bytes > capacity_) {
    // Half as much again plus 64 instances, so a slowly growing list does not reallocate each
    // time: 100 instances reserve room for 214.
    capacity_ = bytes * 3 / 2 + sizeof(BoxInstance) * 64;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_DYNAMIC_DRAW);
  }
  if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
}

void BoxBatch::Draw(size_t first, size_t count) {
  if (!count) return;
  glBindVertexArray(vao_);
  // Each attribute pointer captures the buffer bound when it is set, so this comes first.
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  // No base instance in ES 3.0: the range starts where the attributes point.
  size_t base = first * sizeof(BoxInstance);
  for (GLuint col = 0; col < 4; ++col)
    glVertexAttribPointer(2 + col, 4, GL_FLOAT, GL_FALSE, sizeof(BoxInstance),
                          reinterpret_cast<void*>(base + offsetof(BoxInstance, model) + col * sizeof(Vec4)));
  glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(BoxInstance), reinterpret_cast<void*>(base + offsetof(BoxInstance, color)));
  glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(BoxInstance), reinterpret_cast<void*>(base + offsetof(BoxInstance, params)));
  glDrawElementsInstanced(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(count));
  glBindVertexArray(0);
}

}  // namespace by::gl
