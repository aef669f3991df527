#pragma once
// Draws the UI's triangles in one call per layer, with the sprite and glyph pages and the camera texture
// bound together; pages are uploaded again whenever they changed.
#include "platform/render/gl/gl.h"
#include "platform/render/data/draw_list.h"

namespace by::gl {

class UiBatcher {
 public:
  UiBatcher();
  ~UiBatcher();
  UiBatcher(const UiBatcher&) = delete;
  UiBatcher& operator=(const UiBatcher&) = delete;

  // Uploads the pages again when they changed since the last call.
  void RefreshPages(const TexturePage& sprites, const TexturePage& glyphs);
  // What camera images show; the renderer owns it.
  void SetCameraTexture(GLuint texture) { cameraTexture_ = texture; }
  // `projection` maps the mesh's positions to clip space; world layers test depth without writing it.
  void Draw(const UIMesh& mesh, const glm::mat4& projection, bool depthTest);

 private:
  GLuint program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0, sprites_ = 0, glyphs_ = 0, cameraTexture_ = 0;
  GLint projLoc_ = -1;
  uint64_t spriteGeneration_ = 0, glyphGeneration_ = 0;
};

}  // namespace by::gl
