/*
 * Draws a whole UI mesh, with sprites, text and camera picture mixed, in one indexed call. The
 * constructor builds the program and records the vertex layout, RefreshPages uploads changed
 * texture pages, and Draw uploads the mesh and draws it into whatever framebuffer and viewport are
 * current. RefreshPages has to run before Draw for new page contents to show.
 */
#include "platform/render/gl/ui_batcher.h"

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/gl/shaders.h"

namespace by::gl {

UiBatcher::UiBatcher() {
  program_ = CompileProgram("ui", shaders::kUiVertex, shaders::kUiFragment);
  projLoc_ = glGetUniformLocation(program_, "uProj");
  glUseProgram(program_);
  // Samplers are tied to units 0, 1 and 2 once; Draw binds its textures to the same units.
  glUniform1i(glGetUniformLocation(program_, "uSprites"), 0);
  glUniform1i(glGetUniformLocation(program_, "uGlyphs"), 1);
  glUniform1i(glGetUniformLocation(program_, "uCamera"), 2);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The vertex array remembers this index buffer binding, so it must be bound first.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  struct Attr { GLint size; size_t offset; };
  const Attr attrs[] = {{3, offsetof(UIVertex, position)}, {2, offsetof(UIVertex, uv)}, {4, offsetof(UIVertex, color)},
                        {4, offsetof(UIVertex, params)},   {4, offsetof(UIVertex, outlineColor)}};
  // The index is the shader's attribute location, so the table's order must match kUiVertex.
  for (GLuint i = 0; i < 5; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, attrs[i].size, GL_FLOAT, GL_FALSE, sizeof(UIVertex), reinterpret_cast<void*>(attrs[i].offset));
  }
  glBindVertexArray(0);
  glGenTextures(1, &sprites_);
  glGenTextures(1, &glyphs_);
}

UiBatcher::~UiBatcher() {
  if (!ContextAlive()) return;
  glDeleteProgram(program_);
  glDeleteVertexArrays(1, &vao_);
  GLuint buffers[] = {vbo_, ibo_};
  glDeleteBuffers(2, buffers);
  GLuint textures[] = {sprites_, glyphs_};
  glDeleteTextures(2, textures);
}

void UiBatcher::RefreshPages(const TexturePage& sprites, const TexturePage& glyphs) {
  // A page without pixels keeps its old generation, so it is uploaded once pixels arrive.
  if (sprites.pixels && sprites.generation != spriteGeneration_) {
    spriteGeneration_ = sprites.generation;
    glBindTexture(GL_TEXTURE_2D, sprites_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sprites.size, sprites.size, 0, GL_RGBA, GL_UNSIGNED_BYTE, sprites.pixels);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  }
  if (glyphs.pixels && glyphs.generation != glyphGeneration_) {
    glyphGeneration_ = glyphs.generation;
    glBindTexture(GL_TEXTURE_2D, glyphs_);
    // Rows are one byte per texel and may not be a multiple of 4 long; GL's default alignment of 4
    // would then skew them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, glyphs.size, glyphs.size, 0, GL_RED, GL_UNSIGNED_BYTE, glyphs.pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    SampleLinearClamped();
  }
}

void UiBatcher::Draw(const UIMesh& mesh, const glm::mat4& projection, bool depthTest) {
  if (mesh.indices.empty() || !program_) return;
  glUseProgram(program_);
  glUniformMatrix4fv(projLoc_, 1, GL_FALSE, glm::value_ptr(projection));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, sprites_);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, glyphs_);
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, cameraTexture_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(UIVertex)), mesh.vertices.data(),
               GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
               mesh.indices.data(), GL_STREAM_DRAW);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 0.5 =
  // 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (depthTest) glEnable(GL_DEPTH_TEST);
  else glDisable(GL_DEPTH_TEST);
  // See-through triangles may test depth but must not write it, or they would hide what is drawn
  // behind them later. Writing is turned on again below because glClear obeys this mask too.
  glDepthMask(GL_FALSE);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_INT, nullptr);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  // RefreshPages binds its textures on the active unit, so unit 0 is restored.
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace by::gl
