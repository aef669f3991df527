/*
 * Finds covered cube faces by hashing every cube's centre and edge and looking up its six
 * neighbouring positions. The result is a six-bit mask kept as a float in each instance's params.
 * HiddenFaceCache reuses the last masks until a matrix, the number of boxes or their order
 * changes.
 */
#include "platform/render/gl/hidden_faces.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_set>

namespace by::gl {
namespace {

// Positions in tenths of a millimetre, and the cube's size, packed into one key.
struct CellKey {
  int32_t x, y, z, size;
  bool operator==(const CellKey&) const = default;
};

struct CellHash {
  size_t operator()(const CellKey& k) const {
    uint64_t h = static_cast<uint32_t>(k.x) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<uint32_t>(k.y) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    h ^= static_cast<uint32_t>(k.z) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
    h ^= static_cast<uint32_t>(k.size) + (h << 6) + (h >> 2);
    return static_cast<size_t>(h);
  }
};

// Rounding brings positions that differ by float error to the same key: 0.99999 and 1 both give
// 10000. The result fits 32 bits only for coordinates within about 214,748.
int32_t Quantise(float v) { return static_cast<int32_t>(std::lround(v * 10000.0f)); }

// The cube's edge when the model is an axis-aligned cube, else 0.
float CubeEdge(const glm::mat4& m) {
  float s = m[0][0];
  if (s <= 1e-4f) return 0;
  // The tolerance grows with the cube, so large and small ones are judged alike.
  const float eps = s * 1e-4f;
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r)
      if (std::abs(m[c][r] - (c == r ? s : 0.0f)) > eps) return 0;
  return s;
}

CellKey KeyOf(Vec3 p, float edge) { return {Quantise(p.x), Quantise(p.y), Quantise(p.z), Quantise(edge)}; }

}  // namespace

void MarkHiddenFaces(std::vector<BoxInstance>& boxes) {
  std::unordered_set<CellKey, CellHash> cells;
  cells.reserve(boxes.size() * 2);
  for (const BoxInstance& b : boxes)
    if (float e = CubeEdge(b.model); e > 0) cells.insert(KeyOf(Vec3(b.model[3]), e));
  const Vec3 dirs[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (BoxInstance& b : boxes) {
    // Boxes that are not cubes leave with this 0 rather than an old mask.
    b.params.hiddenFaces = 0;
    float e = CubeEdge(b.model);
    if (e <= 0) continue;
    Vec3 c(b.model[3]);
    int mask = 0;
    // An equal cube one edge away covers the whole face. Neighbours at +x and -y set bits 0 and 3,
    // a mask of 9.
    for (int f = 0; f < 6; ++f)
      if (cells.count(KeyOf(c + dirs[f] * e, e))) mask |= 1 << f;
    b.params.hiddenFaces = static_cast<float>(mask);
  }
}

void HiddenFaceCache::Mark(std::vector<BoxInstance>& boxes) {
  bool same = boxes.size() == models_.size();
  // Comparing matrices is enough, because the masks depend on nothing else.
  for (size_t i = 0; same && i < boxes.size(); ++i) same = std::memcmp(&boxes[i].model, &models_[i], sizeof(glm::mat4)) == 0;
  if (same) {
    for (size_t i = 0; i < boxes.size(); ++i) boxes[i].params.hiddenFaces = masks_[i];
    return;
  }
  MarkHiddenFaces(boxes);
  models_.resize(boxes.size());
  masks_.resize(boxes.size());
  for (size_t i = 0; i < boxes.size(); ++i) {
    models_[i] = boxes[i].model;
    masks_[i] = boxes[i].params.hiddenFaces;
  }
}

}  // namespace by::gl
