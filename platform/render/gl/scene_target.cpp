/*
 * Keeps one offscreen framebuffer, made on the first Begin; a frame calls Begin, draws the world,
 * then calls StretchOver, which copies the colour out and leaves the default framebuffer bound.
 */
#include "platform/render/gl/scene_target.h"

namespace by::gl {

SceneTarget::~SceneTarget() {
  if (!ContextAlive() || !fbo_) return;
  glDeleteFramebuffers(1, &fbo_);
  GLuint buffers[] = {color_, depth_};
  glDeleteRenderbuffers(2, buffers);
}

void SceneTarget::Begin(int width, int height) {
  if (!fbo_) {
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &color_);
    glGenRenderbuffers(1, &depth_);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  // Storage is specified again only on a change of size, so later frames at one size just bind;
  // setting the viewport and clearing are left to the caller.
  if (width != width_ || height != height_) {
    width_ = width;
    height_ = height;
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  }
}

void SceneTarget::StretchOver(int width, int height) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Linear filtering is allowed because only colour is copied; a depth blit would need GL_NEAREST.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace by::gl
