/*
 * Builds shader programs, sets texture sampling and keeps the flag that says whether a GL context
 * exists. CompileProgram compiles both stages and links them, logging the driver's text and
 * returning 0 on failure. The flag is shared by the whole process, so it describes one context at
 * a time.
 */
#include "platform/render/gl/gl.h"

#include <vector>

#include "platform/core/log.h"

namespace by::gl {
namespace {

bool g_alive = false;

std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // Holds at least one zeroed character, so an absent log reads as an empty string.
  std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1));
  program ? glGetProgramInfoLog(object, length, nullptr, text.data()) : glGetShaderInfoLog(object, length, nullptr, text.data());
  return std::string(text.data());
}

GLuint Compile(GLenum kind, const char* source, const std::string& name) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    Log::Error("Shader " + name + " does not compile: " + InfoLog(s, false));
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

GLuint CompileProgram(const std::string& name, const char* vertex, const char* fragment) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertex, name);
  // Compiled even when the vertex stage failed, so the errors of both are logged at once.
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, name);
  if (!vs || !fs) {
    // GL ignores a shader name of 0, so this releases whichever stage did compile.
    glDeleteShader(vs);
    glDeleteShader(fs);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // Attached shaders are only marked for deletion and go when the program goes.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    Log::Error("Shader " + name + " does not link: " + InfoLog(p, true));
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

void SampleLinearClamped() {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void SetContextAlive(bool alive) { g_alive = alive; }
bool ContextAlive() { return g_alive; }

}  // namespace by::gl
