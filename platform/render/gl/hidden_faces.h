#pragma once
// Faces of cubes that touch another opaque cube of the same size are never seen; marking them lets the
// vertex shader drop them, which saves most of the triangles of a block field (a software rasteriser
// pays for every triangle it sets up).
#include <vector>

#include "platform/render/gl/box_batch.h"

namespace by::gl {

// Sets params.hiddenFaces of each instance to its hidden-face bits (+x, -x, +y, -y, +z, -z); all boxes are opaque.
// Only axis-aligned cubes take part.
void MarkHiddenFaces(std::vector<BoxInstance>& boxes);

// The same marks, kept from the last call while every box stands where it stood: most blocks do not
// move, and building the neighbour table each frame is a good part of the renderer's own time.
class HiddenFaceCache {
 public:
  void Mark(std::vector<BoxInstance>& boxes);

 private:
  std::vector<glm::mat4> models_;
  std::vector<float> masks_;
};

}  // namespace by::gl
