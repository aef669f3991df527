#pragma once
// The layering rules of our own code, read from its #include lines:
// - platform/ includes no game folder;
// - no game folder includes the window, graphics, audio or browser headers (GL, GLES, EGL, KHR, GLFW,
//   OpenAL, emscripten): only platform/ and app/ reach the device;
// - core/, the bottom game layer, includes no other game folder;
// - platform/render/gl, the GL renderer, includes of platform/ only its own files, the draw list and
//   the maths and log headers: it draws plain lists and knows no scene type.
// A game folder is every top-level folder that is not one of the known non-game folders below, so a new
// subsystem folder is held to the rules the day it appears.
#include <filesystem>
#include <string>
#include <vector>

namespace by::layering {

struct Violation {
  std::string file;  // relative to the root, with '/' separators
  int line = 0;
  std::string include;  // as written, with its quotes or angle brackets
  std::string rule;

  std::string ToString() const;
};

// The top-level folders that are not game code.
bool IsNonGameFolder(const std::string& name);

// Every violation in the tree under root, in file and line order.
std::vector<Violation> CheckIncludes(const std::filesystem::path& root);

}  // namespace by::layering
