// Which cube faces the renderer drops: only those pressed against a same-sized axis-aligned cube.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/gl/hidden_faces.h"

namespace by::gl {
namespace {

BoxInstance Cube(Vec3 at, float edge) {
  BoxInstance b;
  b.model = glm::scale(glm::translate(glm::mat4(1), at), Vec3(edge));
  return b;
}

int Mask(const BoxInstance& b) { return static_cast<int>(b.params.hiddenFaces); }

TEST(HiddenFaces, TouchingCubesHideTheFacesBetweenThem) {
  // A row of three along x with one on top of the middle one; edges of 0.45 as in block fields.
  std::vector<BoxInstance> boxes = {Cube({0, 0, 0}, 0.45f), Cube({0.45f, 0, 0}, 0.45f), Cube({0.9f, 0, 0}, 0.45f),
                                    Cube({0.45f, 0.45f, 0}, 0.45f)};
  MarkHiddenFaces(boxes);
  EXPECT_EQ(Mask(boxes[0]), 1 << 0);                          // +x
  EXPECT_EQ(Mask(boxes[1]), (1 << 0) | (1 << 1) | (1 << 2));  // +x, -x, +y
  EXPECT_EQ(Mask(boxes[2]), 1 << 1);                          // -x
  EXPECT_EQ(Mask(boxes[3]), 1 << 3);                          // -y
}

TEST(HiddenFaces, GapsOtherSizesAndTurnedCubesHideNothing) {
  BoxInstance turned = Cube({0, 1, 0}, 1);
  turned.model = glm::rotate(turned.model, 0.3f, Vec3(0, 1, 0));
  BoxInstance flat = Cube({0, 2, 0}, 1);
  flat.model[1] *= 0.5f;  // not a cube
  std::vector<BoxInstance> boxes = {Cube({0, 0, 0}, 1), Cube({1.01f, 0, 0}, 1), Cube({0, 0, 0.75f}, 0.5f), turned,
                                    flat, Cube({0, 3, 0}, 1)};
  MarkHiddenFaces(boxes);
  for (const BoxInstance& b : boxes) EXPECT_EQ(Mask(b), 0);
}

TEST(HiddenFaces, CacheFollowsBoxesThatMoveAppearOrGo) {
  HiddenFaceCache cache;
  std::vector<BoxInstance> pair = {Cube({0, 0, 0}, 1), Cube({1, 0, 0}, 1)};
  cache.Mark(pair);
  cache.Mark(pair);  // unchanged: the kept marks
  EXPECT_EQ(Mask(pair[0]), 1 << 0);
  EXPECT_EQ(Mask(pair[1]), 1 << 1);
  std::vector<BoxInstance> moved = {Cube({0, 0, 0}, 1), Cube({0, 1, 0}, 1)};
  cache.Mark(moved);
  EXPECT_EQ(Mask(moved[0]), 1 << 2);
  EXPECT_EQ(Mask(moved[1]), 1 << 3);
  std::vector<BoxInstance> more = {Cube({0, 0, 0}, 1), Cube({0, 1, 0}, 1), Cube({-1, 0, 0}, 1)};
  cache.Mark(more);
  EXPECT_EQ(Mask(more[0]), (1 << 2) | (1 << 1));
  std::vector<BoxInstance> alone = {Cube({0, 0, 0}, 1)};
  cache.Mark(alone);
  EXPECT_EQ(Mask(alone[0]), 0);
}

}  // namespace
}  // namespace by::gl
