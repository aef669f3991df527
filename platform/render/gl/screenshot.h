#pragma once
// The frame as it was drawn.
#include <cstdint>
#include <vector>

namespace by::gl {

struct Frame {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // rows from the top
};

// The default framebuffer's colours.
Frame ReadFrame(int width, int height);

}  // namespace by::gl
