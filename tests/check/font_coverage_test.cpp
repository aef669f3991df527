// Every character of every shipped text has a glyph in a font the game ships: the face the browser
// build bundles and the faces under the assets. The browser has no other fonts to fall back on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ui/rich_text.h"
#include "platform/ui/truetype.h"

namespace by {
namespace {

namespace fs = std::filesystem;

// The font info keeps a raw pointer into `data`, so the two must live and move together. Moving a
// Face keeps the vector's buffer and so the pointer, but a copied Face would still point into the
// original's bytes.
struct Face {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
};

std::vector<Face> ShippedFaces() {
  std::vector<std::string> paths = {BLOCKYARD_BUNDLED_FONT};
  for (const char* folder : {"Fonts", "FallbackFonts"}) {
    fs::path dir = fs::path(BLOCKYARD_ASSETS_DIR) / folder;
    if (!fs::is_directory(dir)) continue;
    for (auto& e : fs::recursive_directory_iterator(dir))
      if (e.path().extension() == ".ttf") paths.push_back(e.path().string());
  }
  // All faces exist before the first is initialised, so no later growth of the list can disturb
  // the buffers the font infos point into.
  std::vector<Face> faces(paths.size());
  for (size_t i = 0; i < paths.size(); ++i) {
    std::ifstream in(paths[i], std::ios::binary);
    faces[i].data.assign(std::istreambuf_iterator<char>(in), {});
    // The emptiness test comes first, so an empty or unreadable file never reaches the parser; its
    // info stays zeroed and HasGlyph passes over it. The expectation is not fatal, so the
    // remaining faces still load.
    EXPECT_TRUE(!faces[i].data.empty() && stbtt_InitFont(&faces[i].info, faces[i].data.data(), 0)) << paths[i];
  }
  return faces;
}

// The strings of a localisation table, or the values of "text" anywhere else.
void TextsOf(const nlohmann::json& node, bool table, std::vector<std::string>& out) {
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end(); ++it) {
      if (it->is_string() && (table || it.key() == "text")) out.push_back(it->get<std::string>());
      else TextsOf(*it, table, out);
    }
  } else if (node.is_array()) {
    for (auto& v : node) TextsOf(v, table, out);
  }
}

// Shipped file -> its texts.
std::map<std::string, std::vector<std::string>> ShippedTexts() {
  std::map<std::string, std::vector<std::string>> texts;
  for (auto& e : fs::recursive_directory_iterator(BLOCKYARD_ASSETS_DIR)) {
    if (e.path().extension() != ".json") continue;
    std::ifstream in(e.path());
    // The parent folder decides how a file is read: under "texts" every string value of an object
    // counts, elsewhere just those keyed "text".
    TextsOf(nlohmann::json::parse(in), e.path().parent_path().filename() == "texts",
            texts[fs::relative(e.path(), BLOCKYARD_ASSETS_DIR).string()]);
  }
  return texts;
}

// Glyph index 0 is TrueType's missing-glyph entry, so a face covers the character only with a
// nonzero index. One covering face is enough.
bool HasGlyph(std::vector<Face>& faces, char32_t c) {
  for (auto& f : faces)
    if (f.info.data && stbtt_FindGlyphIndex(&f.info, static_cast<int>(c)) != 0) return true;
  return false;
}

TEST(ShippedFonts, HaveAGlyphForEveryCharacterOfEveryShippedText) {
  std::vector<Face> faces = ShippedFaces();
  auto texts = ShippedTexts();
  // Indexing creates an empty list for an absent key, so this stops the test both when the English
  // table is missing and when it yields no strings.
  ASSERT_FALSE(texts["texts/en.json"].empty());
  size_t checked = 0;
  for (auto& [file, list] : texts) {
    for (auto& text : list) {
      // A set, so a character repeated within one text is reported once for that text.
      std::set<char32_t> missing;
      for (char32_t c : DecodeUtf8(text)) {
        if (c == U'\n' || c == U'\t') continue;
        ++checked;
        if (!HasGlyph(faces, c)) missing.insert(c);
      }
      for (char32_t c : missing)
        ADD_FAILURE() << file << ": \"" << text << "\" has U+" << std::hex << std::uppercase << static_cast<uint32_t>(c)
                      << ", which no shipped font has (run tools/subset_font.py)";
    }
  }
  // Keeps the test from passing merely because almost no text was found.
  EXPECT_GT(checked, 100u);
}

}  // namespace
}  // namespace by
