#include "core/mesh_combiner.h"

#include <glm/glm.hpp>

#include "platform/core/registry.h"
#include "platform/render/data/renderers.h"

namespace by {

BY_COMPONENT(MeshCombiner);

namespace {

// A box placed by `toLocal`. Boxes have no rotation of their own: a quarter turn swaps the size's axes
// exactly, any other turn keeps the box that encloses the turned one.
Box Placed(Box box, const glm::mat4& toLocal) {
  box.center = Vec3(toLocal * glm::vec4(box.center, 1));
  glm::mat3 m(toLocal);
  Vec3 size(0);
  for (int axis = 0; axis < 3; ++axis) size += glm::abs(m[axis]) * box.size[axis];
  box.size = size;
  return box;
}

}  // namespace

void MeshCombiner::Start() {
  const glm::mat4 toLocal = transform().worldToLocalMatrix();
  std::vector<Box> boxes;
  std::vector<GameObject*> parts;
  for (Renderer* r : gameObject().GetComponentsInChildren<Renderer>()) {
    if (&r->gameObject() == &gameObject() || !r->enabled()) continue;
    const glm::mat4 placement = toLocal * r->transform().localToWorldMatrix();
    for (size_t i = 0; i < r->boxCount(); ++i) boxes.push_back(Placed(r->box(i), placement));
    if (parts.empty() || parts.back() != &r->gameObject()) parts.push_back(&r->gameObject());
  }
  if (boxes.empty()) return;
  auto* model = GetOrAddComponent<VoxelModel>(&gameObject());
  model->boxes.insert(model->boxes.end(), boxes.begin(), boxes.end());
  for (GameObject* part : parts) part->SetActive(false);
  gameObject().SetActive(true);
}

}  // namespace by
