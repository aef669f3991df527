#pragma once
// A drawn frame written to a PNG file: the window's screenshot and the render benchmark's picture.
#include <string>

#include "platform/render/gl/screenshot.h"

namespace by {

bool WritePng(const std::string& path, const gl::Frame& frame);

}  // namespace by
