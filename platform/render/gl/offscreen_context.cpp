/*
 * Opens an EGL display, creates a pixel buffer and an OpenGL ES 3 context on it and makes them
 * current on the calling thread. Create fills the object step by step, so on an early return the
 * destructor releases whatever was made. The context-alive flag goes up only once the context is
 * current and comes down before it is destroyed.
 */
#include "platform/render/gl/offscreen_context.h"

#ifndef __EMSCRIPTEN__
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

#include "platform/render/gl/gl.h"

namespace by::gl {
namespace {

EGLDisplay OpenDisplay() {
  // Asking without a display lists the client extensions; the answer may be null, which is checked
  // below.
  const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (extensions && std::strstr(extensions, "EGL_MESA_platform_surfaceless") && getPlatformDisplay) {
    EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) return d;
  }
  EGLDisplay d = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) return d;
  return EGL_NO_DISPLAY;
}

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::Create(int width, int height, std::string& error) {
  EGLDisplay display = OpenDisplay();
  if (display == EGL_NO_DISPLAY) {
    error = "no EGL display";
    return nullptr;
  }
  std::unique_ptr<OffscreenContext> c(new OffscreenContext);
  // From here on the destructor terminates the display on every failure return.
  c->display_ = display;
  c->width_ = width;
  c->height_ = height;
  // EGL treats these sizes as minimums, so the chosen configuration may have more bits.
  const EGLint configAttribs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                                  EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                  EGL_DEPTH_SIZE, 24, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // The call also succeeds when nothing matches, with a count of 0.
  if (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count == 0) {
    error = "no EGL configuration with a pixel buffer and OpenGL ES 3";
    return nullptr;
  }
  const EGLint surfaceAttribs[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
  c->surface_ = eglCreatePbufferSurface(display, config, surfaceAttribs);
  // eglCreateContext makes a context for the API bound to this thread, so the binding comes first.
  eglBindAPI(EGL_OPENGL_ES_API);
  const EGLint contextAttribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  c->context_ = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
  if (c->surface_ == EGL_NO_SURFACE || c->context_ == EGL_NO_CONTEXT ||
      !eglMakeCurrent(display, c->surface_, c->surface_, c->context_)) {
    error = "cannot make an OpenGL ES 3.0 context current";
    return nullptr;
  }
  SetContextAlive(true);
  return c;
}

OffscreenContext::~OffscreenContext() {
  if (!display_) return;
  // Lowered first, so that GL owners destroyed later skip their deletes.
  SetContextAlive(false);
  // EGL puts off destroying a context or surface that is still current, so both are released
  // first.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
  if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
  eglTerminate(display_);
}

std::string OffscreenContext::renderer() const {
  // GL returns null when no context is current, which becomes an empty string.
  const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return text ? text : "";
}

}  // namespace by::gl
#endif
