#include "mining/layout_picture.h"

#include <cstring>

#include "platform/core/log.h"
#include "platform/core/resources.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace by {

std::shared_ptr<const Picture> LoadLayoutPicture(const std::string& path) {
  auto bytes = Resources::ReadFile(path);
  if (!bytes) {
    Log::Error("Layout picture not found: " + path);
    return nullptr;
  }
  int w = 0, h = 0, channels = 0;
  unsigned char* data = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes->data()),
                                              static_cast<int>(bytes->size()), &w, &h, &channels, 4);
  if (!data) {
    Log::Error("Layout picture is not a PNG: " + path);
    return nullptr;
  }
  auto picture = std::make_shared<Picture>(w, h);
  std::memcpy(picture->rgba.data(), data, picture->rgba.size());
  stbi_image_free(data);
  return picture;
}

}  // namespace by
