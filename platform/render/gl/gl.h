#pragma once
// OpenGL ES 3.0 (WebGL 2 in the browser) and the few helpers the renderer shares.
#include <GLES3/gl3.h>

#include <string>

namespace by::gl {

// Compiles and links a program; 0 (and an error logged with the compiler's text) on failure.
GLuint CompileProgram(const std::string& name, const char* vertex, const char* fragment);

// The bound 2D texture is sampled linearly and clamped at its edges.
void SampleLinearClamped();

// The window back end says whether its context still exists, so that late clean-up skips GL calls.
void SetContextAlive(bool alive);
bool ContextAlive();

}  // namespace by::gl
