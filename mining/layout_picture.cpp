/*
 * Reads the file whole and then decodes it; either failure returns null with the path logged, so
 * callers must test the pointer before using the picture.
 */
#include "mining/layout_picture.h"

#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/ui/png.h"

namespace by {

std::shared_ptr<const Picture> LoadLayoutPicture(const std::string& path) {
  auto bytes = Resources::ReadFile(path);
  if (!bytes) {
    Log::Error("Layout picture not found: " + path);
    return nullptr;
  }
  auto picture = DecodePng(*bytes);
  if (!picture) {
    Log::Error("Layout picture is not a PNG: " + path);
    return nullptr;
  }
  return std::make_shared<Picture>(std::move(*picture));
}

}  // namespace by
