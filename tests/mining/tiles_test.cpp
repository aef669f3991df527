// Ground tiling at start: a grid of random tiles, and a layout picture turned into objects.
#include <string>

#include "mining/tile_set_color_generation.h"
#include "mining/tile_set_random_generation.h"
#include "player/player_movement.h"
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

namespace by {
namespace {

// An L of grass tiles from a layout picture: the bottom row whole, the right column open above it.
struct LaidBounds : Tiles {
  GameObject* walker = nullptr;
  void LoadL() {
    w.AddFile("Pictures/TestL.png", Png(3, 3, {
                                                 20, 200, 30, 20, 200, 30, 255, 255, 255,  // top
                                                 20, 200, 30, 20, 200, 30, 255, 255, 255,
                                                 20, 200, 30, 20, 200, 30, 20, 200, 30,  // bottom
                                             }));
    Load(R"({"name": "Ground", "components": [{"type": "TileSetColorGeneration", "images": ["Pictures/TestL.png"],
        "tileSize": [2, 2], "objects": [{"ObjectForColoring": "Templates/Mining/Tiles/Grass", "Color": [0, 1, 0, 1]},
                                        {"Color": [1, 1, 1, 1]}]}, {"type": "LevelBounds"}]},
        {"name": "Walker", "position": [2, 0.05, -2], "components": [
          {"type": "CharacterController", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8},
          {"type": "UserUnit"}, {"type": "PlayerMovement", "speed": 5, "applyUserControls": false}]})");
    walker = w.Find("Walker");
    w.Step();
  }
  // Steers that way for three seconds (15 m) from there.
  Vec3 WalkFrom(Vec3 at, Vec3 direction) {
    walker->transform().SetPosition(at);
    w.Step();
    for (int frame = 0; frame < 180; ++frame) {
      walker->GetComponent<PlayerMovement>()->InputDirection = direction;
      w.Step();
    }
    return walker->transform().position();
  }
};

TEST_F(LaidBounds, TheCharacterStopsAtEveryEdgeOfTheLaidGround) {
  LoadL();
  // The grass covers x in [-3, 3] along the bottom row (z in [-3, -1]) and x in [-3, 1] above it.
  struct Case {
    Vec3 from, direction;
    float along;  // where it stops on the axis it walks
  };
  for (Case c : {Case{{2, 0.05f, -2}, {0, 0, 1}, -1 - 0.35f}, Case{{-2, 0.05f, -2}, {1, 0, 0}, 3 - 0.35f},
                 Case{{0, 0.05f, 2}, {1, 0, 0}, 1 - 0.35f}, Case{{0, 0.05f, 0}, {0, 0, 1}, 3 - 0.35f},
                 Case{{0, 0.05f, 0}, {-1, 0, 0}, -3 + 0.35f}, Case{{0, 0.05f, 0}, {0, 0, -1}, -3 + 0.35f}}) {
    SCOPED_TRACE(testing::Message() << c.from.x << ", " << c.from.z << " towards " << c.direction.x << ", "
                                    << c.direction.z);
    Vec3 end = WalkFrom(c.from, c.direction);
    float reached = c.direction.x != 0 ? end.x : end.z;
    EXPECT_NEAR(reached, c.along, 0.05f);
    EXPECT_NEAR(end.y, 0, 0.1f);  // still on the grass
  }
}

}  // namespace
}  // namespace by
