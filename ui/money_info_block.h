#pragma once
// The balance counter of the interface. Coins fly to it from where money was earned and the number
// catches up as they arrive: while coins are in flight it shows the balance less what they stand for.
#include <vector>

#include "platform/anim/animator.h"
#include "platform/anim/tween.h"
#include "platform/core/event.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "ui/flying_money_controller.h"

namespace by {

class FlyingMoneysUIElement;

class MoneyInfoBlock : public Behaviour {
 public:
  enum class DrawMode { Default = 0 };  // Default: a plain decimal

  bool autoUpdate = true;  // follow the balance while enabled
  Ref<Text> counterText;
  FlyingMoneyController flyingMoneyController;
  DrawMode drawMode = DrawMode::Default;
  int flyCountDecrease = 10;  // money one flying coin stands for
  Ref<CanvasGroup> canvasGroup;
  TemplateRef moneyInfoPrefab;  // the amount pop-up
  Ref<GameObject> moneysParentTransform;  // parent of the pop-ups; this object when empty
  Ref<Animator> punchAnimator;

  template <class D> static void Describe(D& d) {
    d("autoUpdate", &MoneyInfoBlock::autoUpdate);
    d("counterText", &MoneyInfoBlock::counterText);
    d("flyingMoneyController", &MoneyInfoBlock::flyingMoneyController);
    d("flyCountDecrease", &MoneyInfoBlock::flyCountDecrease);
    d("canvasGroup", &MoneyInfoBlock::canvasGroup);
    d("moneyInfoPrefab", &MoneyInfoBlock::moneyInfoPrefab);
    d("moneysParentTransform", &MoneyInfoBlock::moneysParentTransform);
    d("punchAnimator", &MoneyInfoBlock::punchAnimator);
  }

  void OnMoneyChange(int newValue);
  // The next change notification is skipped (the caller animates the counter itself).
  void IgnoreMoneyChange() { ignoreMoneyChange = true; }
  // Coins for `count` money, one per `newMoneyDecrease` (at least one), around a point of the interface's
  // world space; beyond the most coins a spawn shows, each stands for an equal share.
  void SpawnMoneyAt(Vec3 uiWorldPos, int count, int newMoneyDecrease);
  // The same from a point of the level, seen through the main camera.
  void SpawnMoneyAtWorld(Vec3 worldPos, int count, int newMoneyDecrease);
  void SpawnFlyingMoneyAt(Vec3 uiWorldPos, int count);
  // Callers that want the counter visible count up; it fades out once the last one hides it.
  void Show();
  void Hide();
  void Deactivate();
  void Punch();

  int currentCount() const { return currentCount_; }
  int showsCount() const { return showsCount_; }
  Canvas* parentCanvas() const { return parentCanvas_.get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void RestartCounter();
  Routine Counter();
  void SetCount(int value);
  void FadeTo(float alpha, std::function<void()> onComplete);

  int currentCount_ = 0;
  int showsCount_ = 0;
  bool ignoreMoneyChange = false;
  Ref<Canvas> parentCanvas_;
  std::vector<Ref<FlyingMoneysUIElement>> moneysBlocks;
  Subscription moneySubscription_;
  RoutineHandle counter_;
  Tween fade_;
};

}  // namespace by
