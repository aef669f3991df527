/*
 * Compiles stb_image and stb_image_write into this one unit as static functions and wraps them, so
 * callers deal only in strings, pixels and Picture.
 */
#include "platform/ui/png.h"

#include <cstring>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb_image.h>
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace by {

std::optional<Picture> DecodePng(const std::string& bytes) {
  int w = 0, h = 0, n = 0;
  // Asking for 4 channels makes the buffer w * h * 4 bytes whatever the PNG holds, which is the
  // size of Picture's rgba and of the copy below.
  unsigned char* data = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                              static_cast<int>(bytes.size()), &w, &h, &n, 4);
  if (!data) return std::nullopt;
  Picture p(w, h);
  std::memcpy(p.rgba.data(), data, p.rgba.size());
  stbi_image_free(data);
  return p;
}

std::string EncodePng(int width, int height, int channels, const uint8_t* pixels) {
  std::string out;
  auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
  };
  if (width <= 0 || height <= 0) return out;
  // The stride of width * channels means rows without padding. A failed write drops partial
  // output, so an empty string means failure.
  if (!stbi_write_png_to_func(append, &out, width, height, channels, pixels, width * channels)) out.clear();
  return out;
}

}  // namespace by
