#pragma once
// One face of the unit cube drawn per instance. Instances are uploaded once a frame and drawn in ranges.
#include <vector>

#include "platform/core/math.h"
#include "platform/render/gl/gl.h"

namespace by::gl {

struct BoxInstance {
  glm::mat4 model{1};
  Vec4 color{1};
  Vec4 params{0};  // style, pattern scale, hidden-face bits, face
};

class BoxBatch {
 public:
  BoxBatch();
  ~BoxBatch();
  BoxBatch(const BoxBatch&) = delete;
  BoxBatch& operator=(const BoxBatch&) = delete;

  void Upload(const std::vector<BoxInstance>& instances);
  // Instances [first, first + count) of the last upload.
  void Draw(size_t first, size_t count);

 private:
  GLuint vao_ = 0, corners_ = 0, indices_ = 0, instances_ = 0;
  size_t capacity_ = 0;
};

}  // namespace by::gl
