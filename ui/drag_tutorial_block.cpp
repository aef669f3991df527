/*
 * Shows the hint, swings its hand while enabled and hides it on the player's first input after the
 * delay has run out.
 */
#include "ui/drag_tutorial_block.h"

#include <cmath>

#include "core/user_unit.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "player/player_movement.h"

namespace by {

BY_COMPONENT(DragTutorialBlock);

void DragTutorialBlock::Awake() {
  // Kept before any sweep moves the hand, since each sweep position is measured from here.
  if (hand) handHome_ = hand->anchoredPosition;
}

void DragTutorialBlock::Show() {
  if (!movement) {
    if (auto* unit = World::Get().FindObjectOfType<UserUnit>()) movement = unit->GetComponent<PlayerMovement>();
  }
  SetEnabled(true);
  sweepStart_ = Time::unscaledTime();
  CanvasGroupPanel::Show();
}

void DragTutorialBlock::Update() {
  Sweep();
  if (delayToAutoHide > 0) {
    delayToAutoHide -= static_cast<float>(Time::deltaTime());
    return;
  }
  timeOnPress = movement && movement->HasInput() ? timeOnPress + static_cast<float>(Time::deltaTime()) : 0;
  if (timeOnPress <= 0) return;
  Hide();
  // Stops Update from calling Hide again each frame; Show enables it again.
  SetEnabled(false);
}

void DragTutorialBlock::Sweep() {
  if (!hand || sweepSeconds <= 0) return;
  // One full swing per sweepSeconds: at 1.2 the hand is furthest right after 0.3 seconds and
  // furthest left after 0.9.
  double phase = (Time::unscaledTime() - sweepStart_) / sweepSeconds * 2 * 3.14159265358979;
  hand->anchoredPosition = handHome_ + Vec2(sweepWidth * static_cast<float>(std::sin(phase)), 0);
}

}  // namespace by
