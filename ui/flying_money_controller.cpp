/*
 * Moves coins between two lists: active holds those in flight, cache those switched off on
 * arrival. The world and interface calls go through Spawn to AddFlyingMoney, which reuses a cached
 * coin or creates one. Update then speeds each coin up and moves it towards targetTransform, and
 * Arrive puts it back in the cache and fires the callbacks. Coins are placed in the parent's local
 * space but fly in world space.
 */
#include "ui/flying_money_controller.h"

#include <algorithm>

#include "platform/anim/tween.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"

namespace by {
namespace {

constexpr float kFadeDistance = 1;
constexpr float kArriveDistance = 0.3f;

}  // namespace

// The height is read once, here: 2400 pixels give a scale of 1.25, by which Update multiplies each
// speed.
FlyingMoneyController::FlyingMoneyController()
    : screenSizeScaler(static_cast<float>(Input::Get().screenHeight()) / 1920.0f) {}

void FlyingMoneyController::AddFlyingMoneyWorld(Vec3 uiWorldPos, int count) {
  Vec3 local = spawnParent ? spawnParent->transform().InverseTransformPoint(uiWorldPos) : uiWorldPos;
  Spawn(Vec2(local.x, local.y), std::max(count, 1));
}

void FlyingMoneyController::AddFlyingMoneyUi(Vec2 screenPos, int count) { Spawn(screenPos, count); }

void FlyingMoneyController::Spawn(Vec2 localCenter, int count) {
  // A count of zero or less adds nothing; AddFlyingMoneyWorld raises it to one beforehand.
  for (int i = 0; i < std::min(count, kMaxCoinsPerSpawn); ++i)
    AddFlyingMoney(localCenter + Vec2(Random::Range(-flyMoneySpread, flyMoneySpread),
                                      Random::Range(-flyMoneySpread, flyMoneySpread)));
}

GameObject* FlyingMoneyController::TakeCoin() {
  while (!cache.empty()) {
    Ref<GameObject> coin = cache.back();
    cache.pop_back();
    // A cached coin can be destroyed while it waits; its Ref then tests false and is dropped.
    if (!coin) continue;
    coin->SetActive(true);
    return coin.get();
  }
  if (!flyingMoneyPrefab) return nullptr;
  return Instantiate(flyingMoneyPrefab, spawnParent ? &spawnParent->transform() : nullptr);
}

void FlyingMoneyController::AddFlyingMoney(Vec2 localPosition) {
  GameObject* coin = TakeCoin();
  if (!coin) return;
  Transform& t = coin->transform();
  t.SetLocalScale(Vec3(0));
  Tween::Scale(t, 1.0f, 0.5f).SetDelay(0.2f);
  // The colour is restored because a reused coin was fading at the end of its last flight.
  if (auto* image = coin->GetComponent<Image>()) image->color = Vec4(1, 1, 1, 1);
  t.SetLocalPosition(Vec3(localPosition, 0));
  active.push_back({coin, 0, Random::Range(aceleration.x, aceleration.y), Random::Range(maxSpeed.x, maxSpeed.y), true});
}

void FlyingMoneyController::Update(float deltaTime) {
  if (!targetTransform) return;
  Vec3 target = targetTransform->transform().position();
  // The index advances only past a coin that stays, since an erase moves the next one into the
  // same slot.
  for (size_t i = 0; i < active.size();) {
    ElementData& e = active[i];
    if (!e.Transform) {
      active.erase(active.begin() + static_cast<long>(i));
      continue;
    }
    // Closes part of the gap to the top speed: at factor 5 and 0.02 s it is a tenth, so a coin at
    // rest with top speed 800 goes to 80. The clamp keeps a long frame from overshooting.
    e.Velocity += (e.MaxSpeed - e.Velocity) * std::clamp(deltaTime * e.Aceleration, 0.0f, 1.0f);
    Transform& t = e.Transform->transform();
    Vec3 next = MoveTowards(t.position(), target, e.Velocity * screenSizeScaler * deltaTime);
    float distance = glm::length(target - next);
    // IsVisible makes the fade start once, not on each frame spent near the target.
    if (distance < kFadeDistance && e.IsVisible) {
      e.IsVisible = false;
      if (auto* image = e.Transform->GetComponent<Image>()) {
        Ref<Image> img(image);
        Tween::Fade(*image, [img] { return img->color.a; }, [img](float a) { img->color.a = a; }, 0, 0.3f)
            .SetUpdate(true);
      }
    }
    if (distance < kArriveDistance) {
      // Arrive erases this entry, so e must not be used after the call.
      Arrive(i);
      continue;
    }
    t.SetPosition(next);
    ++i;
  }
}

void FlyingMoneyController::Arrive(size_t index) {
  Ref<GameObject> coin = active[index].Transform;
  cache.push_back(coin);
  coin->SetActive(false);
  active.erase(active.begin() + static_cast<long>(index));
  // The callbacks come last, when the lists are up to date. If OnMoneyArrived adds coins, active
  // is no longer empty and OnAllMoneyArrived waits for them.
  if (OnMoneyArrived) OnMoneyArrived();
  if (active.empty() && OnAllMoneyArrived) OnAllMoneyArrived();
}

}  // namespace by
