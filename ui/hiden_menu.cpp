/*
 * Toggles content when a three-finger touch falls between two touch-free frames close enough in
 * time, measured on the unscaled clock.
 */
#include "ui/hiden_menu.h"

#include <algorithm>

#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/input/input.h"

namespace by {

BY_COMPONENT(HidenMenu);

void HidenMenu::SwitchShow() {
  if (!content) return;
  content->SetActive(!content->activeSelf());
  currentTimePause = content->activeSelf();
}

void HidenMenu::Update() {
  int touches = Input::Get().touchCount();
  float now = static_cast<float>(Time::unscaledTime());
  if (touches == 3) treeCountTime = now;
  if (touches != 0) return;
  // Last free at 10.0 s, three fingers until 10.3 and free again at 10.5 gives 0.2 and 0.5, so it
  // toggles; free again only at 10.7, it does not.
  if (treeCountTime && zeroCountTime && std::max(now - *treeCountTime, now - *zeroCountTime) < 0.66f) SwitchShow();
  treeCountTime.reset();
  zeroCountTime = now;
}

}  // namespace by
