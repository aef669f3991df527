// Which faces of a box are sent to the rasteriser: never the hidden ones, and for a viewer only those
// that may face it (or, for the shadow map, away from it).
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/gl/box_faces.h"

namespace by::gl {
namespace {

// Face bits of the faces appended, from params.face.
int Faces(const BoxInstance& box, Vec4 eye, float side) {
  std::vector<BoxInstance> out;
  AppendFaces(box, eye, side, out);
  int bits = 0;
  for (const BoxInstance& f : out) {
    EXPECT_EQ(f.model, box.model);
    EXPECT_EQ(f.color, box.color);
    bits |= 1 << static_cast<int>(f.params.face);
  }
  EXPECT_EQ(static_cast<int>(out.size()), __builtin_popcount(bits));
  return bits;
}

constexpr int kPX = 1, kNX = 2, kPY = 4, kNY = 8, kPZ = 16, kNZ = 32, kAll = 63;

TEST(BoxFaces, KeepsTheFacesThatMayFaceTheViewer) {
  BoxInstance cube;
  cube.model = glm::scale(glm::translate(glm::mat4(1), Vec3(0, 0.5f, 0)), Vec3(2, 1, 2));
  struct Case {
    Vec4 eye;
    float side;
    int faces;
  } cases[] = {
      {{5, 6, -7, 1}, 1, kPX | kPY | kNZ},   // up, right and in front
      {{5, 6, -7, 1}, -1, kNX | kNY | kPZ},  // the far side, as the shadow map wants it
      {{1, 1, -9, 1}, 1, kNZ | kPX | kPY},  // the planes of +x and +y seen edge-on: close calls, kept
      {{0, 1, 0, 0}, 1, kAll & ~kNY},        // looking straight down from afar (orthographic)
      {{0, 1, 0, 0}, -1, kAll & ~kPY},
      {{5, 6, -7, 1}, 0, kAll},
  };
  for (const Case& c : cases) EXPECT_EQ(Faces(cube, c.eye, c.side), c.faces) << c.eye.x << " " << c.side;
}

TEST(BoxFaces, HiddenFacesNeverAndMirroredBoxesUnculled) {
  BoxInstance cube;
  cube.params.hiddenFaces = static_cast<float>(kPX | kPY);
  EXPECT_EQ(Faces(cube, {5, 6, -7, 1}, 1), kNZ);
  EXPECT_EQ(Faces(cube, {5, 6, -7, 1}, 0), kAll & ~(kPX | kPY));
  cube.params.hiddenFaces = 63;
  EXPECT_EQ(Faces(cube, {5, 6, -7, 1}, 0), 0);
  BoxInstance mirrored;
  mirrored.model = glm::scale(glm::mat4(1), Vec3(-1, 1, 1));  // its winding turns over: the rasteriser decides
  EXPECT_EQ(Faces(mirrored, {5, 6, -7, 1}, 1), kAll);
}

}  // namespace
}  // namespace by::gl
