// Ground tiling at start: a grid of random tiles, and a layout picture turned into objects.
#include <string>

#include "mining/tile_set_color_generation.h"
#include "mining/tile_set_random_generation.h"
#include "mining_test_kit.h"
#include "platform/ui/png.h"

namespace by {
namespace {

using test::ExpectNear;

// PNG bytes of a picture given as rows from the top, one RGB triple per pixel.
std::string Png(int w, int h, const std::vector<uint8_t>& rgb) { return EncodePng(w, h, 3, rgb.data()); }

struct Tiles : test::MiningTest {
  void SetUp() override {
    for (const char* name : {"Grass", "Sand", "Water", "Rock"})
      w.AddFile(std::string("Templates/Test") + name + ".json",
                std::string(R"({"name": "Test)") + name + R"(", "components": [{"type": "BoxRenderer"}]})");
    test::MiningTest::SetUp();
  }
  std::vector<GameObject*> Named(const std::string& name) {
    std::vector<GameObject*> out;
    World::Get().ForEachObject([&](GameObject& go) {
      if (go.name == name) out.push_back(&go);
      return true;
    });
    return out;
  }
};

TEST_F(Tiles, ARandomTileSetFillsItsGridAroundTheGenerator) {
  Load(R"({"name": "Tiles", "position": [10, 1, -4], "rotation": [0, 90, 0], "components": [
      {"type": "TileSetRandomGeneration", "tilePrefabs": ["Templates/TestGrass", "Templates/TestSand"],
       "tileSize": [2, 3], "collums": 4, "rows": 3}, {"type": "TileSetController"}]})");
  Transform& tiles = w.Find("Tiles")->transform();
  ASSERT_EQ(tiles.childCount(), 12);
  int grass = 0;
  for (int i = 0; i < 4; ++i)
    for (int r = 0; r < 3; ++r) {
      Transform* tile = tiles.GetChild(i * 3 + r);
      ExpectNear(tile->position(), {10 - 4 + 2.0f * i, 1, -4 - 4.5f + 3.0f * r});
      ExpectNear(tile->eulerAngles(), {0, 90, 0}, 1e-3f);
      grass += tile->gameObject().name == "TestGrass(Clone)";
    }
  EXPECT_GT(grass, 0);
  EXPECT_LT(grass, 12);
}

TEST_F(Tiles, ALayoutPictureBecomesTheObjectsOfTheNearestColours) {
  // Seen from above, +Z up: the top row of the picture lies furthest along +Z.
  w.AddFile("Pictures/TestLayout.png", Png(3, 2, {
                                                     250, 10, 10, 20, 200, 30, 255, 255, 255,  // top
                                                     0, 0, 250, 128, 128, 128, 240, 40, 40,    // bottom
                                                 }));
  Load(R"({"name": "Layout", "position": [0, 2, 0], "components": [{"type": "TileSetColorGeneration",
      "images": ["Pictures/TestLayout.png"], "tileSize": [1, 2], "objects": [
        {"ObjectForColoring": "Templates/TestRock", "Color": [0.5, 0.5, 0.5, 1]},
        {"ObjectForColoring": "Templates/TestSand", "Color": [1, 0, 0, 1]},
        {"ObjectForColoring": "Templates/TestGrass", "Color": [0, 1, 0, 1]},
        {"ObjectForColoring": "Templates/TestWater", "Color": [0, 0, 1, 1]},
        {"Color": [1, 1, 1, 1]}]}]})");
  EXPECT_EQ(Get<TileSetColorGeneration>("Layout")->Image(), "Pictures/TestLayout.png");
  auto at = [&](const std::string& name) {
    std::vector<Vec3> out;
    for (auto* go : Named(name + "(Clone)")) {
      EXPECT_EQ(go->transform().parent(), nullptr);
      out.push_back(go->transform().position());
    }
    return out;
  };
  // x = -1.5 + i, z = -2 + 2 j for pixel (i, j) counted from the bottom row.
  EXPECT_EQ(at("TestSand"), (std::vector<Vec3>{{0.5f, 2, -2}, {-1.5f, 2, 0}}));
  EXPECT_EQ(at("TestGrass"), (std::vector<Vec3>{{-0.5f, 2, 0}}));
  EXPECT_EQ(at("TestWater"), (std::vector<Vec3>{{-1.5f, 2, -2}}));
  EXPECT_EQ(at("TestRock"), (std::vector<Vec3>{{-0.5f, 2, -2}}));  // white picks the option with no object
  EXPECT_TRUE(w.Errors().empty());
}

TEST_F(Tiles, TheNearestColourNeedsToBeStrictlyNearer) {
  Load(R"({"name": "Layout", "components": [{"type": "TileSetColorGeneration", "objects": [
        {"ObjectForColoring": "Templates/TestRock", "Color": [0, 0, 0, 1]},
        {"ObjectForColoring": "Templates/TestSand", "Color": [0, 0, 0, 1]}]}]})");
  auto* layout = Get<TileSetColorGeneration>("Layout");
  // A tie keeps the earlier option; nothing at distance 1 or more beats the first.
  EXPECT_EQ(layout->ClosestOption({0, 0, 0, 1}), &layout->objects[0]);
  layout->objects[0].Color = {1, 1, 1, 1};
  EXPECT_EQ(layout->ClosestOption({0, 0, 0, 1}), &layout->objects[1]);
  layout->objects[1].Color = {1, 1, 1, 1};
  EXPECT_EQ(layout->ClosestOption({0, 0, 0, 1}), &layout->objects[0]);
}

TEST_F(Tiles, AMissingOrBrokenPictureIsReported) {
  w.AddFile("Pictures/Broken.png", "not a picture");
  Load(R"({"name": "A", "components": [{"type": "TileSetColorGeneration", "images": ["Pictures/Missing.png"],
        "objects": [{"ObjectForColoring": "Templates/TestRock"}]}]},
      {"name": "B", "components": [{"type": "TileSetColorGeneration", "images": ["Pictures/Broken.png"],
        "objects": [{"ObjectForColoring": "Templates/TestRock"}]}]})");
  EXPECT_EQ(w.Errors(), (std::vector<std::string>{"Layout picture not found: Pictures/Missing.png",
                                                  "Layout picture is not a PNG: Pictures/Broken.png"}));
  EXPECT_TRUE(Named("TestRock(Clone)").empty());
}

}  // namespace
}  // namespace by
