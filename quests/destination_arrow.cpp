/*
 * Moves, turns and fades the guiding arrow. A quest bound by SetQuest aims it through SetTarget,
 * which shows or hides it; Update then follows the unit, compares its distance to the target and
 * turns the arrow. Visibility rests on two flags: isShowed is the current wish, while
 * isHiddenForcefully blocks every show but a forced one.
 */
#include "quests/destination_arrow.h"

#include <cmath>

#include "core/user_unit.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace by {

BY_COMPONENT(DestinationArrow);

// The sign is dropped, so left and right match: 0 degrees gives 1.3, 15 gives 1 + 15 / 30 * 0.3 =
// 1.15, and 30 or more gives 1.
float DestinationArrow::ScaleForAngle(float degrees) {
  float a = std::abs(degrees);
  if (a >= scaleAngle) return 1;
  return 1 + (scaleAngle - a) / scaleAngle * scaleOnAngle.x;
}

void DestinationArrow::Awake() {
  // Points are aimed at through a spare object of the scene's own, not a child: it must not move along.
  tempTargetTransform = World::Get().CreateObject(gameObject().name + "Point");
  Deactivate();
}

void DestinationArrow::FindUnit() {
  if (!unit)
    if (auto* user = World::Get().FindObjectOfType<UserUnit>()) unit = &user->gameObject();
}

void DestinationArrow::SetQuest(BaseQuest* quest) {
  FindUnit();
  activeQuest = quest;
  if (quest) quest->StartWorkWithArrow(this);
}

void DestinationArrow::SetTarget(Transform* value, bool alwaysShowValue) {
  FindUnit();  // the tutorial aims it without a quest
  target = value ? &value->gameObject() : nullptr;
  alwaysShow = alwaysShowValue;
  // A new aim restarts the countdown, so the quest is next asked a full autoDelay later.
  nextAutoDelayTime = autoDelay;
  if (target) Show(false);
  else Hide();
}

void DestinationArrow::SetTarget(Vec3 position) {
  if (!tempTargetTransform) return;
  tempTargetTransform->transform().SetPosition(position);
  SetTarget(&tempTargetTransform->transform(), false);
}

void DestinationArrow::Show(bool forcefully) {
  // The latch is lifted before it is tested below, so a forced show goes on into the ordinary
  // fade-in as well.
  if (forcefully) {
    gameObject().SetActive(true);
    isHiddenForcefully = false;
    if (selfSprite) selfSprite->transform().SetLocalScale(Vec3(0));
    StopCoroutine(growIn_);
    growIn_ = StartCoroutine(GrowInRoutine());
  }
  if (isHiddenForcefully) return;
  gameObject().SetActive(true);
  isShowed = true;
  StopCoroutine(fadeIn_);
  fadeIn_ = StartCoroutine(FadeInRoutine());
}

void DestinationArrow::Hide(std::function<void()> onComplete) {
  // A fade-in still waiting out its delay would otherwise bring the arrow back after this hide.
  StopCoroutine(fadeIn_);
  isShowed = false;
  FadeTo(0, std::move(onComplete));
}

void DestinationArrow::ForcefullyHide() {
  StopCoroutine(fadeIn_);
  isShowed = false;
  fade_.Kill();
  if (selfSprite) selfSprite->color = Vec4(1, 1, 1, 0);
  isHiddenForcefully = true;
}

void DestinationArrow::Deactivate() {
  activeQuest = nullptr;
  gameObject().SetActive(false);
}

Routine DestinationArrow::FadeInRoutine() {
  co_await WaitSeconds(kShowDelay);
  FadeTo(1, nullptr);
}

Routine DestinationArrow::GrowInRoutine() {
  co_await WaitRealSeconds(kGrowDelay);
  if (!selfSprite) co_return;
  grow_.Kill();
  grow_ = Tween::Scale(selfSprite->transform(), 1.0f, kGrowDuration).SetEase(showEase);
}

void DestinationArrow::FadeTo(float alpha, std::function<void()> onComplete) {
  fade_.Kill();
  if (!selfSprite) {
    if (onComplete) onComplete();
    return;
  }
  Ref<Image> sprite = selfSprite;
  fade_ = Tween::Fade(
      *sprite, [sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; }, alpha,
      appearingTime);
  if (onComplete) fade_.OnComplete(std::move(onComplete));
}

void DestinationArrow::Update() {
  if (activeQuest) {
    nextAutoDelayTime -= Time::deltaTime();
    if (nextAutoDelayTime < 0) {
      nextAutoDelayTime = autoDelay;
      activeQuest->RebuildArrow();
    }
  }
  // Once hidden near the target, an arrow without alwaysShow skips the distance check, and it is
  // the quest's periodic re-aim above that shows it again. With alwaysShow the check keeps running
  // and shows it as soon as the target is far enough.
  if (!isShowed && !alwaysShow) return;
  if (!target) {
    Hide();
    return;
  }
  if (!unit) return;
  Vec3 from = unit->transform().position();
  transform().SetPosition(from + groundOffset);
  Vec3 d = target->transform().position() - from;
  // Both sides are squared, which spares a root: a limit of 4 means a distance of 2.
  if (SqrMagnitude(d) > sqrDistanceToHide) {
    if (!isShowed) Show(false);
  } else if (isShowed) {
    Hide();
  }
  Turn(d);
}

void DestinationArrow::Turn(Vec3 d) {
  float length = glm::length(d);
  Vec3 h = length > 0.00001f ? Vec3(d.x, 0, d.z) / length : Vec3(0);
  // The share of the remaining turn made this frame: 0.02 s at speed 2 covers 4% of it. The clamp
  // keeps a long frame from overshooting.
  float t = Clamp01(static_cast<float>(Time::deltaTime()) * lerpSpeed);
  Vec3 forward = transform().forward();
  Vec3 turned = forward + (h - forward) * t;
  // Half-way between opposite directions there is none to face: keep this frame's.
  if (SqrMagnitude(turned) > 1e-8f) transform().SetForward(turned);
  forward = transform().forward();
  // Measured from the world's +Z axis, so a forward of (0, 0, 1) gives 0 degrees and the largest
  // scale.
  float degrees = std::atan2(forward.x, forward.z) * kRad2Deg;
  transform().SetLocalScale(Vec3(ScaleForAngle(degrees)));
}

}  // namespace by
