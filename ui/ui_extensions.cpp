/*
 * Converts world points to interface coordinates through the main camera and sizes an image to its
 * sprite.
 */
#include "ui/ui_extensions.h"

#include <algorithm>

#include "platform/render/data/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_atlas.h"

namespace by::UIExtensions {
namespace {
Vec2 ScreenPointOf(Vec3 worldPos) {
  Camera* cam = Camera::main();
  return cam ? Vec2(cam->WorldToScreenPoint(worldPos)) : Vec2(0);
}
}  // namespace

Vec2 WorldToAnchored(const Canvas& canvas, Vec3 worldPos) {
  float scale = canvas.scaleFactor();
  Vec2 p = ScreenPointOf(worldPos);
  // At a scale of 2, screen point (400, 300) becomes (200, 150); a scale of zero is not divided
  // by.
  return scale > 0 ? p / scale : p;
}

Vec2 WorldToLocalPointInRectangle(const RectTransform& rect, Vec3 worldPos) {
  Vec2 local(0);
  rect.ScreenToLocal(ScreenPointOf(worldPos), local);
  return local;
}

void SetSpriteWithFit(Image& image, const std::string& sprite, std::optional<Vec2> originalSizeDelta) {
  if (sprite.empty()) return;
  auto* rect = image.GetComponent<RectTransform>();
  Vec2 box = originalSizeDelta ? *originalSizeDelta : (rect ? rect->sizeDelta : Vec2(0));
  float s = std::min(box.x, box.y);
  Vec2 size = SpriteAtlas::Get().Find(sprite).size;
  float larger = std::max(size.x, size.y);
  // The sprite's longer side becomes the box's shorter one: a 200 by 100 sprite in an 80 by 60 box
  // is scaled by 60 / 200 = 0.3 to 60 by 30.
  if (rect && larger > 0) rect->sizeDelta = size * (s / larger);
  image.sprite = sprite;
}

}  // namespace by::UIExtensions
