/*
 * Packs pictures into one square page of pixels and finds them by name. Register takes a place on
 * the page, copies the picture with its padding and records where it lies. Load returns a known
 * sprite or makes one on first use, from a colour in the name or a PNG file, and remembers names
 * that failed. Find and Contains both go through Load; Find returns a fixed fallback sprite when
 * Load has none.
 */
#include "platform/ui/sprite_atlas.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/ui/png.h"

namespace by {
namespace {

constexpr int kPad = 2;  // around each picture, filled with its edge so that filtering does not bleed

// "UI/Block/RRGGBB": a block icon in that colour, so that every kind of thing can name its own.
std::optional<Picture> ColouredBlock(const std::string& name) {
  const std::string prefix = "UI/Block/";
  // The exact length and the hex check below leave stoul six valid digits.
  if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  std::string hex = name.substr(prefix.size());
  if (hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return std::nullopt;
  unsigned long rgb = std::stoul(hex, nullptr, 16);
  Vec4 color((rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, 1);
  return BlockIconPicture(color, 128);
}

Picture WhitePicture() {
  Picture p(4, 4);
  std::fill(p.rgba.begin(), p.rgba.end(), uint8_t{255});
  return p;
}

}  // namespace

SpriteAtlas& SpriteAtlas::Get() {
  static SpriteAtlas atlas;
  return atlas;
}

SpriteAtlas::SpriteAtlas() : pixels_(static_cast<size_t>(kPageSize) * kPageSize * 4, 0) {
  Register("", WhitePicture());
  Register("UI/Rounded", RoundedRectPicture(96, 30), Vec4(34));
  Register("UI/Circle", CirclePicture(128));
  Register("UI/Ring", RingPicture(128, 14));
  Register("UI/Arrow", ArrowPicture(128));
  Register("UI/Finger", FingerPicture(128));
  Register("UI/Check", CheckPicture(128));
  Register("UI/Shadow", SoftShadowPicture(96, 30), Vec4(40));
  Register("UI/Coin", CoinPicture(128));
  Register("UI/Block", BlockIconPicture(Vec4(1), 128));
  Register("UI/Gradient", VerticalGradientPicture(64));
}

bool SpriteAtlas::Place(int w, int h, int& x, int& y) {
  if (w > kPageSize || h > kPageSize) return false;
  // Fills a shelf from left to right; a picture that does not fit starts a new shelf below the
  // tallest one so far. Space is never given back.
  if (shelfX_ + w > kPageSize) {
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h > kPageSize) return false;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += w;
  shelfHeight_ = std::max(shelfHeight_, h);
  return true;
}

bool SpriteAtlas::Register(const std::string& name, const Picture& pic, Vec4 border) {
  int x = 0, y = 0;
  // The padding counts on both sides: a 128 pixel picture takes 132.
  if (pic.width <= 0 || pic.height <= 0 || !Place(pic.width + 2 * kPad, pic.height + 2 * kPad, x, y)) {
    Log::Error("The sprite page is full: " + name);
    return false;
  }
  for (int py = 0; py < pic.height + 2 * kPad; ++py)
    for (int px = 0; px < pic.width + 2 * kPad; ++px) {
      // Clamping makes padding pixels repeat the nearest edge pixel.
      int sx = std::clamp(px - kPad, 0, pic.width - 1), sy = std::clamp(py - kPad, 0, pic.height - 1);
      std::memcpy(&pixels_[((static_cast<size_t>(y) + py) * kPageSize + x + px) * 4],
                  &pic.rgba[(static_cast<size_t>(sy) * pic.width + sx) * 4], 4);
    }
  float page = static_cast<float>(kPageSize);
  Sprite s;
  // The coordinates leave the padding out, so it is reached only by filtering at the border.
  s.uvMin = Vec2(x + kPad, y + kPad) / page;
  s.uvMax = Vec2(x + kPad + pic.width, y + kPad + pic.height) / page;
  s.size = Vec2(pic.width, pic.height);
  s.border = border;
  // Registering a name again points it at the new copy; the old pixels keep their space.
  sprites_[name] = s;
  missing_.erase(name);
  ++generation_;
  return true;
}

const Sprite* SpriteAtlas::Load(const std::string& name, bool warn) {
  if (auto it = sprites_.find(name); it != sprites_.end()) return &it->second;
  // A failed name is not tried again, which saves reading the file and warning each time.
  // Registering it later still works, as sprites_ is searched first.
  if (missing_.count(name)) return nullptr;
  std::optional<Picture> pic = ColouredBlock(name);
  if (!pic)
    if (auto bytes = Resources::ReadFile("pictures/" + name + ".png")) pic = DecodePng(*bytes);
  // A picture that finds no room on the page ends up among the missing names too.
  if (pic && Register(name, *pic)) return &sprites_[name];
  missing_.insert(name);
  if (warn) Log::Warning("Sprite not found: " + name);
  return nullptr;
}

const Sprite& SpriteAtlas::Find(const std::string& name) {
  const Sprite* s = Load(name, true);
  return s ? *s : sprites_.at("");
}

// May read the file and register the sprite, so asking can use up space on the page.
bool SpriteAtlas::Contains(const std::string& name) { return Load(name, false) != nullptr; }

}  // namespace by
