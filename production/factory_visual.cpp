/*
 * Tints a factory's model and plays or stops its work effect; each call does nothing when the part
 * it needs is absent.
 */
#include "production/factory_visual.h"

#include "platform/anim/particles.h"
#include "platform/core/registry.h"
#include "platform/render/data/renderers.h"

namespace by {

BY_COMPONENT(FactoryVisual);

// The assigned renderer wins, then one on this object, then one on the first child; later children
// are not searched.
Renderer* FactoryVisual::FindRenderer() const {
  if (selfRenderer) return selfRenderer.get();
  if (auto* own = GetComponent<Renderer>()) return own;
  if (transform().childCount() > 0) return transform().GetChild(0)->gameObject().GetComponent<Renderer>();
  return nullptr;
}

void FactoryVisual::SetEnchantedMaterial(const std::optional<Vec4>& tint) {
  if (!tint) return;
  if (auto* renderer = FindRenderer()) renderer->tint = *tint;
}

void FactoryVisual::SetWorkEmission(bool on) {
  if (!WorkFX) return;
  if (on)
    WorkFX->Play();
  else
    WorkFX->Stop();
}

}  // namespace by
