/*
 * Loads the font files once into faces, then turns each character into a distance-field picture
 * the first time it is asked for. GlyphFor answers from the cache or calls Render, which takes the
 * first face that has the character, gets room from Place and copies the picture into the shared
 * page. Place fills the page in shelves and calls Grow when it is full. Growing rescales the uvs
 * in the cache, so uvs copied out earlier no longer fit the page.
 */
#include "platform/ui/font.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/core/log.h"
#include "platform/ui/font_files.h"
#include "platform/ui/truetype.h"

namespace by {
namespace {

constexpr unsigned char kOnEdge = 128;

std::vector<unsigned char> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// info points into data rather than copying it, so the bytes must live as long as the face.
struct FontLibrary::Face {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  float scale = 1;  // font units to base pixels
};

FontLibrary& FontLibrary::Get() {
  static FontLibrary library;
  return library;
}

FontLibrary::~FontLibrary() = default;

// One base pixel changes the stored byte by 128 / 6 = 21.3, which is about 0.084 once bytes are
// read as 0 ... 1.
float FontLibrary::DistancePerPixel() { return (static_cast<float>(kOnEdge) / kSpread) / 255.0f; }

FontLibrary::FontLibrary() : pixels_(static_cast<size_t>(pageSize_) * pageSize_, 0) {
  for (const auto& path : FontFiles()) {
    auto face = std::make_unique<Face>();
    face->data = ReadBytes(path);
    // A file that could not be read gives no bytes and so -1, which skips the face instead of
    // parsing nothing.
    int offset = face->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(face->data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&face->info, face->data.data(), offset)) continue;
    face->scale = stbtt_ScaleForPixelHeight(&face->info, kBaseSize);
    faces_.push_back(std::move(face));
  }
  if (faces_.empty()) {
    Log::Error("No font file was found; texts are not drawn");
    return;
  }
  int a = 0, d = 0, g = 0;
  stbtt_GetFontVMetrics(&faces_[0]->info, &a, &d, &g);
  ascent_ = a * faces_[0]->scale;
  descent_ = d * faces_[0]->scale;
  lineGap_ = g * faces_[0]->scale;
}

// References stay valid while the map grows, but a later Grow changes the uvs behind them.
const Glyph& FontLibrary::GlyphFor(char32_t c) {
  auto it = glyphs_.find(c);
  if (it == glyphs_.end()) it = glyphs_.emplace(c, Render(c)).first;
  return it->second;
}

float FontLibrary::Kerning(char32_t a, char32_t b) {
  const Glyph& ga = GlyphFor(a);
  if (ga.face < 0 || ga.face != GlyphFor(b).face) return 0;
  Face& f = *faces_[ga.face];
  return stbtt_GetCodepointKernAdvance(&f.info, static_cast<int>(a), static_cast<int>(b)) * f.scale;
}

void FontLibrary::Grow() {
  int bigger = pageSize_ * 2;
  std::vector<uint8_t> page(static_cast<size_t>(bigger) * bigger, 0);
  for (int y = 0; y < pageSize_; ++y)
    std::memcpy(&page[static_cast<size_t>(y) * bigger], &pixels_[static_cast<size_t>(y) * pageSize_], pageSize_);
  float shrink = static_cast<float>(pageSize_) / bigger;
  // Uvs are fractions of the page: pixel 512 is 0.5 of 1024 and 0.25 of 2048.
  for (auto& [c, g] : glyphs_) g.uvMin *= shrink, g.uvMax *= shrink;
  pixels_.swap(page);
  pageSize_ = bigger;
}

bool FontLibrary::Place(int w, int h, int& x, int& y) {
  // The second attempt is for the page just doubled; at 4096 the page stops growing and Place
  // fails.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (shelfX_ + w > pageSize_) {
      shelfY_ += shelfHeight_;
      shelfX_ = 0;
      shelfHeight_ = 0;
    }
    if (shelfY_ + h <= pageSize_) {
      x = shelfX_;
      y = shelfY_;
      shelfX_ += w + 1;
      shelfHeight_ = std::max(shelfHeight_, h + 1);
      return true;
    }
    if (pageSize_ >= 4096) return false;
    Grow();
  }
  return false;
}

Glyph FontLibrary::Render(char32_t c) {
  Glyph g;
  for (size_t i = 0; i < faces_.size(); ++i) {
    Face& f = *faces_[i];
    int index = stbtt_FindGlyphIndex(&f.info, static_cast<int>(c));
    // Index 0 means the face lacks the character, so the next face is tried.
    if (index == 0) continue;
    int adv = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&f.info, index, &adv, &lsb);
    g.advance = adv * f.scale;
    g.face = static_cast<int>(i);
    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* sdf = stbtt_GetGlyphSDF(&f.info, f.scale, index, kSpread, kOnEdge,
                                           static_cast<float>(kOnEdge) / kSpread, &w, &h, &xoff, &yoff);
    int x = 0, y = 0;
    // A glyph without an outline, such as a space, or without room keeps its advance and a size of
    // zero.
    if (sdf && Place(w, h, x, y)) {
      for (int row = 0; row < h; ++row)
        std::memcpy(&pixels_[static_cast<size_t>(y + row) * pageSize_ + x], sdf + static_cast<size_t>(row) * w, w);
      // Read only after Place, which may have doubled the page.
      float page = static_cast<float>(pageSize_);
      g.uvMin = Vec2(x, y) / page;
      g.uvMax = Vec2(x + w, y + h) / page;
      g.offset = Vec2(xoff, -yoff);
      g.size = Vec2(w, h);
      ++generation_;
    }
    if (sdf) stbtt_FreeSDF(sdf, nullptr);
    return g;
  }
  // No face has it: draw the replacement mark if there is one.
  if (c != U'\uFFFD' && c != U'?' && !faces_.empty()) {
    // This recursion ends because the condition above excludes both marks.
    g = GlyphFor(U'\uFFFD');
    if (g.face < 0) g = GlyphFor(U'?');
  }
  return g;
}

}  // namespace by
