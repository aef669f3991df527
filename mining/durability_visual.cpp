/*
 * Spreads the durability ratio over a row of visuals, which vanish from the last to the first as
 * it falls. Every durability change shrinks away those no longer covered, brings back those
 * covered again and wobbles all that stay.
 */
#include "mining/durability_visual.h"

#include "mining/hit_punch.h"
#include "platform/anim/tween.h"
#include "platform/anim/tweens.h"
#include "platform/core/registry.h"

namespace by {

BY_COMPONENT(DurabilityVisual);

namespace {
const Vec3 kWobble{0.2f, 0, 0.2f};
}  // namespace

void DurabilityVisual::Start() {
  if (!durability) durability = GetComponentInParent<Durability>();
  if (!durability) return;
  durability->OnChangeDurability.Subscribe(this, [this](int) { Apply(); });
  Apply();
}

void DurabilityVisual::Apply() {
  float ratio = durability->Ratio();
  float n = static_cast<float>(visuals.size());
  for (size_t i = 0; i < visuals.size(); ++i) {
    GameObject* visual = visuals[i].get();
    if (!visual) continue;
    // With 4 visuals and a ratio of 0.5 the differences are 0.5, 0.25, 0 and -0.25, each held
    // against the margin.
    bool hide = ratio - static_cast<float>(i) / n <= kHiddenMargin;
    if (hide && visual->activeSelf()) Hide(*visual);
    else if (!hide && !visual->activeSelf()) visual->SetActive(true);
    if (!hide) Wobble(*visual);
  }
}

void DurabilityVisual::Hide(GameObject& visual) {
  Tweens::Get().Kill(visual.transform(), true);
  visual.transform().SetLocalScale(Vec3(1));
  Ref<GameObject> ref(&visual);
  // Deactivated only when the shrinking ends; the visual may be destroyed before that.
  Tween::Scale(visual.transform(), Vec3(0), kShrinkSeconds).OnComplete([ref] {
    if (ref) ref->SetActive(false);
  });
}

void DurabilityVisual::Wobble(GameObject& visual) {
  Tweens::Get().Kill(visual.transform(), true);
  // Needed for a visual coming back, since Hide shrank it to zero.
  visual.transform().SetLocalScale(Vec3(1));
  PunchOnHit(visual.transform(), kWobble);
}

}  // namespace by
