#pragma once
// Layout images: small PNG files under assets/ read into RGBA pictures.
#include <memory>
#include <string>

#include "platform/ui/picture.h"

namespace by {

// None, with an error logged, when the file is missing or is not a PNG.
std::shared_ptr<const Picture> LoadLayoutPicture(const std::string& path);

}  // namespace by
