/*
 * Shows the stage that fits the durability ratio, at start and after every durability change, and
 * can punch the shown one.
 */
#include "mining/destruction_visual_progressive.h"

#include "mining/hit_punch.h"
#include "platform/anim/tweens.h"
#include "platform/core/registry.h"

namespace by {

BY_COMPONENT(DestructionVisualProgressive);

namespace {
const Vec3 kCrackPunch{0.1f, 0.1f, 0.1f};
}  // namespace

void DestructionVisualProgressive::Start() {
  if (!durability) durability = GetComponentInParent<Durability>();
  if (!durability) return;
  durability->OnChangeDurability.Subscribe(this, [this](int) { Apply(); });
  Apply();
}

bool DestructionVisualProgressive::Shows(size_t i, float ratio) const {
  if (ratio > visuals[i].DurabilityFactor) return false;
  // With factors 1, 0.6 and 0.3, a ratio of 0.6 shows the second entry only; the last has no lower
  // bound and stays down to 0 and below.
  return i + 1 == visuals.size() || visuals[i + 1].DurabilityFactor < ratio;
}

void DestructionVisualProgressive::Apply() {
  float ratio = durability->Ratio();
  for (size_t i = 0; i < visuals.size(); ++i) {
    GameObject* visual = visuals[i].Visual.get();
    if (!visual) continue;
    bool shows = Shows(i, ratio);
    visual->SetActive(shows);
    if (!shows || !punchOnChange) continue;
    Tweens::Get().Kill(visual->transform(), true);
    // The punch must start from full scale, not from where a killed tween left it.
    visual->transform().SetLocalScale(Vec3(1));
    PunchOnHit(visual->transform(), kCrackPunch);
  }
}

}  // namespace by
