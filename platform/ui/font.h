#pragma once
// The UI's glyphs: signed-distance pictures rendered once at a base size from the font files (with
// fallbacks for characters the first face lacks), packed into one single-channel page that the
// renderer uploads when it changes. Sizes scale from the base size without blurring.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace by {

struct Glyph {
  Vec2 uvMin{0}, uvMax{0};  // uv origin at the top left of the page
  Vec2 offset{0};           // top left of the picture from the pen on the baseline, base pixels, y up
  Vec2 size{0};             // base pixels
  float advance = 0;        // base pixels
  int face = -1;            // -1: no face has it
};

class FontLibrary {
 public:
  static constexpr float kBaseSize = 42;  // pixel height the glyphs are rendered at
  static constexpr int kSpread = 6;       // pixels of distance kept around each glyph
  static FontLibrary& Get();
  ~FontLibrary();

  bool available() const { return !faces_.empty(); }
  const Glyph& GlyphFor(char32_t c);
  float Kerning(char32_t a, char32_t b);  // base pixels, both in one face
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }  // negative
  float lineHeight() const { return ascent_ - descent_ + lineGap_; }
  // Distance-field units (of 0 ... 1) per base pixel.
  static float DistancePerPixel();

  int pageSize() const { return pageSize_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  uint64_t generation() const { return generation_; }

 private:
  struct Face;
  FontLibrary();
  Glyph Render(char32_t c);
  bool Place(int w, int h, int& x, int& y);
  void Grow();

  std::vector<std::unique_ptr<Face>> faces_;
  std::map<char32_t, Glyph> glyphs_;
  int pageSize_ = 1024;
  std::vector<uint8_t> pixels_;
  uint64_t generation_ = 1;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  float ascent_ = kBaseSize * 0.8f, descent_ = -kBaseSize * 0.2f, lineGap_ = 0;
};

}  // namespace by
