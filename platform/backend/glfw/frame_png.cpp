/*
 * Encodes a frame's RGBA pixels as PNG in memory, then writes them in binary; an empty frame fails
 * before any file is opened.
 */
#include "platform/backend/glfw/frame_png.h"

#include <fstream>

#include "platform/ui/png.h"

namespace by {

bool WritePng(const std::string& path, const gl::Frame& f) {
  if (f.width <= 0 || f.height <= 0) return false;
  std::string png = EncodePng(f.width, f.height, 4, f.rgba.data());
  std::ofstream out(path, std::ios::binary);
  out.write(png.data(), static_cast<std::streamsize>(png.size()));
  return !png.empty() && out.good();
}

}  // namespace by
