#pragma once
// The guiding arrow: a sprite lying on the ground at the character's feet that turns smoothly towards
// where the active quest wants the player to go. It fades in and out, hides while the character stands at
// the target, grows a little while it points up the screen, and asks its quest to aim it again every few
// seconds so that it follows a changing world. The step tutorial drives an arrow of its own the same way.
#include <functional>

#include "platform/anim/ease.h"
#include "platform/anim/tween.h"
#include "platform/core/behaviour.h"
#include "platform/ui/image.h"
#include "quests/base_quest.h"

namespace by {

class DestinationArrow : public Behaviour, public IDestinationArrow {
 public:
  static constexpr float scaleAngle = 30;  // degrees either side of straight up the screen
  static constexpr Vec3 scaleOnAngle{0.3f, 0.3f, 0.3f};
  static constexpr double kShowDelay = 0.5;     // game seconds before a fade-in starts
  static constexpr double kGrowDelay = 0.4;     // real seconds before a forced show grows the sprite
  static constexpr float kGrowDuration = 0.6f;  // seconds

  Vec3 groundOffset{0, 0.05f, 0};
  Ref<Image> selfSprite;  // its scale grows in, its colour fades
  float appearingTime = 0.5f;
  Ref<GameObject> unit;  // what it follows; the player's unit when unset
  float sqrDistanceToHide = 1;
  float lerpSpeed = 2;
  Ease showEase = Ease::OutBack;
  float autoDelay = 2.5f;  // seconds between re-aims by the quest

  template <class D> static void Describe(D& d) {
    d("groundOffset", &DestinationArrow::groundOffset);
    d("selfSprite", &DestinationArrow::selfSprite);
    d("appearingTime", &DestinationArrow::appearingTime);
    d("unit", &DestinationArrow::unit);
    d("sqrDistanceToHide", &DestinationArrow::sqrDistanceToHide);
    d("lerpSpeed", &DestinationArrow::lerpSpeed);
    d("showEase", &DestinationArrow::showEase);
    d("autoDelay", &DestinationArrow::autoDelay);
  }

  // The scale for a forward direction `degrees` off straight up the screen.
  static float ScaleForAngle(float degrees);

  void SetQuest(BaseQuest* quest);
  void SetTarget(Transform* target) override { SetTarget(target, false); }
  void SetTarget(Transform* target, bool alwaysShowValue);
  void SetTarget(Vec3 position);
  void Show(bool forcefully) override;
  void Hide() override { Hide(nullptr); }
  void Hide(std::function<void()> onComplete);
  // Hidden at once, and deaf to targets until a forced show.
  void ForcefullyHide() override;
  // Forgets the quest and switches off.
  void Deactivate();

  BaseQuest* ActiveQuest() const { return activeQuest; }
  Transform* Target() const { return target ? &target->transform() : nullptr; }
  bool IsShowed() const { return isShowed; }
  bool IsHiddenForcefully() const { return isHiddenForcefully; }
  float Alpha() const { return selfSprite ? selfSprite->color.a : 0; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  Routine FadeInRoutine();
  Routine GrowInRoutine();
  void FadeTo(float alpha, std::function<void()> onComplete);
  void Turn(Vec3 toTarget);
  void FindUnit();

  bool alwaysShow = false;
  Ref<GameObject> target;
  bool isShowed = true;
  Ref<GameObject> tempTargetTransform;
  BaseQuest* activeQuest = nullptr;
  RoutineHandle fadeIn_;
  RoutineHandle growIn_;
  Tween fade_;
  Tween grow_;
  double nextAutoDelayTime = 0;
  bool isHiddenForcefully = false;
};

}  // namespace by
