/*
 * Passes the configured pairs in list order to the Animator on the same object, and does nothing
 * when there is none.
 */
#include "core/animator_parametr_setter.h"

#include "platform/anim/animator.h"
#include "platform/core/registry.h"

namespace by {

BY_COMPONENT(AnimatorParametrSetter);

void AnimatorParametrSetter::OnEnable() {
  auto* animator = GetComponent<Animator>();
  if (!animator) return;
  for (auto& p : floatParams) animator->SetFloat(p.ParamName, p.Value);
}

}  // namespace by
