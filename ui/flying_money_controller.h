#pragma once
// Coins that fly from where money was earned to the balance counter, speeding up towards a top speed;
// speeds are given for a 1920-pixel-high screen. Arrived coins are kept for reuse.
#include <functional>
#include <vector>

#include "platform/core/resources.h"
#include "platform/core/world.h"

namespace by {

class FlyingMoneyController {
 public:
  // The coins are a picture of the amount: a larger reward shows this many, each standing for more.
  static constexpr int kMaxCoinsPerSpawn = 50;

  struct ElementData {
    Ref<GameObject> Transform;
    float Velocity = 0;
    float Aceleration = 0;
    float MaxSpeed = 0;
    bool IsVisible = true;
  };

  TemplateRef flyingMoneyPrefab;  // a coin image
  Ref<GameObject> targetTransform;
  Vec2 aceleration{5, 10};  // range of a coin's acceleration factor
  Vec2 maxSpeed{500, 1000};  // range of a coin's top speed
  float flyMoneySpread = 100;
  Ref<GameObject> spawnParent;

  std::function<void()> OnMoneyArrived;
  std::function<void()> OnAllMoneyArrived;

  template <class D> static void Describe(D& d) {
    d("flyingMoneyPrefab", &FlyingMoneyController::flyingMoneyPrefab);
    d("targetTransform", &FlyingMoneyController::targetTransform);
    d("aceleration", &FlyingMoneyController::aceleration);
    d("maxSpeed", &FlyingMoneyController::maxSpeed);
    d("flyMoneySpread", &FlyingMoneyController::flyMoneySpread);
    d("spawnParent", &FlyingMoneyController::spawnParent);
  }

  FlyingMoneyController();

  // At least one coin around a point of the interface's world space (at most kMaxCoinsPerSpawn).
  void AddFlyingMoneyWorld(Vec3 uiWorldPos, int count);
  // `count` coins around a point in the spawn parent's space (at most kMaxCoinsPerSpawn).
  void AddFlyingMoneyUi(Vec2 screenPos, int count);
  void AddFlyingMoney(Vec2 localPosition);
  // Moves every coin on by one frame of game time.
  void Update(float deltaTime);

  int ActiveCount() const { return static_cast<int>(active.size()); }
  const std::vector<ElementData>& Active() const { return active; }

 private:
  void Spawn(Vec2 localCenter, int count);
  GameObject* TakeCoin();
  void Arrive(size_t index);

  std::vector<ElementData> active;
  std::vector<Ref<GameObject>> cache;
  float screenSizeScaler = 1;
};

}  // namespace by
