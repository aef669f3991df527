#pragma once
// Every picture the UI draws, packed into one RGBA page that the renderer uploads when it changes.
// Names: "" is plain white; "UI/Rounded", "UI/Circle", "UI/Ring", "UI/Arrow", "UI/Check", "UI/Shadow",
// "UI/Coin" and "UI/Block" are built in, and "UI/Block/RRGGBB" is drawn on first use as a block in that
// hex colour (the things' icons); pictures registered by code come next; anything else is looked up as
// "pictures/<name>.png" under the assets folder.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/picture.h"

namespace by {

struct Sprite {
  Vec2 uvMin{0}, uvMax{0};  // uv origin at the top left of the page
  Vec2 size{0};             // pixels
  Vec4 border{0};           // pixels kept unstretched when sliced: left, bottom, right, top
};

class SpriteAtlas {
 public:
  static constexpr int kPageSize = 2048;
  static SpriteAtlas& Get();

  // A white square for a name that names nothing (warned once per name).
  const Sprite& Find(const std::string& name);
  bool Contains(const std::string& name);
  // Adds or replaces a picture; false when the page is full.
  bool Register(const std::string& name, const Picture& picture, Vec4 border = Vec4(0));

  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // Grows whenever the page changes.
  uint64_t generation() const { return generation_; }

 private:
  SpriteAtlas();
  const Sprite* Load(const std::string& name, bool warn);
  bool Place(int w, int h, int& x, int& y);

  std::vector<uint8_t> pixels_;
  std::map<std::string, Sprite> sprites_;
  std::set<std::string> missing_;
  uint64_t generation_ = 1;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace by
