#pragma once
// PNG bytes to and from pixels, through stb_image and stb_image_write, kept in one place.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/picture.h"

namespace by {

// Any PNG as RGBA rows from the top; nothing when the bytes are no PNG.
std::optional<Picture> DecodePng(const std::string& bytes);
// `channels` bytes per pixel (3 or 4), rows from the top.
std::string EncodePng(int width, int height, int channels, const uint8_t* pixels);

}  // namespace by
