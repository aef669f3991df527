#pragma once
// The frame as it was drawn, and writing it to a PNG file.
#include <cstdint>
#include <string>
#include <vector>

namespace by::gl {

struct Frame {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // rows from the top
};

// The default framebuffer's colours.
Frame ReadFrame(int width, int height);
bool WritePng(const std::string& path, const Frame& frame);

}  // namespace by::gl
