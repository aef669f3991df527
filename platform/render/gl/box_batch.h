#pragma once
// One face of the unit cube drawn per instance: a BoxInstance whose params name the face. Instances are
// uploaded once a frame and drawn in ranges.
#include <vector>

#include "platform/render/data/draw_list.h"
#include "platform/render/gl/gl.h"

namespace by::gl {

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
