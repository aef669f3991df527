#pragma once
// Screen and world conversions for the interface, and fitting a sprite into an image's box.
#include <optional>
#include <string>

#include "platform/core/math.h"

namespace by {

class Canvas;
class RectTransform;
class Image;

namespace UIExtensions {
// The main camera's screen point of worldPos divided by the canvas's scale factor.
Vec2 WorldToAnchored(const Canvas& canvas, Vec3 worldPos);
// The main camera's screen point of worldPos in rect's local coordinates (overlay canvas).
Vec2 WorldToLocalPointInRectangle(const RectTransform& rect, Vec3 worldPos);
// Sizes the image so the sprite keeps its aspect inside the smaller side of the box; nothing for no sprite.
void SetSpriteWithFit(Image& image, const std::string& sprite, std::optional<Vec2> originalSizeDelta = std::nullopt);
}  // namespace UIExtensions

}  // namespace by
