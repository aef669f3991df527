/*
 * Reads the default framebuffer back as RGBA bytes, turns the rows over and makes the picture
 * opaque, leaving that framebuffer bound.
 */
#include "platform/render/gl/screenshot.h"

#include <cstring>

#include "platform/render/gl/gl.h"

namespace by::gl {

Frame ReadFrame(int width, int height) {
  Frame f;
  f.width = width;
  f.height = height;
  std::vector<uint8_t> bottomUp(static_cast<size_t>(width) * height * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  f.rgba.resize(bottomUp.size());
  size_t row = static_cast<size_t>(width) * 4;
  // GL's first row is the bottom one: with height 3, output row 0 comes from row 2.
  for (int y = 0; y < height; ++y) std::memcpy(&f.rgba[y * row], &bottomUp[(height - 1 - y) * row], row);
  // The window's alpha is no part of the picture.
  for (size_t i = 3; i < f.rgba.size(); i += 4) f.rgba[i] = 255;
  return f;
}

}  // namespace by::gl
